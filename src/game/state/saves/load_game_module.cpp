/*
 * Brings a saved game back in two stages. Loading a slot reads and checks the save, puts its files
 * in the place of the working copy and restores the stores from the player file. LoadLevel and
 * LoadPlayer later restore the floor and the hero from that working copy, and only from files that
 * SaveGameModule owns. A save that cannot be read or applied is logged here and becomes a refusal,
 * an empty result or a mark on the floor.
 */
#include "game/state/saves/load_game_module.h"

#include <algorithm>

#include <fmt/chrono.h>

#include "game/interface/hud/notification_informer.h"
#include "game/interface/menu/loading_panel.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/state/saves/achievements_file.h"
#include "game/state/saves/restoring.h"
#include "game/state/saves/save_game_module.h"
#include "game/state/saves/saved_game.h"
#include "game/state/saves/snapshots.h"
#include "game/world/floor/level_engine.h"
#include "runtime/core/lists.h"
#include "runtime/device/device.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

constexpr std::string_view kDamagedText = "Сохранение повреждено";
constexpr std::string_view kLoadFailedText = "Не удалось загрузить игру";

using FileTime = std::filesystem::file_time_type;

/// A slot in use, and when it was written.
struct LoadSlotWithDate {
  int slotIndex;
  FileTime date;
};

// A slot counts as used when the write time of its player file can be read. The result is in
// ascending slot order, which the stable sort in GetLastWriteSlotForContinue relies on for ties.
std::vector<LoadSlotWithDate> SlotsInUse(const Path& baseFolder) {
  std::vector<LoadSlotWithDate> slots;
  for (int slot = 0; slot < SaveFolder::kSlotCount; ++slot) {
    const Path file = SaveFolder::Slot(baseFolder, slot).FileOf(SaveFolder::kPlayerFile);
    std::error_code missing;
    // With an error code passed in, a file that is not there sets `missing` instead of throwing,
    // so an empty slot is simply left out.
    const FileTime date = std::filesystem::last_write_time(file, missing);
    if (!missing) slots.push_back({slot, date});
  }
  return slots;
}

std::string DateText(FileTime date) {
  using namespace std::chrono;
  // The file clock has an epoch and a tick of its own, so the time is moved to the system clock
  // and cast to its duration before to_time_t can take it.
  const auto time = time_point_cast<system_clock::duration>(file_clock::to_sys(date));
  return fmt::format("{:%m/%d/%Y %H:%M:%S}", Device::LocalTime(system_clock::to_time_t(time)));
}

/// None, with the cause in the log, for a slot that cannot be loaded.
std::optional<SavedGame> ReadSlot(const Path& baseFolder, int slot) {
  try {
    SavedGame game(SaveFolder::Slot(baseFolder, slot));
    const std::string& scene = game.player.technical.scene;
    // The caller loads this scene next, so a bad name has to be caught here, before the current
    // game is replaced.
    if (!Scenes::Get().Exists(scene)) Fail("there is no scene \"{}\"", scene);
    if (scene == LoadingPanel::kMenuScene) Fail("the hero cannot be in the main menu");
    return game;
  } catch (const std::exception& error) {
    Log::Warning("Slot {} cannot be loaded: {}", slot, error.what());
    return {};
  }
}

template <class File>
std::optional<File> ReadIfPresent(const Path& path) {
  // Absence is an ordinary result, while a file that is there but cannot be read throws. Callers
  // can so tell "nothing saved" from "damaged".
  if (!Files::Exists(path)) return {};
  const std::optional<std::string> bytes = Files::Read(path);
  if (!bytes) Fail("{}: the file cannot be read", path.string());
  return SaveDocument::Read<File>(*bytes, path);
}

// Returns false so that a caller can show the notice and give up in one statement.
bool Refuse(std::string_view notice) {
  NotificationInformer::Instance()->ShowInfo(Localise(notice), NotificationInformer::ColorType::ErrorRed);
  return false;
}

}  // namespace

