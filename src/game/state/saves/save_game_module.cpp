/*
 * Moves the running game into files in two stages. The hero and the current floor first go to the
 * working copy, which also gathers the floors left earlier; a slot is then replaced with that
 * whole set. A save asked for at an unsettled moment is kept by slot number and written from
 * `OnFrame`, or at the latest when the floor is left. Working copy and slot writes run inside
 * `Attempt`, which turns exceptions into a log line, a notice and a false result. `_ownFiles`
 * decides which working files may travel on into a slot.
 */
#include "game/state/saves/save_game_module.h"

#include <algorithm>

#include "game/interface/hud/notification_informer.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/state/saves/achievements_file.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/saved_game.h"
#include "game/state/saves/snapshots.h"
#include "game/world/floor/level_engine.h"
#include "game/world/npc/dialogue.h"
#include "game/world/player/player.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

using NoticeColor = NotificationInformer::ColorType;

constexpr int kSavedText = 242;
constexpr std::string_view kSaveFailedText = "Не удалось сохранить игру";

/// Until then a save would hold the authored hero, or a story that has lost a beat.
bool FloorIsSettled() {
  // Asked first, so the dialogues are not searched while the floor is still being restored. A
  // floor without dialogues counts as settled.
  if (!LoadGameModule::Instance()->FloorIsRestored()) return false;
  const auto dialogues = LevelEngine::Instance()->dialoguesParent->AllInChildren<Dialogue>();
  return std::ranges::none_of(dialogues, [](Ref<Dialogue> dialogue) { return dialogue->HasEventDue(); });
}

/// Returns whether it worked, and tells the player when it did not.
bool Attempt(FunctionRef<void()> save) {
  try {
    // Thrown inside the try, so a spoilt floor ends in the same notice as a disk failure, before
    // `save` has touched any file.
    if (LoadGameModule::Instance()->FloorIsSpoilt()) Fail("the floor was not restored");
    save();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Saving failed: {}", error.what());
    NotificationInformer::Instance()->ShowInfo(Localise(kSaveFailedText), NoticeColor::ErrorRed);
    return false;
  }
}

}  // namespace

void SaveGameModule::Describe(Schema<SaveGameModule>& schema) {
  schema.Method<&SaveGameModule::SaveGame>("SaveGame")
      .Method<&SaveGameModule::SaveGameInCache>("SaveGameInCache");
}

void SaveGameModule::OnCreate() {
  achievementsBD = AchievementsBD::Instance();
  saveFolderPath = SaveFolder::BaseFolder();
  tempSavePath = saveFolderPath / SaveFolder::kWorkingFolder;
  achievementsSavePath = saveFolderPath / SaveFolder::kAchievementsFile;

  for (int slot = 0; slot < SaveFolder::kSlotCount; ++slot)
    Guard([&] { SaveFolder::Slot(saveFolderPath, slot).Repair(); });
  try {
    // An empty set of files makes a new game start without floors from the previous one.
    SaveFolder::WorkingCopy(tempSavePath).Replace({});
  } catch (const std::exception& error) {
    // A folder that cannot be written; what the last game left in it must not pass for this one's.
    Log::Warning("The working copy could not be emptied: {}", error.what());
    // An empty set, unlike no set, means that no working file is owned yet; `WriteWorkingFile`
    // adds names as they are written.
    _ownFiles.emplace();
  }
}

void SaveGameModule::OnFrame() {
  if (!_waitingSlots.empty() && FloorIsSettled()) WriteWaitingSlots();
}

bool SaveGameModule::SaveGame(int slot) {
  if (FloorIsSettled()) return WriteSlot(slot);
  // True here means accepted, not written. Asking twice for slot 2 while waiting leads to one
  // write, as the slots form a set.
  _waitingSlots.insert(slot);
  return true;
}

