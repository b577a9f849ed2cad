/*
 * Builds a small floor from text and gives save tests quick access to the save and load modules,
 * the slots on disk and the notices on screen. Construction loads the named scene, replaces the
 * stores through Relaunch and then starts the floor through Enter. A test can call those two again
 * to imitate leaving the game and coming back, with the slots in the PlayData folder as the link
 * between the two sessions.
 */
#pragma once

#include <regex>

#include "game/interface/hud/notification_informer.h"
#include "game/state/bag.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_folder.h"
#include "game/state/saves/save_game_module.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/player.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/text.h"
#include "support/game_test.h"

namespace vt {

/// A small floor with one of everything that is saved, played under the name of a real scene.
class SavesTest : public GameTest {
protected:
  static constexpr std::string_view kScene = "TestDrom";
  // The scene name with an extension added, so change it together with kScene.
  static constexpr std::string_view kLevelFile = "TestDrom.assets";

  SavesTest() {
    Scenes::Get().Load(std::string(kScene));
    Step();
    Relaunch();
    Enter();
  }

  static SaveGameModule& Saver() { return *SaveGameModule::Instance(); }
  static LoadGameModule& Loader() { return *LoadGameModule::Instance(); }
  static LevelEngine& Hub() { return *LevelEngine::Instance(); }
  static Player& Hero() { return *Player::Instance(); }
  static Path Base() { return Paths::Data() / "PlayData"; }
  static SaveFolder Slot(int slot) { return SaveFolder::Slot(Base(), slot); }
  static SaveFolder WorkingCopy() { return SaveFolder::WorkingCopy(Base() / "Temp"); }

  /// Fresh stores on the same disk.
  void Relaunch() {
    // Instance() has to be asked while the old provider is still the current one, so the
    // destruction comes before the new one is created.
    Provider::Instance()->object().Destroy();
    Instantiate(Content::Get().Template("state/Provider"));
  }

  // The text in more is appended to the fixed floor, so a test can add its own Edit blocks without
  // touching kFloor. Time passes only after the hub's fields are set, so the floor runs with them.
  void Enter(float settleSeconds = 0.2f, std::string_view more = {}) {
    StartFloor(std::string(kFloor) += more, 0);
    // The item named Late lies on the layer Later and starts inactive, which agrees with the false
    // given here.
    Hub().levelLayers = {{"Base Layer", true}, {"Later", false}};
    Hub().ambienceColors = {{"Base Color", kWhite}, {"Dark", kClear}};
    Hub().currAmbienceColorIdent = "Base Color";
    Hub().teleports.push_back({"north"});
    Pass(settleSeconds);
  }

  /// A slot's files without the game time, which runs on.
  static SaveFiles FilesOf(int slot) {
    // The pattern takes the leading space and stops at the next quote, so  GameTime="12" goes and
    // the attributes after it stay. Without this, two saves of the same state could differ by
    // their time alone.
    SaveFiles files = Slot(slot).Read();
    static const std::regex kTime(" GameTime=\"[^\"]*\"");
    for (auto& [name, text] : files) text = std::regex_replace(text, kTime, "");
    return files;
  }

  // The texts are joined without a separator, so look for a part of the result when several
  // notices may be up.
  static std::string Notices() {
    std::string all;
    for (const Ref<Text> line : NotificationInformer::Instance()->object().AllInChildren<Text>())
      all += line->text;
    return all;
  }

private:
  // The arena finds its parts by these numbers and names: spawn point 8, sockets 4 and 5, and the
  // door whose ident is gate. Change an objectId here and its pointObjectId must follow. The ids
  // have to stay unique, also against objects a test adds.
  static constexpr std::string_view kFloor = R"(
    <Edit path="ENVIRONMENT"><Object name="Gate" use="Environment/Door/SlidingDoor" pos="0 0 -19" Door.ident="gate"/></Edit>
    <Edit path="ENEMY">
      <Object name="Doomed" use="Enemy/Enemy1" pos="-25 0 25" GameObjectLayer.objectId="1"/>
      <Object name="Spared" use="Enemy/Enemy4" pos="25 0 25" GameObjectLayer.objectId="2"/>
    </Edit>
    <Edit path="INTERACT">
      <Object name="Chest" use="Other/ItemsChest" pos="-12 0 0" GameObjectLayer.objectId="3"/>
      <Object name="Socket" use="Other/BuildingBaseFloor" pos="0 0 -12" GameObjectLayer.objectId="4"/>
      <Object name="FreeSocket" use="Other/BuildingBaseFloor" pos="4 0 -12" GameObjectLayer.objectId="5"/>
    </Edit>
    <Edit path="ITEMS">
      <Object name="Coin" use="Items/Credit" pos="12 0 0" GameObjectLayer.objectId="6"/>
      <Object name="Late" use="Items/Spares" pos="14 0 0" active="false" GameObjectLayer.objectId="7" GameObjectLayer.currentLayer="Later"/>
    </Edit>
    <Edit path="OTHER"><Object use="Other/BattleArenaSpawnPoint" pos="0 0 -16" GameObjectLayer.objectId="8"/></Edit>
    <Edit path="ARENAS">
      <Object name="hall">
        <BattleArena arenaIdent="hall" arenaDoorsIdent="gate">
          <spawnPoints pointIdent="one" pointObjectId="8"/>
          <buildingPoints pointObjectId="4"/>
          <buildingPoints pointObjectId="5"/>
          <enemies enemy="Enemy1"/>
        </BattleArena>
      </Object>
    </Edit>
    <Edit path="DIALOGUES">
      <Object name="talk"><Dialogue ident="talk">
        <dialogueNodes nodeAction="TriggerEvent" methodName="ShowRoof" useNodeAfterTime="1"/>
      </Dialogue></Object>
    </Edit>
    <Edit path="SPECIAL"><Object name="Kesh" use="NPC/Kesh" pos="-8 0 8"/><Object name="Path"/></Edit>
    <Edit path="FOG">
      <Object use="floor/FogTile" pos="-26 0 -26"/><Object use="floor/FogTile" pos="26 0 -26"/>
    </Edit>)";
};

}  // namespace vt
