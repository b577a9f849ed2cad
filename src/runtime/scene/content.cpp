/*
 * Loads folders of XML on demand and keeps what is made from their entries. `Open` indexes a
 * folder once, and lookups by name go through that index. `Template` and `Shared` fill an entry at
 * first request, inside `Reading`, which catches an entry that needs itself. The entry keeps
 * ownership of the result, while `CopyOf` hands out a fresh object.
 */
#include "runtime/scene/content.h"

#include "runtime/core/log.h"
#include "runtime/scene/object_reader.h"
#include "runtime/scene/world.h"

namespace vt {

Path Content::FileOf(const Path& relative) const { return World::Get().options().content / relative; }

// A broken file is reported and left out, so that one slip does not take the whole folder with it.
Content::Folder& Content::Open(std::string_view name) {
  if (const auto found = _folders.find(name); found != _folders.end()) return found->second;

  Folder& folder = _folders[std::string(name)];
  const Path top = FileOf(name);
  for (const Path& file : Files::List(top, ".xml")) {
    try {
      const Path subfolder = file.lexically_relative(top).parent_path();
      // Entries point into these trees, and a list never moves its elements as it grows. A
      // "Crawler" in templates/Enemy/a.xml has the subfolder "Enemy" and becomes "Enemy/Crawler".
      for (const XmlElement& element : folder.files.emplace_back(XmlElement::Load(file)).children) {
        const std::string entryName = (subfolder / element.Required("name")).generic_string();
        Entry& entry = folder.entries[entryName];
        // The entry found first keeps its name.
        if (entry.element)
          element.Reject(fmt::format("\"{}\" is in {} already", entryName, *entry.element->file));
        entry.element = &element;
      }
    } catch (const FileError& error) {
      Log::Error("{}", error.what());
    }
  }
  return folder;
}

std::vector<std::string> Content::Names(std::string_view folder, std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Open(folder).entries) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

const XmlElement* Content::FindEntry(std::string_view folder, std::string_view name) {
  const auto& entries = Open(folder).entries;
  const auto found = entries.find(name);
  return found != entries.end() ? found->second.element : nullptr;
}

Content::Entry& Content::Require(std::string_view folder, std::string_view name) {
  auto& entries = Open(folder).entries;
  const auto found = entries.find(name);
  if (found == entries.end()) Fail("there is no \"{}\" in {}", name, folder);
  return found->second;
}

void Content::Reading(Entry& entry, std::string_view name, FunctionRef<void()> read) {
  if (std::exchange(entry.reading, true)) Fail("\"{}\" is made from itself", name);
  try {
    entry.element->Reading(read);
  } catch (...) {
    // Drops a half-made object or result and clears `reading`, so that the next request starts
    // over instead of getting the remains.
    entry = {entry.element};
    throw;
  }
  entry.reading = false;
}

// The object is in place before its fields are read, so templates may link to each other.
Object& Content::Template(std::string_view name) {
  Entry& entry = Require(kTemplates, name);
  if (!entry.object) {
    Reading(entry, name, [&] {
      ObjectReader reader;
      entry.object = reader.Build(*entry.element);
      reader.ReadFields();
    });
  }
  return *entry.object;
}

std::unique_ptr<Object> Content::CopyOf(std::string_view name) {
  // `Template` would hand out the object while its fields are still being read, which suits a link
  // but not a copy. A template that contains a copy of itself ends here.
  if (Require(kTemplates, name).reading) Fail("\"{}\" is made from itself", name);
  return Template(name).Copy();
}

const void* Content::Shared(std::string_view folder, std::string_view name,
                            FunctionRef<std::shared_ptr<const void>(const XmlElement&)> read) {
  Entry& entry = Require(folder, name);
  // A `read` that throws or returns null leaves `shared` empty, so it runs again at the next
  // request.
  if (!entry.shared) Reading(entry, name, [&] { entry.shared = read(*entry.element); });
  return entry.shared.get();
}

std::optional<Color> Content::PaletteColor(std::string_view name) {
  // Loaded at the first colour asked for and then kept. If loading throws, `_palette` stays empty
  // and the next call tries again.
  if (!_palette) _palette = XmlElement::Load(FileOf("palette.xml"));
  for (const XmlElement& color : _palette->children) {
    if (color.Required("name") == name) return Color::FromHex(color.Required("value"));
  }
  return {};
}

}  // namespace vt
