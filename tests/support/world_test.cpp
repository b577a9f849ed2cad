/*
 * Gives each test its own world and data folder, and gathers logged errors until the test takes
 * them or the destructor fails it for them.
 */
#include "support/world_test.h"

#include "runtime/scene/object_reader.h"

namespace vt {

WorldTest::WorldTest()
    : _listener([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) (_errors += message) += '\n';
      }) {
  // Set before the world is made, so that its start already finds the test's own folder.
  Paths::SetData(_folder.path() / "data");
  world.emplace();
}

WorldTest::~WorldTest() {
  // The world goes first, while the listener still hears, so errors from its teardown count too.
  world.reset();
  EXPECT_EQ(_errors, "") << "The log holds errors that the test did not expect.";
}

Object& WorldTest::Spawn(std::string_view xml) {
  return world->stage().Adopt(ObjectReader::Read(XmlElement::Parse(xml)));
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) world->Step(kFrame);
}

// Rounds to whole frames: 0.2 s is 12 steps.
void WorldTest::Pass(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

void WorldTest::UseContent(std::initializer_list<std::pair<Path, std::string_view>> files, bool simulated) {
  const Path content = _folder.path() / "content";
  std::filesystem::remove_all(content);
  for (const auto& [file, text] : files) ASSERT_FALSE(Files::Write(content / file, text, Files::Sync::No));
  world.emplace(World::Options{.content = content, .simulated = simulated});
}

}  // namespace vt
