#include "game/interface/hud/edit_interface_window.h"
#include "game/interface/hud/move_area.h"
#include "hud_test.h"
#include "runtime/device/preferences.h"

namespace vt {
namespace {

using Finger = PointerInput::Kind;
using Joystick = HudTest;

constexpr Vec2 kThumb{500, 400};
constexpr std::string_view kLayoutKey = "interface_custom_positions";

TEST_F(Joystick, IsASquareWithADeadZone) {
  StartFloor();
  Touch(Finger::Down, kThumb);
  // Each axis is the offset divided by 80 and limited to 1 on its own: (200, 10) gives (1, 0.125).
  // The dead zone goes by the whole offset, not by axis: (10, 10) gives nothing, but a y of 10
  // counts beside an x of 200.
  const std::pair<Vec2, Vec2> cases[] = {
      {{200, 10}, {1, 0.125f}}, {{10, 10}, {0, 0}}, {{12, 12}, {0.15f, 0.15f}}, {{-300, -300}, {-1, -1}}};
  for (const auto& [offset, value] : cases) {
    Touch(Finger::Move, kThumb + offset);
    EXPECT_LT(glm::distance(Hud().moveArea->GetValue(), value), 1e-4f) << offset.x;
  }
  Touch(Finger::Up, kThumb);
  EXPECT_EQ(Hud().moveArea->GetValue(), Vec2(0));
}

TEST_F(Joystick, MovesTheHeroUntilClearedWhateverASecondFingerDoes) {
  StartFloor();
  Touch(Finger::Down, kThumb);
  Touch(Finger::Move, kThumb + Vec2(80, 0));
  // A second finger pulls left and lifts. The hero must keep walking right, as the first finger is
  // still down.
  Touch(Finger::Down, {700, 600}, 1);
  Touch(Finger::Move, {600, 600}, 1);
  Touch(Finger::Up, {600, 600}, 1);
  Pass(1);
  EXPECT_GT(Hero().object().position().x, 3);

  Hud().moveArea->ClearInput();
  // The finger has not left the screen, but after clearing it no longer steers.
  Touch(Finger::Move, kThumb + Vec2(0, 80));
  EXPECT_EQ(Hud().moveArea->GetValue(), Vec2(0));
}

class LayoutEditor : public HudTest {
protected:
  static EditInterfaceWindow& Editor() {
    return Hud().At<EditInterfaceWindow>("Main/[WINDOWS]/EditInterafceWindow");
  }
  static float AttackButtonIsOffBy(Vec2 pixel) {
    return glm::distance(CenterOf(*Hud().attackButtonMain), pixel);
  }
};

TEST_F(LayoutEditor, OnlyAConfirmedLayoutIsKept) {
  StartFloor();
  const Vec2 home = CenterOf(*Hud().attackButtonMain);
  const Vec2 moved{1300, 500};
  Editor().ShowWindow();
  EXPECT_TRUE(Time::Paused());
  Drag(home, moved);
  EXPECT_LT(AttackButtonIsOffBy(home), 0.1f);
  Tap(Editor().At("//ButtonConfirm"));
  EXPECT_FALSE(Time::Paused());
  // The attack button's x counts from the right edge, 1300 - 1920 = -620, while y is stored
  // unchanged.
  EXPECT_THAT(Preferences::GetText(kLayoutKey),
              testing::StartsWith(R"({"positions":[{"x":-620.0,"y":500.0},)"));

  Editor().ShowWindow();
  // A reset that is not confirmed must leave the stored layout alone, so the next floor still has
  // the button at its moved place.
  Editor().ClickReset();
  Editor().HideWindow();
  StartFloor();
  EXPECT_LT(AttackButtonIsOffBy(moved), 0.1f);
}

TEST_F(LayoutEditor, ResetStandInsLieOnTheAuthoredControls) {
  StartFloor();
  Editor().ClickReset();
  for (const EditInterfaceElement& element : Editor().elements) {
    EXPECT_LT(glm::distance(element.editElement->ScreenPosition(), element.originalElement->ScreenPosition()),
              0.1f)
        << element.editElement->object().name;
  }
}

TEST_F(LayoutEditor, IgnoresAMalformedLayoutAndSurplusEntries) {
  StartFloor();
  const Vec2 home = CenterOf(*Hud().attackButtonMain);
  // Broken syntax, wrong shapes, a wrong type and a number too large for a float. One bad entry
  // voids the whole layout, even where the first entry is well formed.
  for (const char* stored :
       {"{", "[1]", "{}", R"({"positions":7})", R"({"positions":[{"x":1,"y":2},{"x":"a"}]})",
        R"({"positions":[{"x":1e300,"y":0}]})"}) {
    Preferences::SetText(kLayoutKey, stored);
    Editor().LoadInterface();
    EXPECT_LT(AttackButtonIsOffBy(home), 0.1f) << stored;
  }

  // From the right edge, -20 lands at 1900. The empty entries that follow do not spoil the first.
  Preferences::SetText(kLayoutKey, R"({"positions":[{"x":-20,"y":30},{},{},{},{},{},{},{}]})");
  Editor().LoadInterface();
  EXPECT_LT(AttackButtonIsOffBy({1900, 30}), 0.1f);
}

}  // namespace
}  // namespace vt
