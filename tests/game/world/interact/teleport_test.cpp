/*
 * Walks a teleport station from the refused first use to the hero's arrival at another one. Using
 * a station enables its record in the level engine and opens a window that lists the enabled
 * stations; choosing a row and confirming it moves the hero. A station's index in the engine's
 * list is also the name of its row in the window, so the tests address both by the same number.
 * The last test reads layout alone.
 */
#include "game/world/interact/teleport.h"

#include "game/interface/windows/teleport_window.h"
#include "game/state/global_vars.h"
#include "game/world/cameras/full_map_camera.h"
#include "game/world/interact/interact_test.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"

namespace vt {
namespace {

/// Three stations, the hero at the first.
class Teleports : public InteractTest {
protected:
  // Members are initialised before this body runs, so the station already stands when the hero is
  // moved to it.
  Teleports() { MoveTo(station.object().position()); }

  // The order of the stations gives their indexes: near is 0, unvisited 1 and far 2.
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

  // The variable is set between two tries at one station, so the power alone decides between
  // notice 167 and notice 166.
  GlobalVars::Instance()->SetVarValue("backup_power_work", 1);
  station.OnInteract();
  EXPECT_EQ(Notice(), Localise(166));
  EXPECT_TRUE(hub.teleports[0].enabled && window.object().active() && HeroIsLocked());
}

TEST_F(Teleports, GoToTheStationThatWasChosenAtTheConfirmation) {
  // With no variables at all the station works as it does with the power on.
  GlobalVars::Instance()->vars.clear();
  // The far station names this ambience as its target, and the check after arrival needs the entry
  // to exist.
  hub.ambienceColors.push_back({"Dark", {0, 0, 0, 1}});
  // Use enables record 0 and this line record 2. Record 1 stays off, so the window holds two rows
  // for three stations.
  hub.teleports[2].enabled = true;
  Use();
  ASSERT_EQ(window.content->childCount(), 2);
  Object& here = window.content->At("0");
  Object& far = window.content->At("2");
  EXPECT_TRUE(here.At("Texts/HereText").active());
  // Names count from one: index 2 is shown as 3.
  EXPECT_EQ(far.At<Text>("Texts/Name").text, Localise(164) + " 3");

  Tap(far);
  // The station the hero stands at is no destination, so choosing it after a proper one must
  // disable the confirmation again.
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

TEST_F(Teleports, TheNoticeOfTheFirstUseLeavesTheWindowsTopEdgeClear) {
  constexpr float kClearance = 16;  // For the notice's pop and the glow of the window's trim.
  GlobalVars::Instance()->vars.clear();
  Use();
  Pass(0.5f);
  const Object& notices = NotificationInformer::Instance()->object();
  ASSERT_EQ(notices.childCount(), 1);
  const Object& notice = notices.Child(0).At("Background");
  for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {1280, 800}, {1920, 1080}, {2520, 1080}}) {
    // Both ends of the canvas's match setting are tried at each size, eight layouts in all.
    for (const float match : {0, 1}) {
      SCOPED_TRACE(fmt::format("{}x{}, match {}", size.x, size.y, match));
      Screen::Get().size = size;
      Hud().Get<Canvas>()->match = match;
      // The trim is measured too, because it may reach higher than the window's own rectangle.
      const float windowTop =
          std::max(Place::Of(window.object().At("Window")).CanvasBounds().max.y,
                   Place::Of(window.object().At("Window/Header/Trim")).CanvasBounds().max.y);
      // Canvas y grows upwards, so the gap runs from the window's highest edge to the notice's
      // lowest.
      EXPECT_GE(Place::Of(notice).CanvasBounds().min.y - windowTop, kClearance);
    }
  }
}

}  // namespace
}  // namespace vt
