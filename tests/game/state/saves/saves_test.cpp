/*
 * Saves a played game into slots, loads it again and compares both the files and the state of the
 * world. SaveGame writes a slot and SaveGameInCache the working copy, LoadGameSlot checks a slot
 * and makes it the working copy, and Enter then starts the floor that restores from it. Other
 * tests damage files with Tamper, cut disk calls short with FaultyDisk or feed in mutated texts.
 * The rule behind them is that a slot holds one whole game, old or new, and that a refused load
 * changes nothing.
 */
#include "saves_test.h"

#include "faulty_disk.h"
#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/chest_item_selector.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/common.h"
#include "game/state/documents_bd.h"
#include "game/state/global_vars.h"
#include "game/state/perks_bd.h"
#include "game/state/quests_bd.h"
#include "game/state/saves/level_save_file.h"
#include "game/state/saves/saved_game.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/buildings/battle_arena_building.h"
#include "game/world/enemy/enemy.h"
#include "game/world/interact/door.h"
#include "game/world/interact/safe_object.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/game_item.h"
#include "game/world/npc/npc.h"
#include "game/world/player/perks/player_perk.h"
#include "game/world/player/perks/psi.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "game/world/player/weapons/weapon_mastery.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/sound_source.h"
#include "runtime/core/strings.h"
#include "support/mutants.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SavedGameTest : public SavesTest {
protected:
  // The slot must hold a weapon, since the result is dereferenced unchecked.
  static Weapon& Gun(int slot) { return *Hero().playerAttackController->GetWeapon(slot); }
  static Object& Copy(std::string_view name, Object& parent) {
    return Instantiate(Content::Get().Template(name), parent);
  }

  /// Leaves nothing that is saved as it was authored.
  void PlayForAWhile() {
    // The values set here reappear as literal text in the tests that check or tamper with the
    // files, such as Credit="77" or Hp="152.5", so a change here has to be made there too.
    Provider& provider = *Provider::Instance();
    provider.gameDifficult = Provider::GameDifficult::Hard;
    provider.newPsiMarker = true;
    provider.adRewardPlasmerLeft = 2;
    // Quotes, angle brackets, an ampersand, a line break and a Cyrillic letter all have to survive
    // the XML.
    GlobalVars::Instance()->vars.at(0).stringValue = "<a \"b\"\n& в>";
    // 112 / 3 has no exact decimal form and is stored as 37.33333, which must be written the same
    // again after a load.
    GlobalVars::Instance()->vars.at(0).floatValue = 112.0f / 3;
    QuestsBD::Instance()->bd.at(0).questStatus = LevelQuest::QuestStatus::Completed;
    QuestsBD::Instance()->bd.at(0).currProgress = 1;
    DocumentsBD::Instance()->bd.at(0).alreadyReaded = true;
    BattleArenaBuildingBdItem& turret = BattleArenaBuildingsBD::Instance()->buildings.at(0);
    turret.upgrade3.currUpgradeStep = 1;
    Bag& bag = *Bag::Instance();
    bag.credit = 77, bag.z = 8, bag.magentaCard = 1;
    // The belt stays in the bag while the ring further down is equipped, so the file gets both a
    // filled BagSlot and a filled EquipSlot.
    Copy("EquipItems/phase_belt", bag.object()).Get<EquipItem>()->improveLevel = 1;
    Copy("ItemsForInteract/burner", *bag.specialItemsContent);

    Player& hero = Hero();
    hero.hp = 152.5f, hero.mp = 0, hero.armor = 12, hero.currLevel = 3, hero.currExp = 9,
    hero.hpUpgardeStep = 2;
    hero.AddPerk(*PerksBD::Instance()->GetPerk("Evasion"), 1);
    hero.EquipItem(*Copy("EquipItems/ring_critical_chance", bag.object()).Get<EquipItem>());
    Weapon& shotgun = Gun(WeaponSlot::kShotgun);
    shotgun.canEquip = true, shotgun.currAmmo = 3, shotgun.bagAmmo = 11,
    shotgun.capacityUpgrades.currUpgradeStep = 1;
    // Full mastery takes effect through AddEffect. A load has to apply that bonus again, and
    // exactly once, to give the same critical chance.
    shotgun.mastery->currProgress = shotgun.mastery->targetProgress;
    shotgun.mastery->AddEffect();
    shotgun.EquipWeapon();
    Psi& psi = *hero.playerAttackController->GetPsi(0);
    psi.canEquip = true, psi.param1Upgrades.currUpgradeStep = 0;
    psi.EquipPsi();

    LevelEngine& hub = Hub();
    hero.playerMovementController->TeleportAt(Vec3(2, 0, 3));
    // A dropped item is no part of the authored floor, so the save has to recreate it. The
    // position has an exact form with two decimals, which other tests search for.
    Content::Get()
        .Template("Items/Spares")
        .Get<GameItem>()
        ->DropAtHero()
        .object()
        .SetPosition({12.5f, 0, -3.75f});
    // A turn of 90 degrees about the y axis is the quaternion (0, sin 45, 0, cos 45), stored as
    // 0.70711 twice.
    hero.object().SetEuler({0, 90, 0});
    hero.SwitchFlashlight(true);
    AudioEngine::Instance()->PlayMusic(Sound::Parse("WhiteHope"), true, true, 1);
    hub.ChangeLevelAmbience("Dark", true);
    hub.SwitchLevelLayer("Later", true);
    hub.teleports[0].enabled = true;
    // One enemy is dead and another only moved and turned, so both forms of an enemy entry are
    // written.
    hub.At<Enemy>("//Doomed").RestoreAsDead();
    hub.At("//Spared").SetPose({22, 0, 23}, FromEuler({0, 180, 0}));
    hub.At<InteractObject>("//Chest").SetUsed();
    hub.At("//Coin").Hide();
    hub.At<BattleArena>("//hall").isWin = true;
    hub.At<BattleArenaBuildingBase>("//Socket").Build(*turret.buildingGO);
    Npc& kesh = hub.At<Npc>("SPECIAL/Kesh");
    kesh.idleAnimation = "Wounded", kesh.canInteract = false;
    kesh.SetActiveQuestMarker(true);
    hub.fogOfWarParent->Child(1).Hide();
    Pass(0.2f);
  }

  /// Replaces a text in one of a slot's files.
  static void Tamper(int slot, std::string_view file, std::string_view from, std::string_view to) {
    const Path path = Slot(slot).FileOf(file);
    const std::string text = Files::Read(path).value();
    // If the text is missing, the replacement would change nothing and the test would go on with a
    // sound file. Note that ReplaceAll changes every match, not just the first.
    ASSERT_THAT(text, HasSubstr(std::string(from)));
    ASSERT_FALSE(Files::Write(path, ReplaceAll(text, from, to), Files::Sync::No));
  }

  static void Age(int slot, int hours) {
    // The moment is taken once for the whole run, so two slots aged by the same number of hours
    // get exactly equal times.
    static const fs::file_time_type now = fs::file_time_type::clock::now();
    fs::last_write_time(Slot(slot).FileOf("p.assets"), now - std::chrono::hours(hours));
  }
};

