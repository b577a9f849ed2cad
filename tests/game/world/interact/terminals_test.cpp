/*
 * Plays through terminals, a wall button and other usable objects as the hero meets them. A test
 * places one object with Approach, opens it with Use, then taps parts of its screen or calls a
 * handler directly to imitate a second click. Results are read from the gate, the close-up, the
 * hero's lock and the object's own fields. Delays are checked from both sides, shortly before and
 * shortly after the moment something should happen, so the order of the Pass calls matters.
 */
#include "game/state/bag.h"
#include "game/world/enemy/enemy.h"
#include "game/world/interact/interact_test.h"
#include "game/world/interact/monitor_finger_scan.h"
#include "game/world/interact/monitor_for_door.h"
#include "game/world/interact/monitor_for_laser_door.h"
#include "game/world/interact/physical_button.h"
#include "runtime/navigation/navigation.h"
#include "runtime/ui/button.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

class Terminals : public InteractTest {
protected:
  // Extra attributes are spliced in behind the gate's ident, so a test names just what differs
  // from a plain terminal.
  MonitorForDoor& DoorTerminal(std::string_view fields = {}) {
    return Approach<MonitorForDoor>("DoorTerminal",
                                    fmt::format(R"(MonitorForDoor.targetDoorIdent="gate" {})", fields));
  }
  MonitorForDoor& CardLock() {
    return DoorTerminal(R"(MonitorForDoor.screenType="CardLock" MonitorForDoor.keyForOpen="RedCard")");
  }
};

TEST_F(Terminals, OpenButtonWorksOnlyInTheCloseUpAndOnlyOnce) {
  MonitorForDoor& terminal = DoorTerminal(R"(MonitorForDoor.openCustomEvent="Beat")");
  Pass(1);
  // The screen exists before the hero uses the terminal, so a tap on it from afar must have no
  // effect.
  TapAll("//RegularScreen", "ButtonOpen");
  EXPECT_FALSE(GateIsOpen());

  Use();
  EXPECT_TRUE(InCloseUp() && HeroIsLocked());
  TapAll("//RegularScreen", "ButtonOpen");
  // A second click on the same button. One Beat() in the log shows that the opening ran once.
  terminal.ClickButtonOpen();
  EXPECT_TRUE(GateIsOpen());
  EXPECT_EQ(Heard(), "Beat()");

  // The close-up outlasts the opening: it is still there after 0.8 seconds and gone after 1.2.
  Pass(0.8f);
  EXPECT_TRUE(InCloseUp());
  Pass(0.4f);
  EXPECT_FALSE(InCloseUp() || HeroIsLocked());
  StepAway();
  StepUp();
  EXPECT_FALSE(ButtonIsOffered());
}

TEST_F(Terminals, CardIsCheckedAgainWhenInsertedAndSpentOnce) {
  MonitorForDoor& terminal = CardLock();
  const Object& screen = terminal.UI->At("CardScreen");
  // A reference into the bag, so each assignment below changes what the terminal will find there.
  int& cards = Bag::Instance()->redCard;
  cards = 1;
  Use();
  // The card vanishes after the screen was opened with one in the bag. Insertion must count again
  // and not rely on what was true at the start.
  cards = 0;
  TapAll("//CardScreen", "ButtonInsertCard");
  Pass(1.2f);
  EXPECT_EQ(cards, 0);
  EXPECT_TRUE(screen.At("NoCardText").active());
  EXPECT_FALSE(screen.At("ButtonOpen").active());

  // Holding one card leaves none and hides the icon; holding two leaves one and keeps it.
  for (const int held : {1, 2}) {
    MonitorForDoor& next = CardLock();
    Object& icon = Hud().keysContainer->At("RedCard");
    // The cards are written straight into the bag, so the icon has to be shown by hand.
    icon.Show();
    cards = held;
    Use();
    TapAll("//CardScreen", "ButtonInsertCard");
    // A repeated insertion during the check must not spend another card: of two held, one must
    // remain.
    next.ClickButtonInsert();
    EXPECT_EQ(cards, held - 1);
    EXPECT_EQ(icon.active(), held > 1);
    EXPECT_TRUE(next.At("model/CARD_RED").active());

    Pass(1.2f);
    // An accepted card does not open the gate by itself; it offers the button that does.
    EXPECT_FALSE(GateIsOpen());
    TapAll("//CardScreen", "ButtonOpen");
    EXPECT_TRUE(GateIsOpen());
  }
}

