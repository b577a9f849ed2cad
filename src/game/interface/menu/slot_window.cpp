/*
 * Fills the rows of a slot list and handles the question asked before a slot is used. UpdateWindow
 * fetches the slots afresh, and the derived windows then select by an index into that same list.
 */
#include "game/interface/menu/slot_window.h"

#include "game/state/audio_engine.h"
#include "game/state/saves/load_game_module.h"
#include "runtime/core/strings.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

void FillRow(const Object& row, const LoadGameSlotData& slot) {
  Object& info = row.At("Info");
  // A slot that is in use but damaged shows "Damaged" alone, and its details are not filled in.
  info.SetActive(slot.InUse() && !slot.damaged);
  row.At("NoSave").SetActive(!slot.InUse());
  row.At("Damaged").SetActive(slot.damaged);
  if (!info.active()) return;

  info.At<Text>("_date").text = slot.saveDate;
  info.At<Text>("_levelName").text = slot.GetCurrGameLevelName();
  info.At<Text>("_difficult").text = slot.GetDifficultName();
  // Levels are stored from zero, so a stored 4 is shown as 5. The values below lose their
  // fraction: 57.9 becomes 57.
  info.At<Text>("Data/LVL/_value").text = ToText(slot.playerLevel + 1);
  info.At<Text>("Data/HP/_value").text = ToText(std::trunc(slot.hp));
  info.At<Text>("Data/MP/_value").text = ToText(std::trunc(slot.mp));
  info.At<Text>("Data/ARMOR/_value").text = ToText(std::trunc(slot.armor));
}

}  // namespace

void SlotWindow::Describe(Schema<SlotWindow>& schema) {
  schema.Field<&SlotWindow::content>("content").Field<&SlotWindow::confirmPanel>("confirmPanel");
  schema.Method<&SlotWindow::HideWindow>("HideWindow");
}

void SlotWindow::UpdateWindow() {
  slots = LoadGameModule::Instance()->GetLoadGameSlotsData();
  // The rows stand for the end of the list. With four slots, three rows start at 4 - 3 = 1 and
  // leave slot 0 out, while four rows start at 0. There must not be more rows than slots.
  size_t slot = slots.size() - content->childCount();
  for (const Object& row : content->children()) FillRow(row, slots.at(slot++));
}

void SlotWindow::HideWindow() {
  confirmPanel->Hide();
  Close();
}

void SlotWindow::AskToConfirm() {
  AudioEngine::Instance()->PlaySound("Click2");
  confirmPanel->Show();
}

void SlotWindow::Cancel() {
  AudioEngine::Instance()->PlaySound("Click6");
  confirmPanel->Hide();
}

}  // namespace vt