TEST_F(SavedGameTest, SavingLoadingAndSavingAgainGivesTheSameFilesAndTheSameGame) {
  PlayForAWhile();
  ASSERT_TRUE(Saver().SaveGame(1));
  // These numbers come out of perk, ring and weapon mastery together. A bonus that is lost or
  // applied twice by a load shows here.
  const auto effects = [] {
    return std::tuple(Hero().evasion, Hero().criticalChance, Gun(WeaponSlot::kShotgun).criticalChanceBonus);
  };
  const auto before = effects();
  const float gameTime = Provider::Instance()->gameTime;

  // Once into fresh stores, as from the menu, and once over the running game.
  Relaunch();
  for (const int slot : {2, 3}) {
    // Slot 1 is loaded and saved into 2, then 2 is loaded and saved into 3. Both results are
    // compared with slot 1, so a drift that builds up over several loads is caught too.
    ASSERT_TRUE(Loader().LoadGameSlot(slot - 1));
    EXPECT_EQ(Provider::Instance()->_loadGameScene, kScene);
    // The clock runs on while the floor starts, hence the tolerance.
    EXPECT_NEAR(Provider::Instance()->gameTime, gameTime, 1);
    Enter();
    ASSERT_TRUE(Saver().SaveGame(slot));
    for (const auto& [name, text] : FilesOf(1)) EXPECT_EQ(FilesOf(slot)[name], text);
  }

  // What follows from the files without being in them
  EXPECT_EQ(effects(), before);
  EXPECT_EQ(Hero().expToLevel, 58);
  EXPECT_TRUE(GameUI::Instance()->weaponSelectorPanel->Child(WeaponSlot::kShotgun).active());
  EXPECT_EQ(GameUI::Instance()->attackButtonMain->At<Text>("_bagAmmo").text, "11");
  EXPECT_TRUE(GameUI::Instance()->buttonPsi->At("NoEnergy").activeInScene());
  EXPECT_FALSE(Hub().At("//Doomed").active());
  EXPECT_TRUE(Hub().At<Door>("//Gate").DoorIsOpened());
  EXPECT_FALSE(Hub().At<BattleArenaBuildingBase>("//Socket").currBuilding->isWork);
  EXPECT_EQ(Hub().At<Npc>("SPECIAL/Kesh").animator->StateName(), "Wounded");
}

