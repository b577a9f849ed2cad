/*
 * Stops game time when a window opens and sets its scale to 1 on closing, whatever it was before.
 * The remembered frame keeps an Escape press from closing the window in the frame that opened it.
 */
#include "game/interface/windows/game_window.h"

#include "runtime/animation/animator.h"
#include "runtime/input/input.h"
#include "runtime/scene/object.h"
#include "runtime/scene/time.h"

namespace vt {

void GameWindow::Open(std::string_view trigger) {
  _openedFrame = Time::Frame();
  object().Show();
  Get<Animator>()->SetTrigger(trigger);
  Time::SetScale(0);
}

void GameWindow::Close() {
  object().Hide();
  Time::SetScale(1);
}

bool GameWindow::EscapePressed() const {
  return Input::Pressed(Key::Escape) && Time::Frame() != _openedFrame;
}

}  // namespace vt
