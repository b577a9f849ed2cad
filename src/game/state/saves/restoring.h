#pragma once

#include <algorithm>
#include <array>

#include "game/state/saves/player_file.h"
#include "game/state/upgrade.h"
#include "runtime/core/log.h"

// What the snapshots share in matching a file against the content.
namespace vt {

class EquipItem;

/// Passes a pointer or a link on, and logs when it is empty.
template <class Found, class Ident>
Found Known(Found found, std::string_view kind, const Ident& ident) {
  if (!found) Log::Warning("The saved {} \"{}\" is unknown, and is skipped", kind, ident);
  return found;
}

/// The step or level, or the last one that the content has when it has fewer.
int WithinSteps(int step, size_t count, std::string_view ident);

/// A live copy of a template, named by its ident; empty when the folder has none of that name.
Ref<Object> CopyKnownTemplate(std::string_view folder, const std::string& ident, Object& parent);

PlayerFile::Equipment CaptureEquipment(const EquipItem& item);
/// Puts the piece into the bag. Empty for an empty slot or an unknown piece.
Ref<EquipItem> RestoreEquipment(const PlayerFile::Equipment& saved);

template <size_t count>
std::array<int, count> CaptureSteps(const std::array<Upgrade*, count>& upgrades) {
  std::array<int, count> steps;
  std::ranges::transform(upgrades, steps.begin(), &Upgrade::currUpgradeStep);
  return steps;
}

template <size_t count>
void RestoreSteps(const std::array<Upgrade*, count>& upgrades, const std::array<int, count>& steps) {
  for (size_t i = 0; i < count; ++i) {
    upgrades[i]->currUpgradeStep = WithinSteps(steps[i], upgrades[i]->values.size(), upgrades[i]->ident);
  }
}

}  // namespace vt