TEST_F(SavedGameTest, TheFilesHaveTheirStoredForm) {
  PlayForAWhile();
  Saver().SaveGame(1);
  const SaveFiles files = FilesOf(1);
  // Each search begins where the last piece was found, so the pieces must follow one another, with
  // anything in between. The assertion leaves only the lambda, at the first piece that is missing.
  const auto expectInOrder = [](const std::string& text, std::initializer_list<std::string_view> pieces) {
    size_t from = 0;
    for (const std::string_view piece : pieces)
      ASSERT_NE(from = text.find(piece, from), text.npos) << piece << '\n' << text;
  };
  expectInOrder(
      files.at("p.assets"),
      {"<MAIN>\n  <Technical GameVersion=",
       R"(Project="MainStory" CurrLevel="TestDrom" Difficult="2" ItemMarker="False" WeaponMarker="False" PsiMarker="True")",
       R"(RewardAutomatLeft="15" RewardPlasmerLeft="2" RewardRocketLauncherLeft="5" RewardQuasarLeft="5" />)",
       "<GlobalVars>\n    <Var Ident=", R"(Int="0" Float="37.33333" />)", R"(Status="3" Progress="1" />)",
       R"(Readed="True" />)", R"(CanBuild="True" Upgrade1="-1" Upgrade2="-1" Upgrade3="1" Upgrade4="-1" />)",
       R"(<Player Hp="152.5" Mp="0" Armor="12" CurrLevel="3" Exp="9" HpUpgradeStep="2" MpUpgradeStep="0" ArmorUpgradeStep="0" CurrWeapon="shotgun")",
       R"(<Perk Ident="Evasion" Level="1" />)",
       R"(<Weapon Ident="shotgun" CanEquip="True" CurrAmmo="3" BagAmmo="11" MasteryProgress=)",
       R"(MaxAmmoUpgrade="-1" CapacityUpgrade="1" ReloadSpeedUpgrade="-1" RateOfFireUpgrade="-1" />)",
       R"(CanEquip="True" Param1Upgrades="0" Param2Upgrades="-1" />)",
       R"(<BagMain Credit="77" Z="8" Spares="0" GrayCard="0" BlueCard="0" GreenCard="0" RedCard="0" MagentaCard="1" GoldCard="0" />)",
       R"(<BagSlot Ident="phase_belt" ImproveLevel="1" />)", R"(<ItemForInteract Ident="burner" />)",
       R"(<EquipSlot Ident="ring_critical_chance" ImproveLevel="0" />)",
       R"(<EquipSlot Ident="none" ImproveLevel="-1" />)"});
  // Pieces that contain a bracket followed by a quote need the longer raw string delimiter. Where
  // the plain one is used, the piece ends at that pair, as after "(22.00, ".
  expectInOrder(
      files.find(kLevelFile)->second,
      {R"(<Technical Music="WhiteHope" Ambience="Dark" FlashlightActive="True" CameraPos=)",
       R"~(PlayerRot="(0.00000, 0.70711, 0.00000, 0.70711)" />)~",
       R"(<Layer LayerName="Later" Show="True" />)", R"(<Teleport Ident="north" Enabled="True" />)",
       R"(<Enemy ObjectID="1" IsDead="True" Pos=)", R"(<Enemy ObjectID="2" IsDead="False" Pos="(22.00, )",
       R"(<InteractObject ObjectID="3" Used="True" />)", R"(<Item ObjectID="6" IsActive="False" />)",
       R"~(Pos="(12.50, 0.00, -3.75)" IsActive="True" />)~",
       R"(<BattleArena Ident="hall" IsWin="True" BuildingsPoints="2" BuildingPoint0="TurretBlaster" BuildingPoint1="none" />)",
       R"(<SpecialObject GoName="Kesh" GoActive="True" Component="NPC" Ident="kesh" CanInteract="False" Animation="Wounded" Pos=)",
       "QuestMarker=\"True\" />\n  </Special>", R"(<FogOfWarTile Active="True" />)",
       R"(<FogOfWarTile Active="False" />)"});
}

TEST_F(SavedGameTest, AFailureAtAnyFileOperationLeavesTheOldSlotOrTheNew) {
  // The old game has been to a floor that the new one has not.
  Saver().SaveGame(1);
  SaveFiles old = Slot(1).Read();
  // The extra file makes the two games differ in their set of files as well, so a slot that mixes
  // both equals neither.
  old["Elsewhere.assets"] = old.find(kLevelFile)->second;
  PlayForAWhile();
  Saver().SaveGame(2);
  // Slot 2 is saved from the same state undisturbed and serves as the picture of a complete new
  // save.
  const SaveFiles fresh = Slot(2).Read();
  const SaveFolder slot = Slot(1);

  for (const auto after : {FaultyDisk::After::Recovers, FaultyDisk::After::Dies}) {
    std::set<bool> outcomes;
    // Each round fails one call later. The loop ends at the first number the save does not reach:
    // if it makes 12 calls, 0 to 11 fail in turn and round 12 breaks off.
    for (int call = 0;; ++call) {
      slot.Replace(old);
      std::optional<FaultyDisk> disk(std::in_place, call, after);
      const bool saved = Saver().SaveGame(1);
      if (!disk->Struck()) break;
      SCOPED_TRACE(disk->calls[call]);
      // The failure must end before the slot is read, because reading opens files in the same
      // folder and would be struck as well.
      disk.reset();

      const SaveFiles found = slot.Read();
      // The new game may be in place even when the save reported a failure, but a reported success
      // with the old game still there is an error.
      ASSERT_TRUE(found == fresh || (found == old && !saved));
      outcomes.insert(found == fresh);
      EXPECT_FALSE(Loader().GetLoadGameSlotsData()[1].damaged);

      // Nor does a repair lose it, however often that is cut short in turn.
      for (int repairCall = 0;; ++repairCall) {
        // Repairs are cut short at call 0, then 1 and so on, each going on from what the last one
        // left, until one gets through.
        const FaultyDisk again(repairCall, FaultyDisk::After::Dies);
        try {
          slot.Repair();
          break;
        } catch (const std::exception&) {
        }
      }
      ASSERT_EQ(slot.Read(), found);
      // After the repair just the slot itself is left, without the folders used while switching.
      ASSERT_TRUE(fs::exists(Base() / "1") && !fs::exists(Base() / "1.new") && !fs::exists(Base() / "1.old"));
    }
    // Both results must have occurred. If each failure left the old game, the steps after the
    // switch would not have been tried.
    EXPECT_EQ(outcomes.size(), 2u);
  }
}

