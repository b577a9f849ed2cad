/*
 * Checks that preferences outlive the world that wrote them, that unreadable files give way to
 * defaults, and which links the device agrees to open.
 */
#include "runtime/device/device.h"

#include "runtime/device/preferences.h"
#include "support/world_test.h"

namespace vt {
namespace {

using DeviceTest = WorldTest;

TEST_F(DeviceTest, PreferencesSurviveARestartWithTheirKinds) {
  Preferences::SetInt("count", 3);
  Preferences::SetFloat("zoom", 10);
  Preferences::SetText("layout", "{\"a\": \"<b>\"}\nПривет");
  // Replacing the world stands for a restart. No frame runs in between, so saving must not depend
  // on one.
  world.emplace();

  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetFloat("zoom"), 10);
  // A number stored as a float is not converted; asking for an int gives the fallback.
  EXPECT_EQ(Preferences::GetInt("zoom", -1), -1);
  EXPECT_EQ(Preferences::GetText("layout"), "{\"a\": \"<b>\"}\nПривет");
}

TEST_F(DeviceTest, DamagedPreferencesAreKeptAsideAndDefaultsUsed) {
  const Path file = Paths::Data() / "preferences.xml";
  for (const std::string damaged :
       {"", "<Preferences><Int key=\"a\" value=\"1\"/>", "<Other/>",
        "<Preferences><Int key=\"a\" value=\"1\"/><Float key=\"b\" value=\"nan\"/></Preferences>"}) {
    // The file is written after the new world is made, so preferences must not be read before the
    // first Get. In the last case "a" is fine but "b" is not, and still "a" gives 7: one bad entry
    // rejects the whole file.
    world.emplace();
    ASSERT_FALSE(Files::Write(file, damaged, Files::Sync::No));
    EXPECT_EQ(Preferences::GetInt("a", 7), 7);
    Preferences::SetInt("a", 2);
    Step();
    EXPECT_EQ(Files::Read(Path(file) += ".damaged"), damaged);
  }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(Device::OpenLink("https://example.org/a?b=c"));
  for (const char* address : {"", "file:///etc/passwd", "--help", "http://a b", "calc"}) {
    EXPECT_FALSE(Device::OpenLink(address)) << address;
  }
}

}  // namespace
}  // namespace vt