TEST_F(Terminals, CodeLockKeepsEightDigitsAndAWrongCodeButForgetsOnCancel) {
  MonitorForDoor& terminal = DoorTerminal(R"(MonitorForDoor.screenType="NumericalLock"
      MonitorForDoor.passwordForOpen="07" MonitorForDoor.interactCustomEvent="Beat")");
  // A live view of the screen's text, read again after each series of taps.
  const std::string& typed = terminal.passwordInputText->text;
  const Button& enter = terminal.At<Button>("//ButtonEnter");
  Use();
  // Nine digits are typed. The last one, 7, finds the text full at eight and is dropped, and the
  // wrong code stays on display after Enter.
  TapAll("//NumPad", "1 2 3 4 5 6 8 9 7 ../ButtonEnter");
  EXPECT_EQ(typed, "12345689");
  EXPECT_FALSE(terminal.At("//NumericalScreen").At("ButtonOpen").active());
  TapAll("//NumericalScreen", "ButtonCancel");
  EXPECT_EQ(typed, "");
  EXPECT_FALSE(InCloseUp() || enter.interactable);

  StepAway();
  StepUp();
  Use();
  // The interaction event is sent by each use, hence two beats for two visits.
  EXPECT_EQ(Heard(), "Beat()Beat()");
  // The second Erase meets an empty text and must do no harm; with nothing typed Enter is
  // disabled.
  TapAll("//NumPad", "5 Erase Erase");
  EXPECT_FALSE(enter.interactable);
  TapAll("//NumPad", "0 7 ../ButtonEnter ../ButtonOpen");
  EXPECT_TRUE(GateIsOpen());
}

TEST_F(Terminals, RestoredCustomTerminalCallsItsScript) {
  MonitorForDoor& terminal = DoorTerminal(R"(MonitorForDoor.screenType="Custom")");
  const StoryLog& script = terminal.object().Add<StoryLog>();
  // Puts the terminal into its used state without a tap. The gate must open and the script on the
  // same object must hear one CallOpen.
  terminal.SetUsed();
  EXPECT_EQ(script.heard, "CallOpen");
  EXPECT_TRUE(GateIsOpen());
}

TEST_F(Terminals, ABiometricLockShowsItselfAndLetsTheHeroGo) {
  DoorTerminal(R"(MonitorForDoor.screenType="BiometricLock")");
  Pass(1);
  Use();
  EXPECT_TRUE(InCloseUp() && HeroIsLocked());
  // This lock offers nothing to press: the close-up ends by itself within two seconds and the gate
  // stays shut.
  Pass(2);
  EXPECT_FALSE(InCloseUp() || HeroIsLocked());
  EXPECT_FALSE(GateIsOpen());
}

TEST_F(Terminals, FingerScanStartsOverWhenThePadIsReleased) {
  MonitorFingerScan& scanner =
      Approach<MonitorFingerScan>("FingerScanTerminal", R"(MonitorFingerScan.targetDoorIdent="gate")");
  Use();
  const Vec2 pad = CenterOf(scanner.At("//Pad"));
  // Two holds of 1.9 seconds add up to 3.8, far more than a scan needs, so a gate still shut
  // proves that releasing the pad discards the progress.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Touch(PointerInput::Kind::Down, pad);
    Pass(1.9f);
    // A full scan takes two seconds: 1.9 / 2 = 0.95.
    EXPECT_NEAR(scanner.biometricSlider2->value(), 0.95f, 0.03f);
    Touch(PointerInput::Kind::Up, pad);
    EXPECT_EQ(scanner.biometricSlider->value(), 0);
  }
  EXPECT_FALSE(GateIsOpen());

  Touch(PointerInput::Kind::Down, pad);
  // Just over the two seconds. The gate opens while the close-up is still up, and the close-up
  // leaves within another second.
  Pass(2.1f);
  EXPECT_TRUE(GateIsOpen() && InCloseUp());
  Pass(1);
  EXPECT_FALSE(InCloseUp());
}