TEST_F(SavedGameTest, FilesAreOnTheDiskBeforeTheSwitchAndTheSwitchBeforeTheOldOnesGo) {
  Saver().SaveGame(1);
  // No call reaches this number, so nothing fails and the object merely records the calls.
  const FaultyDisk disk(std::numeric_limits<int>::max(), FaultyDisk::After::Recovers);
  Saver().SaveGame(1);
  auto from = disk.calls.begin();
  // The new files and their folder are flushed, the old slot is moved aside, the new one takes its
  // name, the save folder itself is flushed as "fsync ", and then the old files go. Deleting
  // earlier could leave neither game after a power cut. Other calls may stand in between.
  for (const char* call : {"fsync 1.new/TestDrom.assets", "fsync 1.new/p.assets", "fsync 1.new", "rename 1",
                           "rename 1.new", "fsync ", "unlink 1.old"}) {
    ASSERT_NE(from = std::find(from, disk.calls.end(), call), disk.calls.end()) << call;
  }
}

TEST_F(SavedGameTest, OnlyThePlayersOwnSavesAndFailuresAreAnnounced) {
  // With the whole folder gone, the save has to create it again. Slot 0 is saved without a notice,
  // slot 2 below with one.
  fs::remove_all(Base());
  EXPECT_TRUE(Saver().SaveGame(0));
  EXPECT_EQ(Notices(), "");

  // Such a file could not be read again.
  const SaveFiles sound = FilesOf(0);
  // A NaN cannot be read back as a number, so the save must fail and leave the slot's earlier
  // files untouched.
  Hero().armor = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Saver().SaveGame(0));
  EXPECT_EQ(FilesOf(0), sound);
  EXPECT_EQ(Notices(), "The game could not be saved");

  Hero().armor = 0;
  EXPECT_TRUE(Saver().SaveGame(2));
  EXPECT_THAT(Notices(), HasSubstr("Game saved"));
}

TEST_F(SavedGameTest, ADamagedSlotIsRefusedBeforeAnythingChanges) {
  struct Damage {
    std::string_view file, from, to;
  };
  // The rows cover broken XML, missing elements and attributes, names that are paths or no floor,
  // numbers out of range, and vectors that are incomplete, far too distant or, for a rotation, all
  // zero. Difficulty ends at 3, so 4 is refused. 2147483647 is the largest int, and a level that
  // high would overflow when raised by one.
  const Damage damages[] = {
      {"p.assets", "</MAIN>", ""},
      {"p.assets", "<Player ", "<Playr "},
      {"p.assets", R"(CurrLevel="TestDrom")", R"(CurrLevel="../scenes/TestDrom")"},
      {"p.assets", R"(CurrLevel="TestDrom")", R"(CurrLevel="MainMenu")"},
      {"p.assets", R"(Difficult="2")", R"(Difficult="4")"},
      {"p.assets", R"(Difficult="2")", ""},
      {"p.assets", R"(Status="3")", R"(Status="-1")"},
      {"p.assets", R"(Upgrade3="1")", R"(Upgrade3="-2")"},
      {"p.assets", R"(CurrLevel="3")", R"(CurrLevel="2147483647")"},
      {"p.assets", R"(Hp="152.5")", R"(Hp="152,5")"},
      {"p.assets", R"(ImproveLevel="1")", ""},
      {kLevelFile, R"(IsDead="True")", R"(IsDead="Yes")"},
      {kLevelFile, "(12.50, 0.00, -3.75)", "(12.50, 0.00)"},
      {kLevelFile, "(12.50, 0.00, -3.75)", "(1E+30, 0.00, 0.00)"},
      {kLevelFile, "(0.00000, 0.70711, 0.00000, 0.70711)", "(0, 0, 0, 0)"},
  };
  Saver().SaveGame(2);
  // Slot 2 is made an hour older, so slot 1 would be the one to continue. While slot 1 is damaged
  // the choice has to fall on 2.
  Age(2, 1);
  PlayForAWhile();
  Saver().SaveGame(1);
  const SaveFiles sound = Slot(1).Read();
  // Credit now differs from the 77 in slot 1, so a load that gets part of the way before refusing
  // would show. The working copy is compared for the same reason.
  Bag::Instance()->credit = 5;
  Saver().SaveGameInCache();
  const SaveFiles working = WorkingCopy().Read();

  for (const Damage& damage : damages) {
    SCOPED_TRACE(fmt::format("{} -> {}", damage.from, damage.to));
    // The slot is put back first, so that each row meets one damage alone.
    Slot(1).Replace(sound);
    Tamper(1, damage.file, damage.from, damage.to);
    const SaveFiles damaged = Slot(1).Read();

    EXPECT_FALSE(Loader().LoadGameSlot(1));
    EXPECT_EQ(Bag::Instance()->credit, 5);
    EXPECT_EQ(WorkingCopy().Read(), working);
    EXPECT_EQ(Slot(1).Read(), damaged);
    EXPECT_EQ(Loader().GetLastWriteSlotForContinue(), 2);
    EXPECT_TRUE(Loader().GetLoadGameSlotsData()[1].damaged);
  }
  EXPECT_THAT(Notices(), HasSubstr("This save is damaged"));
  EXPECT_FALSE(Loader().LoadGameSlot(3)) << "an empty slot";
}

