/*
 * Copies the game's stores into a `PlayerFile` and back: progress, settings of the run, buildings,
 * story and bag. `CaptureStores` and `RestoreStores` are the two entry points and cover the same
 * parts in the same order. Plain counters travel as arrays through lists of member pointers, while
 * named records are matched by ident. On restoring, a record whose ident is not found is passed
 * over and the rest still loads. The stores must therefore hold their authored entries before a
 * restore begins.
 */
#include "game/state/bag.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/common.h"
#include "game/state/documents_bd.h"
#include "game/state/global_vars.h"
#include "game/state/quests_bd.h"
#include "game/state/saves/restoring.h"
#include "game/state/saves/snapshots.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/item_for_interact.h"
#include "runtime/core/lists.h"
#include "runtime/device/device.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

// In the order of the file's arrays.
constexpr std::array kBadges{&Provider::newItemMarker, &Provider::newWeaponMarker, &Provider::newPsiMarker,
                             &Provider::newBuildingMarker};
constexpr std::array kRewardsLeft{&Provider::adRewardHpLeft,      &Provider::adRewardMpLeft,
                                  &Provider::adRewardArmorLeft,   &Provider::adRewardPistolLeft,
                                  &Provider::adRewardShotgunLeft, &Provider::adRewardAutomatLeft,
                                  &Provider::adRewardPlasmerLeft, &Provider::adRewardRocketLauncherLeft,
                                  &Provider::adRewardQuasarLeft};
// A position here is a position in the saved array: `credit` is count 0 and `goldCard` is count 8.
// Swapping two members would make existing saves load one currency as the other.
constexpr std::array kWallet{&Bag::credit,   &Bag::z,           &Bag::spares,
                             &Bag::grayCard, &Bag::blueCard,    &Bag::greenCard,
                             &Bag::redCard,  &Bag::magentaCard, &Bag::goldCard};

// The members must share one type, which becomes the element type of the result. Element i comes
// from member i, so `Scatter` with the same list is the exact reverse.
template <class Store, class T, size_t count>
std::array<T, count> Gather(const Store& store, const std::array<T Store::*, count>& members) {
  std::array<T, count> values;
  for (size_t i = 0; i < count; ++i) values[i] = store.*members[i];
  return values;
}

// The length is deduced from both arrays, so a list that gains a member without the file's array
// growing with it does not compile.
template <class Store, class T, size_t count>
void Scatter(Store& store, const std::array<T Store::*, count>& members, const std::array<T, count>& values) {
  for (size_t i = 0; i < count; ++i) store.*members[i] = values[i];
}

// The pointers lead into the building itself, so steps restored through them change the store. The
// order ties each saved step to its upgrade, and both directions use this one function to keep it
// the same.
std::array<Upgrade*, 4> UpgradesOf(BattleArenaBuildingBdItem& building) {
  return {&building.upgrade1, &building.upgrade2, &building.upgrade3, &building.upgrade4};
}

// Only what play can change is stored. Authored content stays in the stores and is found again by
// ident.
void CaptureStory(PlayerFile& file) {
  for (const GlobalVar& variable : GlobalVars::Instance()->vars) {
    file.variables.push_back({variable.ident, variable.stringValue, variable.intValue, variable.floatValue});
  }
  for (const LevelQuest& quest : QuestsBD::Instance()->bd) {
    file.quests.push_back({quest.questIdent, quest.questStatus, quest.currProgress});
  }
  for (const DocumentBdItem& document : DocumentsBD::Instance()->bd) {
    file.documents.push_back({document.ident, document.alreadyReaded});
  }
}

