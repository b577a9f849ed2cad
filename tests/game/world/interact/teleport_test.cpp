#include "game/world/interact/teleport.h"

#include "game/interface/windows/teleport_window.h"
#include "game/state/global_vars.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/interact/interact_test.h"
#include "runtime/ui/button.h"

namespace vt {
namespace {

/// Three stations, the hero at the first.
class Teleports : public InteractTest {
protected:
  Teleports() { MoveTo(station.object().position()); }

  Teleport& station = Approach<Teleport>("Teleport", R"(Teleport.ident="near")", R"(
      <Object use="Other/Teleport" pos="-20 0 0" Teleport.ident="unvisited"/>
      <Object use="Other/Teleport" pos="20 0 0" Teleport.ident="far" Teleport.targetAmbienceIdent="Dark"/>)");
  TeleportWindow& window = *Hud().teleportWindow;
  LevelEngine& hub = *LevelEngine::Instance();
};

TEST_F(Teleports, NeedTheBackupPowerToBeSwitchedOn) {
  Use();
  EXPECT_EQ(Notice(), Localise(167));
  EXPECT_FALSE(hub.teleports[0].enabled || window.object().active());

  GlobalVars::Instance()->SetVarValue("backup_power_work", 1);
  station.OnInteract();
  EXPECT_EQ(Notice(), Localise(166));
  EXPECT_TRUE(hub.teleports[0].enabled && window.object().active() && HeroIsLocked());
}

TEST_F(Teleports, GoToTheStationThatWasChosenAtTheConfirmation) {
  GlobalVars::Instance()->vars.clear();
  hub.ambienceColors.push_back({"Dark", {0, 0, 0, 1}});
  hub.teleports[2].enabled = true;
  Use();
  ASSERT_EQ(window.content->childCount(), 2);
  Object& here = window.content->At("0");
  Object& far = window.content->At("2");
  EXPECT_TRUE(here.At("Texts/HereText").active());
  EXPECT_EQ(far.At<Text>("Texts/Name").text, Localise(164) + " 3");

  Tap(far);
  Tap(here);
  EXPECT_FALSE(window.confirmButton->interactable);
  Tap(far);
  Pass(0.4f);
  EXPECT_EQ(FullMapCamera::Instance()->target->position(), Vec3(20, 0, 0));

  Tap(window.confirmButton->object());
  window.SelectTeleport(0, here);
  window.ConfirmTeleport();  // A second confirmation, of another station, changes nothing.
  Pass(1.5f);
  EXPECT_THAT(Hero().object().position(), IsNear(Vec3(20, 0, 0), 0.2f));
  EXPECT_EQ(hub.currAmbienceColorIdent, "Dark");
  EXPECT_FALSE(window.object().active() || HeroIsLocked());
}

}  // namespace
}  // namespace vt
