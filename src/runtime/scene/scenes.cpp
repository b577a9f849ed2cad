#include "runtime/scene/scenes.h"

#include <malloc.h>

#include "runtime/core/log.h"
#include "runtime/scene/object_reader.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

Path FileOf(std::string_view name) {
  return World::Get().options().content / "scenes" / fmt::format("{}.xml", name);
}

}  // namespace

bool Scenes::Exists(std::string_view name) const {
  return Files::IsPlainName(name) && Files::Exists(FileOf(name));
}

void Scenes::Load(std::string name) {
  LoadInBackground(std::move(name));
  Activate();
}

void Scenes::LoadInBackground(std::string name) {
  if (!Exists(name)) Fail("there is no scene \"{}\"", name);
  _reading = std::async(std::launch::async, &XmlElement::Load, FileOf(name));
  _nextName = std::move(name);
  _activated = false;
}

bool Scenes::IsReady() const {
  if (!IsLoading()) return false;
  return World::Get().options().simulated ||
         _reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Scenes::SwitchIfDue() {
  if (!IsLoading() || !_activated) return false;

  Object scene;
  try {
    const XmlElement root = _reading.get();
    if (root.name != "Scene") root.Reject("the root must be <Scene>");
    ObjectReader::Apply(root, scene);
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return false;
  }
  _activeName = _nextName;
  World::Get().ReplaceScene(scene);
  malloc_trim(0);  // The old scene and the files just read leave holes that play would never fill.
  return true;
}

}  // namespace vt