TEST_F(Terminals, LaserPowerDimsTheBeamsAndAtZeroOpensThemLater) {
  MonitorForLaserDoor& terminal =
      Approach<MonitorForLaserDoor>("LaserTerminal", R"(MonitorForLaserDoor.targetDoorIdent="beams")");
  const LaserDoor& beams = *terminal.targetDoor;
  Use();
  EXPECT_EQ(terminal.powerText->text, Localise(150) + ": 100%");
  // The percentage is cut down, not rounded: 0.999 reads 99%, while the beams receive the exact
  // value.
  terminal.laserSlider->SetValue(0.999f);
  EXPECT_EQ(terminal.powerText->text, Localise(150) + ": 99%");
  EXPECT_EQ(beams.laserIntense(), 0.999f);

  const Vec2 handle = CenterOf(terminal.At("//Handle"));
  // Dragging the handle to the bottom of the screen brings the slider to zero.
  Drag(handle, {handle.x, 0});
  // Zero power does not open the door at once: it is still shut after one second and open 0.3
  // seconds later.
  Pass(1);
  EXPECT_FALSE(beams.DoorIsOpened());
  Pass(0.3f);
  EXPECT_TRUE(beams.DoorIsOpened());
  EXPECT_FALSE(InCloseUp() || terminal.laserSlider->interactable);
}

TEST_F(Terminals, WallButtonOpensTheWayAndLeavesTheHeroFree) {
  Approach<PhysicalButton>("WallButton", R"(PhysicalButton.targetDoorIdent="gate")");
  // Plans a path between two points on either side of the gate. An open gate gives a straighter
  // way with fewer corners, so the count tells whether navigation has learnt of the opening.
  const auto cornersThroughGate = [] {
    return Navigation::FindPath({-8, 0, 12}, {-8, 0, 16}).corners.size();
  };
  const size_t roundAbout = cornersThroughGate();
  Use();
  EXPECT_TRUE(InCloseUp());
  // Unlike the terminals, the wall button shows its close-up without locking the hero.
  EXPECT_FALSE(HeroIsLocked());
  TapAll("//UI", "ButtonPress ButtonPress");
  Pass(1.1f);
  EXPECT_LT(cornersThroughGate(), roundAbout);
  EXPECT_FALSE(InCloseUp());
}

TEST_F(Terminals, WithoutTheirDoorTheyAreStillUsedUp) {
  for (const char* name : {"DoorTerminal", "FingerScanTerminal", "LaserTerminal", "WallButton"}) {
    // No fields are given, so there is no target door. Marking the object as used must still
    // succeed, and the wait lets delayed steps run as well.
    InteractObject& terminal = Approach<InteractObject>(name);
    terminal.SetUsed();
    Pass(1);
    EXPECT_TRUE(terminal.alreadyUsed()) << name;
    EXPECT_FALSE(GateIsOpen()) << name;
  }
}

TEST_F(Terminals, ObjectsAreRefusedWhileTheHeroIsAttacked) {
  for (const char* name : {"DoorTerminal", "FingerScanTerminal", "LaserTerminal", "WallButton", "Safe",
                           "Teleport", "Document", "QuestSample", "MetalWall"}) {
    const InteractObject& object = Approach<InteractObject>(name);
    // The enemy is put on the list of attackers by hand, far from the hero, so the refusal does
    // not depend on its noticing him.
    Hero().attackers.push_back(
        Instantiate(Content::Get().Template("Enemy/Enemy1"), {25, 0, -25}, kNoRotation).Get<Enemy>());
    Press(Key::E);
    EXPECT_EQ(Notice(), Localise(31)) << name;
    EXPECT_FALSE(InCloseUp() || HeroIsLocked() || object.alreadyUsed()) << name;
  }
}

}  // namespace
}  // namespace vt