void RestoreStory(const PlayerFile& file) {
  for (const PlayerFile::Variable& saved : file.variables) {
    GlobalVar* variable = FindBy(GlobalVars::Instance()->vars, &GlobalVar::ident, saved.ident);
    // A variable that the file does not mention keeps the value it has now, since this loop visits
    // saved records only.
    if (!Known(variable, "variable", saved.ident)) continue;
    variable->stringValue = saved.stringValue;
    variable->intValue = saved.intValue;
    variable->floatValue = saved.floatValue;
  }

  // Cleared first, so a quest that the file lacks does not keep the status it had in the game
  // played until now.
  for (LevelQuest& quest : QuestsBD::Instance()->bd) quest.questStatus = LevelQuest::QuestStatus::Unknown;
  for (const PlayerFile::Quest& saved : file.quests) {
    LevelQuest* quest = QuestsBD::Instance()->FindQuest(saved.ident);
    if (!Known(quest, "quest", saved.ident)) continue;
    quest->questStatus = saved.status;
    quest->currProgress = saved.progress;
  }

  for (const PlayerFile::Document& saved : file.documents) {
    DocumentBdItem* document = FindBy(DocumentsBD::Instance()->bd, &DocumentBdItem::ident, saved.ident);
    // The flag is copied both ways: a document read since the save becomes unread again if the
    // file says so.
    if (Known(document, "document", saved.ident)) document->alreadyReaded = saved.read;
  }
}

void CaptureBag(PlayerFile& file) {
  const Bag& bag = *Bag::Instance();
  file.wallet.counts = Gather(bag, kWallet);
  // What was spent or sold in this very frame is still there.
  for (const Object& item : bag.object().children()) {
    if (!item.doomed()) file.carried.push_back(CaptureEquipment(*item.Get<EquipItem>()));
  }
  // For these the ident is enough, because `RestoreBag` makes each one anew from its template.
  for (const Object& item : bag.specialItemsContent->children()) {
    if (!item.doomed()) file.questItems.push_back({item.Get<ItemForInteract>()->ident});
  }
}

void RestoreBag(const PlayerFile& file) {
  Bag& bag = *Bag::Instance();
  Scatter(bag, kWallet, file.wallet.counts);
  // Both containers are emptied before anything is added. Otherwise loading over a running game
  // would leave its items beside the saved ones.
  Common::RemoveAllChildsInParent(bag.object());
  Common::RemoveAllChildsInParent(*bag.specialItemsContent);
  for (const PlayerFile::Equipment& saved : file.carried) RestoreEquipment(saved);
  for (const PlayerFile::QuestItem& saved : file.questItems) {
    CopyKnownTemplate("ItemsForInteract", saved.ident, *bag.specialItemsContent);
  }
}

}  // namespace

void CaptureStores(PlayerFile& file) {
  const Provider& provider = *Provider::Instance();
  // The version is recorded for the file only; `RestoreStores` does not read it back.
  file.technical = {.gameVersion = std::string(Device::Version()),
                    .gameTime = provider.gameTime,
                    .scene = Scenes::Get().activeName(),
                    .difficulty = provider.gameDifficult,
                    .badges = Gather(provider, kBadges),
                    .rewardsLeft = Gather(provider, kRewardsLeft)};
  // All buildings are written, including those that cannot be built yet, so `canBuild` can also
  // return to false on a load.
  for (BattleArenaBuildingBdItem& building : BattleArenaBuildingsBD::Instance()->buildings) {
    file.buildings.push_back({building.ident, building.canBuild, CaptureSteps(UpgradesOf(building))});
  }
  CaptureStory(file);
  CaptureBag(file);
}

void RestoreStores(const PlayerFile& file) {
  Provider& provider = *Provider::Instance();
  // The active scene at the time of saving becomes the scene to load; nothing here switches scenes
  // itself.
  provider._loadGameScene = file.technical.scene;
  provider.gameDifficult = file.technical.difficulty;
  provider.gameTime = file.technical.gameTime;
  Scatter(provider, kBadges, file.technical.badges);
  Scatter(provider, kRewardsLeft, file.technical.rewardsLeft);

  for (const PlayerFile::Building& saved : file.buildings) {
    BattleArenaBuildingBdItem* building =
        FindBy(BattleArenaBuildingsBD::Instance()->buildings, &BattleArenaBuildingBdItem::ident, saved.ident);
    // Must come before the pointer is used, as the search may find nothing for a building since
    // removed from the catalogue.
    if (!Known(building, "building", saved.ident)) continue;
    building->canBuild = saved.canBuild;
    RestoreSteps(UpgradesOf(*building), saved.steps);
  }
  RestoreStory(file);
  RestoreBag(file);
}

}  // namespace vt
