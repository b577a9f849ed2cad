/*
 * Turns a slot's floor and difficulty into the text shown for them, with a fallback for unknown
 * values.
 */
#include "game/state/saves/load_game_slot_data.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "runtime/core/lists.h"
#include "runtime/core/strings.h"

namespace vt {
namespace {

constexpr int kFloorText = 79;
constexpr int kEasyText = 83;  // The other difficulties follow.
constexpr int kHardest = 3;
constexpr std::string_view kFloors[] = {"Floor0", "Floor1", "Floor2"};

}  // namespace

std::string LoadGameSlotData::GetCurrGameLevelName() const {
  // "Floor1" gives text 79 and " 1"; a scene outside kFloors shows its own name.
  return ToUpper(Contains(kFloors, currGameLevel) ? Localise(kFloorText) + ' ' + currGameLevel.back()
                                                  : currGameLevel);
}

std::string LoadGameSlotData::GetDifficultName() const {
  // Difficulty 1 gives text 84; 3, a negative or anything larger gives 86.
  return Localise(kEasyText + (gameDifficult >= 0 && gameDifficult < kHardest ? gameDifficult : kHardest));
}

}  // namespace vt