TEST_F(SavedGameTest, ASlotWithoutTheFileOfItsFloorContinuesOnThatFloorAsAuthored) {
  PlayForAWhile();
  Saver().SaveGame(1);
  // The hero's file stays, so the slot is still sound. The hero's belongings come from it, while
  // the floor starts with its enemies, items and characters as authored.
  ASSERT_TRUE(fs::remove(Slot(1).FileOf(kLevelFile)));

  const LoadGameSlotData summary = Loader().GetLoadGameSlotsData()[1];
  EXPECT_FALSE(summary.damaged);
  EXPECT_EQ(summary.currGameLevel, kScene);
  EXPECT_EQ(Loader().GetLastWriteSlotForContinue(), 1);
  ASSERT_TRUE(Loader().LoadGameSlot(1));
  Enter();
  EXPECT_EQ(Bag::Instance()->credit, 77);
  EXPECT_TRUE(Hub().At("//Doomed").activeInScene() && Hub().At("//Coin").activeInScene());
  EXPECT_EQ(Hub().At<Npc>("SPECIAL/Kesh").idleAnimation, "Idle");
}

TEST_F(SavedGameTest, WhatTheContentLacksIsSkippedAndTheRestLoads) {
  PlayForAWhile();
  Saver().SaveGame(1);
  // This template exists, but in another folder than the equipment. The name must not lead there,
  // so the bag ends up empty.
  Tamper(1, "p.assets", "phase_belt", "../Enemy/Enemy1");
  Tamper(1, "p.assets", R"(Ident="Evasion")", R"(Ident="Flight")");
  // A step past the end is lowered to the last one the weapon has, and the level of 500 below is
  // lowered in the same way to the length of the experience table. A negative experience becomes
  // 0.
  Tamper(1, "p.assets", R"(CapacityUpgrade="1")", R"(CapacityUpgrade="99")");
  Tamper(1, "p.assets", R"( Z="8")", "");
  Tamper(1, "p.assets", R"(CurrLevel="3" Exp="9")", R"(CurrLevel="500" Exp="-7")");
  // Number 3 belongs to the chest, which is no enemy. Neither it nor the enemy that has now lost
  // its entry may be switched off.
  Tamper(1, kLevelFile, R"(Enemy ObjectID="1")", R"(Enemy ObjectID="3")");
  // Followed as a path, ".." would reach the parent of the story objects and hide it with all it
  // holds.
  Tamper(1, kLevelFile, R"(GoName="Kesh" GoActive="True")", R"(GoName=".." GoActive="False")");
  Tamper(1, kLevelFile, R"("Base Layer" Show="True")", R"("Base Layer" Show="false")");
  // Without a stored ambience the floor keeps its base colour.
  Tamper(1, kLevelFile, R"(Ambience="Dark")", "");

  ASSERT_TRUE(Loader().LoadGameSlot(1));
  Enter();
  EXPECT_EQ(Bag::Instance()->object().childCount(), 0);
  EXPECT_EQ(Bag::Instance()->z, 0);
  EXPECT_EQ(Bag::Instance()->credit, 77);
  EXPECT_EQ(Hero().perksContainer->childCount(), 0);
  EXPECT_EQ(Hero().currLevel, std::ssize(Common::Instance()->expToLevel));
  EXPECT_EQ(Hero().currExp, 0);
  const Upgrade& capacity = Gun(WeaponSlot::kShotgun).capacityUpgrades;
  EXPECT_EQ(capacity.currUpgradeStep, std::ssize(capacity.values) - 1);
  EXPECT_TRUE(Hub().At("//Doomed").activeInScene() && Hub().At("//Chest").activeInScene());
  EXPECT_FALSE(Hub().At("//Coin").active());
  EXPECT_EQ(Hub().currAmbienceColorIdent, "Base Color");
}

TEST_F(SavedGameTest, AStoryObjectIsRestoredByWhatItIsWhenTheFileDoesNotSay) {
  PlayForAWhile();
  Saver().SaveGame(1);
  // With the kind missing from the file, the object in the scene decides how the entry is applied.
  Tamper(1, kLevelFile, R"( Component="NPC")", "");
  ASSERT_TRUE(Loader().LoadGameSlot(1));
  Enter();
  const Npc& kesh = Hub().At<Npc>("SPECIAL/Kesh");
  EXPECT_EQ(kesh.idleAnimation, "Wounded");
  EXPECT_FALSE(kesh.canInteract);
  EXPECT_TRUE(kesh.questMarker->active());

  LevelSaveFile file;
  file.specials = {{.name = "Monitor", .used = true}};
  // Here there is no scene to ask, so the Used attribute alone has to be enough for the value to
  // be read.
  const std::string text = ReplaceAll(SaveDocument::Write(file), R"( Component="InteractObject")", "");
  EXPECT_EQ(SaveDocument::Read<LevelSaveFile>(text, "text").specials.at(0).used, true);
}

