/*
 * Selects an enemy's page and figure by child name and keeps the hero locked while the window is
 * open. The page list alone decides whether a name is known, and the lock taken in ShowWindow is
 * released in HideWindow, which Escape reaches too.
 */
#include "game/interface/windows/enemy_presentation_window.h"

#include "game/world/player/player_movement_controller.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"

namespace vt {

namespace {

/// Returns whether there is a child of that name.
bool ShowOnly(const Object& parent, std::string_view name) {
  bool found = false;
  for (Object& child : parent.children()) {
    // The loop goes on after a match, because the remaining children must be switched off.
    child.SetActive(child.name == name);
    found |= child.active();
  }
  return found;
}

}  // namespace

void EnemyPresentationWindow::Describe(Schema<EnemyPresentationWindow>& schema) {
  schema.Field<&EnemyPresentationWindow::enemyPedestal>("enemyPedestal");
  schema.Method<&EnemyPresentationWindow::ShowWindow>("ShowWindow");
  schema.Method<&EnemyPresentationWindow::HideWindow>("HideWindow");
}

void EnemyPresentationWindow::ShowWindow(std::string_view enemyName) {
  // Tested before the lock, so an unknown name cannot leave the hero unable to move.
  if (!ShowOnly(At("Window/Content/ENEMIES"), enemyName))
    return Log::Error("No presentation of \"{}\"", enemyName);
  ShowOnly(enemyPedestal->At("ENEMIES"), enemyName);
  PlayerMovementController::Instance()->LockMovement();
  // Cleared before opening, so the window does not appear at the opacity it last had.
  Get<OpacityGroup>()->opacity = 0;
  Open("ShowEnemyPresentationWindow");
}

void EnemyPresentationWindow::HideWindow() {
  Close();
  PlayerMovementController::Instance()->UnLockMovement();
}

void EnemyPresentationWindow::OnFrame() {
  if (EscapePressed()) HideWindow();
}

}  // namespace vt
