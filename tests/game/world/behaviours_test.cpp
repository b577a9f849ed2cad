/*
 * Checks the text that types itself and the timers that act on their own object, by letting time
 * pass and reading the object's state.
 */
#include "game/world/behaviours/timers.h"
#include "game/world/behaviours/typewrite_text.h"
#include "runtime/ui/text.h"
#include "support/game_test.h"

namespace vt {
namespace {

using Behaviours = GameTest;

TEST_F(Behaviours, TheTypewriterTypesWholeCharactersOrWordsThenRaisesItsEvent) {
  // The first letter takes two bytes in UTF-8, so typing by bytes would show half of it.
  for (const auto& [words, first] : {std::pair{false, "Д"}, {true, "Да "}}) {
    Object& label = Spawn(fmt::format(
        R"(<Object><Text/><TypewriteText txt="Да нет" wholeWords="{}" EventAfterEnd="Object.Hide"/></Object>)",
        words));
    Pass(0.15f);
    EXPECT_EQ(label.Get<Text>()->text, first);
    Pass(0.6f);
    EXPECT_EQ(label.Get<Text>()->text, "Да нет");
    EXPECT_TRUE(label.active());
    Pass(1);
    EXPECT_FALSE(label.active());
  }
}

TEST_F(Behaviours, TimersKeepTheirOwnClocksThroughAPause) {
  Object& alarm = Spawn(R"(<Object><Timer targetEvent="Object.Hide"/></Object>)");
  Object& notice = Spawn(R"(<Object><AutoDisableTimer/></Object>)");
  const Ref<Object> spark = Spawn(R"(<Object><AutoDestroyTimer/></Object>)");
  // At scale 0 the alarm and the spark still run out, as they follow real time; the notice waits
  // for game time.
  Time::SetScale(0);
  Pass(1.1f);
  EXPECT_FALSE(alarm.active());
  EXPECT_FALSE(spark);
  EXPECT_TRUE(notice.active());

  Time::SetScale(1);
  // Two rounds, since the timer has to begin anew at each Show.
  for (int showing = 0; showing < 2; ++showing) {
    notice.Show();
    Pass(0.9f);
    EXPECT_TRUE(notice.active());
    Pass(0.2f);
    EXPECT_FALSE(notice.active());
  }
}

}  // namespace
}  // namespace vt