TEST_F(SavedGameTest, MutatedAndTruncatedSavesAreRefusedOrLoadSoundly) {
  PlayForAWhile();
  Saver().SaveGame(1);
  const SaveFiles sound = Slot(1).Read();
  // Writes the whole slot with one file exchanged and tells whether it loads. All files are
  // written each time, so a mutant of the file tried before does not linger.
  const auto loads = [&](const std::string& name, const std::string& text) {
    SaveFiles files = sound;
    files[name] = text;
    for (const auto& [file, bytes] : files)
      EXPECT_FALSE(Files::Write(Base() / "1" / file, bytes, Files::Sync::No));
    return Loader().LoadGameSlot(1);
  };

  RandomStream dice = MutationDice();
  const std::string_view values[] = {"",     "0",     "-1",   "7",  "999999999",     "-1E+38",
                                     "True", "False", "none", "..", "(9999, -50, 0)"};
  int loaded = 0;
  for (const auto& [name, text] : sound) {
    // Each cut takes at least the last three characters, so the end of the document is always
    // damaged. Losing just a final line break would leave it readable.
    for (size_t length = 0; length < text.size() - 2; length += 97)
      EXPECT_FALSE(loads(name, text.substr(0, length)));

    // Mutations that pass pile up, so that one start of the floor tries many.
    for (int round = 0; round < 6; ++round) {
      std::string mutant = text;
      for (int i = 0; i < 40; ++i) {
        std::string next = mutant;
        // The place is drawn from before the last equals sign and quote, so the search that
        // follows always finds an attribute value to replace.
        const size_t at = dice.Index(static_cast<int>(next.rfind("=\"")));
        const size_t value = next.find("=\"", at) + 2;
        // One mutation in four sets a random byte anywhere before the last attribute value. The
        // others swap a whole value for one from the list.
        if (i % 4 == 0)
          next[at] = static_cast<char>(dice.Index(256));
        else
          next.replace(value, next.find('"', value) - value, values[dice.Index(std::size(values))]);
        // An accepted mutation becomes the base of the next, and a refused one is thrown away.
        if (loads(name, next)) mutant = next, ++loaded;
      }
      SCOPED_TRACE(mutant);
      // The slot may still hold the last refused mutant, so the accepted one has to be written and
      // loaded again before the floor starts.
      ASSERT_TRUE(loads(name, mutant));
      Enter(0.5f);
      EXPECT_TRUE(Saver().SaveGame(2));
      ASSERT_EQ(TakeErrors(), "");
    }
  }
  // If nearly everything were refused, the rounds above would start the floor with almost
  // unchanged files and prove little.
  EXPECT_GT(loaded, 100);
}

TEST_F(SavedGameTest, ContinueTakesTheNewestSlotAndTheLowerOfEquals) {
  EXPECT_EQ(Loader().GetLastWriteSlotForContinue(), -1);
  // Three slots of equal age give the lowest, 0. Once slot 0 is an hour older, 2 and 3 are the
  // newest and 2 wins.
  for (const int slot : {0, 2, 3}) Saver().SaveGame(slot), Age(slot, 5);
  EXPECT_EQ(Loader().GetLastWriteSlotForContinue(), 0);
  Age(0, 6);
  EXPECT_EQ(Loader().GetLastWriteSlotForContinue(), 2);

  const std::vector<LoadGameSlotData> slots = Loader().GetLoadGameSlotsData();
  EXPECT_EQ(slots[1].saveDate, "none");
  EXPECT_THAT(slots[2].saveDate, testing::MatchesRegex("[01][0-9]/[0-3][0-9]/2[0-9]{3} [0-9:]{8}"));
  const LoadGameSlotData epic{.currGameLevel = "Floor1", .gameDifficult = 3};
  EXPECT_EQ(epic.GetCurrGameLevelName() + ' ' + epic.GetDifficultName(), "FLOOR 1 Epic");
}

TEST_F(SavedGameTest, TheWorkingCopyCarriesTheHeroToTheNextFloorAndEndsWithTheGame) {
  Hero().hp = 41;
  EXPECT_FALSE(Loader().HasSaveFileForTargetLevel(kScene));
  // The next floor knows the hero only from the working copy, so his 41 points of health have to
  // pass through it.
  EXPECT_TRUE(Saver().SaveGameInCache());
  EXPECT_TRUE(Loader().HasSaveFileForTargetLevel(kScene));
  Enter();
  EXPECT_EQ(Hero().hp, 41);

  // With no slot in use, death begins the game again.
  Provider::Instance()->gameDifficult = Provider::GameDifficult::Epic;
  // The credit must be gone after the new beginning, while the chosen difficulty and the progress
  // of achievements outlast it.
  Bag::Instance()->credit = 9;
  AchievementsBD::Instance()->AddAchievementsProgress("kill_500", 4);
  ASSERT_TRUE(Loader().LoadLastSaveOrBeginAgain());
  EXPECT_FALSE(Loader().HasSaveFileForTargetLevel(kScene));
  Enter();
  EXPECT_EQ(Hero().hp, 100);
  EXPECT_EQ(Bag::Instance()->credit, 0);
  EXPECT_EQ(Provider::Instance()->gameDifficult, Provider::GameDifficult::Epic);
  EXPECT_EQ(Provider::Instance()->_loadGameScene, "Floor0");
  Saver().SaveAchievements();
  EXPECT_THAT(*Files::Read(Base() / "a.assets"),
              HasSubstr(R"(<Achievement Ident="kill_500" Progress="4" />)"));
}