void LoadGameModule::Describe(Schema<LoadGameModule>& schema) {
  using Self = LoadGameModule;
  schema.Method<&Self::LoadLevel>("LoadLevel").Method<&Self::LoadPlayer>("LoadPlayer");
  schema.Method<&Self::FloorIsRestored>("FloorIsRestored");
  schema.Method<&Self::GetLastWriteSlotForContinue>("GetLastWriteSlotForContinue");
}

void LoadGameModule::OnCreate() {
  achievementsBD = AchievementsBD::Instance();
  saveFolderPath = SaveFolder::BaseFolder();
  tempSavePath = saveFolderPath / SaveFolder::kWorkingFolder;
}

// Slots

bool LoadGameModule::LoadGameSlot(int slot) {
  // The slot is read and checked in full before anything changes, so a refusal here leaves the
  // current game as it was.
  const std::optional<SavedGame> game = ReadSlot(saveFolderPath, slot);
  if (!game) return Refuse(kDamagedText);
  // Must be taken before Become, which replaces the files and the stores. It reaches _gameGivenUp
  // only once loading has succeeded, so a failed load keeps what was there.
  std::optional<SaveFiles> givenUp = Get<SaveGameModule>()->CurrentGame();
  try {
    Become(*game);
  } catch (const std::exception& error) {
    Log::Warning("Loading failed: {}", error.what());
    return Refuse(kLoadFailedText);
  }
  _gameGivenUp = std::move(givenUp);
  return true;
}

// Unlike LoadGameSlot, this shows no notice and leaves _gameGivenUp alone, so taking a game back
// does not offer the one it replaces.
bool LoadGameModule::LoadGame(const SaveFiles& files) {
  try {
    Become(SavedGame(SaveFolder::WorkingCopy(tempSavePath), files));
    return true;
  } catch (const std::exception& error) {
    Log::Warning("The game could not be taken back: {}", error.what());
    return false;
  }
}

void LoadGameModule::Become(const SavedGame& game) {
  // The files go first: if the disk fails, Replace throws while the stores are still untouched.
  // Ownership follows, because RestoreFrom and HasSaveFileForTargetLevel ask for it before they
  // look at the working copy.
  SaveFolder::WorkingCopy(tempSavePath).Replace(game.files);
  Get<SaveGameModule>()->OwnWholeWorkingCopy();
  LoadProvider(game.player);
}

void LoadGameModule::LoadProvider(const PlayerFile& file) {
  // The floor that is still here belongs to the game that was given up, and must never be saved again.
  _restoredFloor = nullptr;
  Get<SaveGameModule>()->DropWaitingSaves();
  RestoreStores(file);
}

bool LoadGameModule::LoadLastSaveOrBeginAgain() {
  // Slot 0 is a valid answer, hence the comparison with 0. If loading the slot then fails, false
  // is returned and no fresh game begins.
  if (const int slot = GetLastWriteSlotForContinue(); slot >= 0) return LoadGameSlot(slot);

  Provider& fresh = *Instantiate(Content::Get().Template("state/Provider")).Get<Provider>();
  fresh.gameDifficult = Get<Provider>()->gameDifficult;
  fresh.blockInterstitial = Get<Provider>()->blockInterstitial;
  fresh._loadGameScene = kFirstFloor;
  fresh.Get<LoadGameModule>()->LoadAchievements();
  // Comes last, because the difficulty and blockInterstitial are read from the old Provider above.
  // Achievements are not copied: the new module reads them from their file.
  object().Destroy();
  return true;
}

// The index in the result is the slot number. A slot not in use keeps the defaults, whose date
// "none" makes InUse() false. Each used slot is read in full.
std::vector<LoadGameSlotData> LoadGameModule::GetLoadGameSlotsData() const {
  std::vector<LoadGameSlotData> summaries(SaveFolder::kSlotCount);
  for (const auto [slot, date] : SlotsInUse(saveFolderPath)) {
    const std::optional<SavedGame> game = ReadSlot(saveFolderPath, slot);
    if (!game) {
      // The date is kept, so that the slot still counts as in use.
      summaries[slot] = {.saveDate = DateText(date), .damaged = true};
      continue;
    }
    const PlayerFile& file = game->player;
    summaries[slot] = {.saveDate = DateText(date),
                       .currGameLevel = file.technical.scene,
                       .gameDifficult = static_cast<int>(file.technical.difficulty),
                       .playerLevel = file.hero.level,
                       .hp = file.hero.hp,
                       .mp = file.hero.mp,
                       .armor = file.hero.armor};
  }
  return summaries;
}

