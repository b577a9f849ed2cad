/*
 * Loads every template, shared clip, controller and scene, and reports each one that cannot be
 * read. Templates and scenes also have their clips bound to the objects that play them, and scenes
 * have their clip events checked. Each read runs inside Check, so one bad file does not hide the
 * others.
 */
#include "editor/register.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/object_reader.h"
#include "support/world_test.h"

namespace vt {
namespace {

/// Reads everything under content/, which resolves every link, binding and name in it.
class AllContent : public WorldTest {
protected:
  AllContent() { RegisterEditor(); }

  static void Check(FunctionRef<void()> read) {
    try {
      read();
    } catch (const Error& error) {
      ADD_FAILURE() << error.what();
    }
  }

  static void CheckClipTracks(const Object& root) {
    for (const Ref<Animated> player : root.AllInChildren<Animated>()) {
      // The pose is thrown away: binding is done only for the error it raises when a track has no
      // target.
      for (const Clip* clip : player->Clips()) Pose().Bind(*clip, player->object());
    }
  }

  /// Figures are left out: those that are only on show never walk or attack, and need no receiver.
  static void CheckClipEvents(const Object& root) {
    for (const Ref<Animated> player : root.AllInChildren<Animated>()) {
      if (const auto animator = player->Get<Animator>(); animator && animator->controller) continue;
      for (const Clip* clip : player->Clips()) {
        for (const ClipEvent& event : clip->events) event.Check(player->object());
      }
    }
  }
};

TEST_F(AllContent, EveryTemplateCanBeCopied) {
  for (const std::string& name : Content::Get().Names(Content::kTemplates)) {
    Check([&] { CheckClipTracks(*Content::Get().CopyOf(name)); });
  }
}

TEST_F(AllContent, EverySharedClipAndControllerCanBeRead) {
  for (const std::string& name : Content::Get().Names(Clip::kFolder))
    Check([&] { Asset<Clip>::Parse(name); });
  for (const std::string& name : Content::Get().Names(Controller::kFolder))
    Check([&] { Asset<Controller>::Parse(name); });
}

TEST_F(AllContent, EverySceneCanBeRead) {
  for (const Path& file : Files::List(Paths::Content() / "scenes", ".xml")) {
    // Declared outside the reads so that the later checks can use it. They run even after a failed
    // read, on whatever was loaded by then.
    Object scene;
    Check([&] { ObjectReader::Apply(XmlElement::Load(file), scene); });
    Check([&] { CheckClipTracks(scene); });
    Check([&] { CheckClipEvents(scene); });
  }
}

}  // namespace
}  // namespace vt
