/*
 * Reads a scene file on another thread and builds its objects on the caller's. LoadInBackground
 * starts ReadScene, which parses the file and runs the registered read-ahead work; once activated,
 * SwitchIfDue takes the result, applies it to a fresh object and gives that to the world. The
 * future doubles as the loading flag, since taking its result makes it invalid.
 */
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

void FindAll(const XmlElement& element, const auto& names, std::vector<const XmlElement*>& found) {
  if (names.contains(element.name)) found.push_back(&element);
  for (const XmlElement& child : element.children) FindAll(child, names, found);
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
  _steps = std::make_shared<Steps>();
  // The thread gets its own copy of the registered work, so later registrations do not reach it.
  // Replacing the future of a read that is still going on waits for that read to end.
  _reading = std::async(std::launch::async, &Scenes::ReadScene, FileOf(name), ReadAheads(), _steps);
  _nextName = std::move(name);
  _activated = false;
  _failure.clear();
}

Scenes::Read Scenes::ReadScene(Path file, ReadAheadMap readAheads, std::shared_ptr<Steps> steps) {
  Read read{XmlElement::Load(file), {}};
  std::vector<const XmlElement*> elements;
  FindAll(read.root, readAheads, elements);
  // Raised before the file counts as done, or progress would jump to its limit. With 3 elements it
  // goes from 0/1 to 1/4, which Progress gives as 0.225.
  steps->count += static_cast<int>(elements.size());
  ++steps->done;
  for (const XmlElement* element : elements) {
    std::any made;
    try {
      made = readAheads.find(element->name)->second(*element);
    } catch (const std::exception&) {
      made.reset();  // Met again, and told, when the element is made.
    }
    // A failed element still gets its empty entry, so the next one of that name does not receive
    // the wrong result. Equal keys keep the order of insertion.
    read.ahead.emplace(element->name, std::move(made));
    ++steps->done;
  }
  return read;
}

bool Scenes::IsReady() const {
  if (!IsLoading()) return false;
  // A simulated world counts as ready at once; SwitchIfDue then waits for the thread if it must.
  return World::Get().options().simulated ||
         _reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

float Scenes::Progress() const {
  if (!IsLoading()) return 0;
  // A simulated world must not depend on how fast another thread is.
  if (World::Get().options().simulated) _reading.wait();
  if (IsReady()) return kReadShare;
  return kReadShare * static_cast<float>(_steps->done) / static_cast<float>(_steps->count);
}

std::any Scenes::TakeReadAhead(std::string_view elementName) {
  const auto found = _ahead.lower_bound(elementName);  // The first of that name.
  if (found == _ahead.end() || found->first != elementName) return {};
  std::any made = std::move(found->second);
  _ahead.erase(found);
  return made;
}

bool Scenes::SwitchIfDue() {
  if (!IsLoading() || !_activated) return false;

  Object scene;
  try {
    // Waits if the read is unfinished, rethrows what the thread threw, and ends the loading state
    // either way.
    Read read = _reading.get();
    if (read.root.name != "Scene") read.root.Reject("the root must be <Scene>");
    // Must be in place before Apply, during which the elements take their results.
    _ahead = std::move(read.ahead);
    ObjectReader::Apply(read.root, scene);
    _ahead.clear();
  } catch (const std::exception& error) {
    _ahead.clear();
    _failure = error.what();
    Log::Error("{}", _failure);
    return false;
  }
  // Set before the world replaces the scene, so code that runs in there already sees the new name.
  _activeName = _nextName;
  World::Get().ReplaceScene(scene);
  malloc_trim(0);  // The old scene and the files just read leave holes that play would never fill.
  return true;
}

}  // namespace vt