TEST_F(SavedGameTest, AWorkingCopyThatCannotBeEmptiedAtLaunchIsNoPartOfTheNewGame) {
  Hero().hp = 41;
  ASSERT_TRUE(Saver().SaveGameInCache());
  const SaveFolder working = WorkingCopy();
  // A file for a second floor lets the end of the test tell what the old game left from what the
  // new one wrote.
  working.Write("Elsewhere.assets", *Files::Read(working.FileOf(kLevelFile)));
  {
    // From the first call on nothing in the save folder can be changed, so the launch cannot
    // delete the old working copy.
    const FaultyDisk readOnly(0, FaultyDisk::After::Dies);
    Relaunch();
    EXPECT_TRUE(readOnly.Struck());
  }
  ASSERT_TRUE(working.Has(kLevelFile));
  // The file is still on the disk, yet it must not count. Otherwise the new game would start with
  // the old hero's 41 points.
  EXPECT_FALSE(Loader().HasSaveFileForTargetLevel(kScene));
  Enter();
  EXPECT_EQ(Hero().hp, 100);

  // What the new game writes is its own, and only that goes into a slot.
  Hero().hp = 52;
  ASSERT_TRUE(Saver().SaveGame(1));
  EXPECT_FALSE(FilesOf(1).contains("Elsewhere.assets"));
  EXPECT_TRUE(Loader().HasSaveFileForTargetLevel(kScene));
  Enter();
  EXPECT_EQ(Hero().hp, 52);
}

TEST_F(SavedGameTest, ASaveWaitsForTheRestoresAndForADialoguesEvent) {
  Hero().hp = 41;
  Saver().SaveGameInCache();
  // With no time passed the restores are still waiting. A save written now would hold a hero who
  // has not got his values back.
  Enter(0);
  // True means that the save was accepted. It is written later, as the empty slot after two more
  // steps shows.
  EXPECT_TRUE(Saver().SaveGame(0));
  Step(2);
  EXPECT_FALSE(Loader().GetLoadGameSlotsData()[0].InUse());
  Pass(0.2f);
  EXPECT_EQ(Loader().GetLoadGameSlotsData()[0].hp, 41);

  GameUI::Instance()->dialogueParser->StartDialogue("talk", 0);
  Saver().SaveGame(1);
  // The dialogue's event holds the save back for about a second: at 0.9 the slot is still empty,
  // at 1.1 it is written.
  Pass(0.9f);
  EXPECT_FALSE(Loader().GetLoadGameSlotsData()[1].InUse());
  Pass(0.2f);
  EXPECT_TRUE(Loader().GetLoadGameSlotsData()[1].InUse());

  // One that still waits when another game is loaded would save that game instead.
  GameUI::Instance()->dialogueParser->StartDialogue("talk", 0);
  Saver().SaveGame(2);
  Loader().LoadGameSlot(0);
  Enter();
  EXPECT_FALSE(Loader().GetLoadGameSlotsData()[2].InUse());
}

TEST_F(SavedGameTest, AFloorThatCouldNotBeRestoredIsNeverSaved) {
  Hero().hp = 41;
  Saver().SaveGame(0);
  // The working copy is cut off, so the floor starts without the saved hero. Saving that state
  // would overwrite the good slot, which has to keep its 41 points.
  WorkingCopy().Write("p.assets", "<MAIN");
  Enter();
  EXPECT_THAT(TakeErrors(), HasSubstr("could not be restored"));
  EXPECT_FALSE(Saver().SaveGame(0));
  EXPECT_EQ(Loader().GetLoadGameSlotsData()[0].hp, 41);
}