bool SaveGameModule::SaveGameInCache() {
  if (!LoadGameModule::Instance()->FloorIsRestored()) return true;  // The working copy still holds the truth.
  WriteWaitingSlots();                                              // What they wait for ends with the floor.
  return Attempt([this] {
    SavePlayer();
    SaveLevel();
  });
}

void SaveGameModule::WriteWaitingSlots() {
  // The set is emptied before the first write, so a slot that fails is not tried again on the next
  // frame.
  for (const int slot : std::exchange(_waitingSlots, {})) WriteSlot(slot);
}

bool SaveGameModule::WriteSlot(int slot) {
  const bool saved = Attempt([&] {
    // Checked before `SavePlayer`, so that a dead hero does not reach the working copy either.
    if (Player::Instance()->dead()) Fail("the hero is dead");
    SavePlayer();
    SaveLevel();
    const SaveFolder working = SaveFolder::WorkingCopy(tempSavePath);
    SaveFiles files = working.Read();
    std::erase_if(files, [this](const auto& file) { return !OwnsWorkingFile(file.first); });
    // Read back first: what could not be loaded must not take the place of what can.
    SaveFolder::Slot(saveFolderPath, slot).Replace(SavedGame(working, std::move(files)).files);
  });
  if (!saved) return false;
  // Checkpoints succeed silently, but their failures still raise the notice in `Attempt`.
  if (slot != kCheckpointSlot)
    NotificationInformer::Instance()->ShowInfo(Localise(kSavedText), NoticeColor::SuccesGreen);
  Log::Info("Save game succesfull");
  return true;
}

void SaveGameModule::SavePlayer() { WriteWorkingFile(std::string(SaveFolder::kPlayerFile), PlayerBytes()); }

void SaveGameModule::SaveLevel() {
  WriteWorkingFile(SaveFolder::LevelFileName(Scenes::Get().activeName()), LevelBytes());
}

std::optional<SaveFiles> SaveGameModule::CurrentGame() const {
  const LoadGameModule& loader = *LoadGameModule::Instance();
  const Ref<Player> hero = Player::Instance();
  // A floor change may leave no hero, so he is tested for null before `dead` is asked.
  if (!loader.FloorIsRestored() || loader.FloorIsSpoilt() || !hero || hero->dead()) return {};
  try {
    SaveFiles files = SaveFolder::WorkingCopy(tempSavePath).Read();
    std::erase_if(files, [this](const auto& file) { return !OwnsWorkingFile(file.first); });
    // The fresh bytes take the place of older ones in memory only; the working copy on disk is
    // left as it was.
    files.insert_or_assign(std::string(SaveFolder::kPlayerFile), PlayerBytes());
    files.insert_or_assign(SaveFolder::LevelFileName(Scenes::Get().activeName()), LevelBytes());
    return files;
  } catch (const std::exception& error) {
    Log::Warning("The game could not be kept: {}", error.what());
    return {};
  }
}

std::string SaveGameModule::PlayerBytes() {
  PlayerFile file;
  CaptureStores(file);
  CaptureHero(file);
  return SaveDocument::Write(std::move(file));
}

std::string SaveGameModule::LevelBytes() { return SaveDocument::Write(GenerateLevelSaveData()); }

void SaveGameModule::WriteWorkingFile(const std::string& name, const std::string& bytes) {
  SaveFolder::WorkingCopy(tempSavePath).Write(name, bytes);
  // Reached only when the write did not throw, so a name counts as owned once its bytes are there.
  if (_ownFiles) _ownFiles->insert(name);
}

void SaveGameModule::SaveAchievements() {
  AchievementsFile file;
  for (const Achievement& achievement : achievementsBD->achievements) {
    file.entries.push_back({achievement.ident, achievement.currProgress});
  }
  // Every kill and coin comes through here, which is too often to wait for the disk.
  const std::error_code error =
      Files::Write(achievementsSavePath, SaveDocument::Write(std::move(file)), Files::Sync::No);
  if (error) Log::Warning("The achievements could not be saved: {}", error.message());
}

}  // namespace vt
