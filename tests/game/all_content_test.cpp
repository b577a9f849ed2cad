#include "game/register.h"
#include "runtime/scene/object_reader.h"
#include "support/world_test.h"

namespace vt {
namespace {

/// Reads everything under content/, which resolves every link, binding and name in it.
class AllContent : public WorldTest {
protected:
  AllContent() { RegisterGame(); }

  static void Check(FunctionRef<void()> read) {
    try {
      read();
    } catch (const Error& error) {
      ADD_FAILURE() << error.what();
    }
  }
};

TEST_F(AllContent, EveryTemplateCanBeCopied) {
  for (const std::string& name : Content::Get().Names(Content::kTemplates)) {
    Check([&] { Content::Get().CopyOf(name); });
  }
}

TEST_F(AllContent, EverySceneCanBeRead) {
  for (const Path& file : Files::List(Paths::Content() / "scenes", ".xml")) {
    Object scene;
    Check([&] { ObjectReader::Apply(XmlElement::Load(file), scene); });
  }
}

}  // namespace
}  // namespace vt