TEST_F(SavedGameTest, AchievementsAreReadAsWrittenAndADamagedFileIsSetAside) {
  const Path file = Base() / "a.assets";
  // "gone" is an ident the content does not know. It is passed over, and the entry after it is
  // still read.
  ASSERT_FALSE(Files::Write(file, R"(<Achievements><Achievement Ident="gone" Progress="3"/>
                                     <Achievement Ident="first_blood" Progress="7"/></Achievements>)"));
  Loader().LoadAchievements();
  EXPECT_EQ(AchievementsBD::Instance()->achievements[0].currProgress, 7);

  ASSERT_FALSE(Files::Write(file, "<Achievements><Achie"));
  Loader().LoadAchievements();
  // New progress must not destroy the text that could not be read, which has to be found whole
  // under the name with ".damaged".
  AchievementsBD::Instance()->AddAchievementsProgress("kill_500", 1);
  EXPECT_EQ(Files::Read(Base() / "a.assets.damaged"), "<Achievements><Achie");
}

TEST_F(SavedGameTest, AchievementsCutShortOnTheDiskKeepTheirLastWholeFile) {
  Saver().SaveAchievements();
  const Path file = Base() / "a.assets";
  const std::optional<std::string> old = Files::Read(file);
  ASSERT_THAT(old, testing::Optional(HasSubstr("first_blood")));
  // The raised progress makes the new file differ from the old one. Otherwise the comparisons
  // could not tell which of them is on the disk.
  AchievementsBD::Instance()->achievements.at(0).currProgress += 3;
  for (int call = 0;; ++call) {
    std::optional<FaultyDisk> disk(std::in_place, call, FaultyDisk::After::Dies);
    Saver().SaveAchievements();
    if (!disk->Struck()) break;
    const std::string struck = disk->calls[call];
    disk.reset();
    // The old file must be whole after a failure at each call, so no counted call may come after
    // the one that puts the new file in place.
    EXPECT_EQ(Files::Read(file), old) << struck;
  }
  EXPECT_NE(Files::Read(file), old);
}

TEST(LevelSaveFileTest, StoryObjectsKeepOnlyTheValuesOfTheirKind) {
  LevelSaveFile file;
  // The optional values that are set decide which attributes are written. One set to false is
  // still written, as for "b" and "c", while one that is not set leaves no attribute.
  file.specials = {{.name = "a", .used = true},
                   {.name = "b", .destroyed = false},
                   {.name = "c", .fromElevatorToHub = true, .fromHubToFirstMonitor = false}};
  const std::string text = SaveDocument::Write(file);
  EXPECT_THAT(text, HasSubstr(R"(
    <SpecialObject GoName="a" GoActive="False" Component="InteractObject" Used="True" />
    <SpecialObject GoName="b" GoActive="False" IsDestroyed="False" />
    <SpecialObject GoName="c" GoActive="False" FromElevatorToHubActive="True" FromHubToFirstMonitorActive="False" />)"));
  EXPECT_EQ(SaveDocument::Write(SaveDocument::Read<LevelSaveFile>(text, "text")), text);
}

TEST_F(SavedGameTest, WhatLiesAtTheArrivalPointIsNotTakenAgainAfterALoad) {
  constexpr std::string_view kAtArrival = R"(
    <Edit path="ITEMS"><Object use="Items/ZPoint" GameObjectLayer.objectId="20"/></Edit>
    <Edit path="INTERACT">
      <Object use="Other/Trigger" GameTrigger.type="Secret" GameObjectLayer.objectId="21"/>
    </Edit>)";
  // A pickup and a secret cover both ways of gaining something by merely standing there: the bag
  // and an achievement.
  const auto gains = [] {
    const auto& achievements = AchievementsBD::Instance()->achievements;
    return std::pair(Bag::Instance()->z,
                     std::ranges::find(achievements, "secret_5", &Achievement::ident)->currProgress);
  };
  Enter(0.2f, kAtArrival);
  const auto first = gains();
  // Both must have been gained on the first arrival, or the comparison after the load would hold
  // without proving anything.
  ASSERT_TRUE(first.first > 0 && first.second == 1);

  ASSERT_TRUE(Saver().SaveGame(1) && Loader().LoadGameSlot(1));
  Enter(0.2f, kAtArrival);
  EXPECT_EQ(gains(), first);

  Hero().playerMovementController->TeleportAt(Hub().At("ITEMS/Coin").position());
  Pass(0.1f);
  EXPECT_GT(Bag::Instance()->credit, 0) << "He can touch things again";
}

TEST_F(SavedGameTest, WhatAChestOrASafeStillOffersIsNeitherLostNorGivenTwice) {
  // The safe is unlocked and holds a single item. The index -1 leaves the other two places empty.
  constexpr std::string_view kSafe = R"(<Edit path="INTERACT">
    <Object name="Safe" use="Other/Safe" pos="9 0 9" SafeObject.isLocked="false" SafeObject.item1index="2"
            SafeObject.item2index="-1" SafeObject.item3index="-1" GameObjectLayer.objectId="20"/></Edit>)";
  // Entering a floor replaces its objects, so both are looked up anew at each use instead of being
  // kept as references.
  const auto chest = []() -> InteractObject& { return Hub().At<InteractObject>("INTERACT/Chest"); };
  const auto safe = []() -> SafeObject& { return Hub().At<SafeObject>("INTERACT/Safe"); };
  Enter(0.2f, kSafe);
  chest().OnInteract();
  safe().ClickOnHandle();
  Pass(1);
  // Slot 1 is saved while both windows are open: chest and safe already count as used, but nothing
  // has reached the bag.
  ASSERT_TRUE(chest().alreadyUsed() && safe().alreadyUsed() && Saver().SaveGame(1));
  EXPECT_EQ(Bag::Instance()->spares, 0);

  GameUI::Instance()->chestItemSelector->SelectItem(0);
  GameUI::Instance()->SafeItemsInformerClickTake();
  Pass(0.2f);
  const int spares = Bag::Instance()->spares;
  ASSERT_TRUE(spares > 0 && Saver().SaveGame(2));

  for (const int slot : {1, 2}) {
    ASSERT_TRUE(Loader().LoadGameSlot(slot));
    Enter(0.4f, kSafe);
    // Loaded from slot 1, the chest can be opened again because its choice was still to be made.
    // The safe stays used and its contents are already in the bag. From slot 2 both are finished,
    // and the spares are the same either way.
    EXPECT_EQ(chest().alreadyUsed(), slot == 2);
    EXPECT_TRUE(safe().alreadyUsed());
    EXPECT_EQ(Bag::Instance()->spares, spares) << slot;
  }
}

TEST_F(SavedGameTest, TheDeadStayAwayWhenTheirLayerIsShown) {
  Hub().At<Enemy>("ENEMY/Doomed").Death();
  ASSERT_TRUE(Saver().SaveGameInCache());
  Enter();
  // Showing a layer activates its objects, which must not bring back an enemy that the save
  // recorded as dead.
  Hub().SwitchLevelLayer("Base Layer", true);
  EXPECT_FALSE(Hub().At("ENEMY/Doomed").active());
}

TEST_F(SavedGameTest, ASaveInABattleKeepsTheMusicOfTheFloor) {
  AudioEngine& audio = *AudioEngine::Instance();
  const Sound theme = audio.musicBD->GetClip("WhiteHope");
  audio.PlayMusic(theme, true, true, 1);
  Hub().At<BattleArena>("ARENAS/hall").StartArena();
  // The arena's own music has to have taken over by now. The assertion below makes sure of it,
  // since otherwise the saved track would be the floor's anyway.
  Pass(8);
  ASSERT_FALSE(audio.musicSource->clip == theme);

  ASSERT_TRUE(Saver().SaveGameInCache());
  Enter();
  EXPECT_TRUE(AudioEngine::Instance()->musicSource->clip == theme);
}

}  // namespace
}  // namespace vt