// Tries the slots from the newest to the oldest and stops at the first that loads. If slot 1 is
// newer than slot 0 but damaged, the order is 1, 0 and the answer is 0. Of two slots with the same
// time, the lower comes first.
int LoadGameModule::GetLastWriteSlotForContinue() const {
  std::vector<LoadSlotWithDate> slots = SlotsInUse(saveFolderPath);
  std::ranges::stable_sort(slots, std::greater{}, &LoadSlotWithDate::date);
  const auto sound = std::ranges::find_if(
      slots, [this](const auto& slot) { return ReadSlot(saveFolderPath, slot.slotIndex).has_value(); });
  return sound != slots.end() ? sound->slotIndex : -1;
}

// Floors

bool LoadGameModule::HasSaveFileForTargetLevel(std::string_view sceneName) const {
  const std::string name = SaveFolder::LevelFileName(sceneName);
  // Being in the folder is not enough: a file that SaveGameModule does not own is treated as
  // absent, as it is in RestoreFrom.
  return Get<SaveGameModule>()->OwnsWorkingFile(name) && SaveFolder::WorkingCopy(tempSavePath).Has(name);
}

// File is deduced from the restore function, so the type that is parsed matches the one it takes.
// A file that is not owned or not there changes nothing.
template <class File>
void LoadGameModule::RestoreFrom(std::string_view fileName, void (*restore)(const File&)) {
  if (!Get<SaveGameModule>()->OwnsWorkingFile(fileName)) return;
  try {
    if (const auto file = ReadIfPresent<File>(SaveFolder::WorkingCopy(tempSavePath).FileOf(fileName)))
      restore(*file);
  } catch (const std::exception& error) {
    Log::Error("The floor could not be restored: {}", error.what());
    // The error may come when part of the floor has already been changed, so this LevelEngine is
    // remembered for FloorIsSpoilt.
    _spoiltFloor = LevelEngine::Instance();
    Refuse(kLoadFailedText);
  }
}

void LoadGameModule::LoadLevel() {
  RestoreFrom(SaveFolder::LevelFileName(Scenes::Get().activeName()), RestoreFloor);
}

void LoadGameModule::LoadPlayer() {
  RestoreFrom(SaveFolder::kPlayerFile, RestoreHero);
  // Set even if there was no file or restoring failed; failure is told by FloorIsSpoilt alone.
  // LoadLevel has to run before this, since nothing else marks the floor as restored.
  _restoredFloor = LevelEngine::Instance();
}

// Achievements

void LoadGameModule::LoadAchievements() {
  const Path path = saveFolderPath / SaveFolder::kAchievementsFile;
  try {
    // Without a file the entries are empty, and the progress in the stores stays as it is.
    const AchievementsFile file = ReadIfPresent<AchievementsFile>(path).value_or(AchievementsFile{});
    for (const auto& [ident, progress] : file.entries) {
      Achievement* achievement = FindBy(achievementsBD->achievements, &Achievement::ident, ident);
      // An entry that the content no longer has is logged and skipped, and the others still apply.
      if (Known(achievement, "achievement", ident)) achievement->currProgress = progress;
    }
  } catch (const Error& error) {
    // The next kill would write over it.
    std::error_code ignored;
    // The suffix is added to a copy of the path. The error code keeps a failed rename from
    // throwing out of this handler.
    std::filesystem::rename(path, Path(path) += ".damaged", ignored);
    Log::Warning("The achievements file is set aside: {}", error.what());
  }
}

}  // namespace vt
