#pragma once

#include <list>
#include <map>
#include <memory>

#include "runtime/core/color.h"
#include "runtime/core/xml.h"
#include "runtime/scene/object.h"
#include "runtime/scene/system.h"

namespace vt {

/// The library of authored things, each read at first use.
///
/// A folder such as "templates" or "clips" holds XML files, and each child of a file's root is one entry.
/// An entry is known by its subfolder and its name: <Object name="Crawler"> in any file of
/// templates/Enemy is "Enemy/Crawler".
class Content : public SystemOf<Content> {
public:
  /// A file of the content folder, such as "settings.xml".
  Path FileOf(const Path& relative) const;

  /// The entries of a folder whose names begin with `prefix`, sorted.
  std::vector<std::string> Names(std::string_view folder, std::string_view prefix = {});
  /// Null for an unknown name.
  const XmlElement* FindEntry(std::string_view folder, std::string_view name);

  bool HasTemplate(std::string_view name) { return FindEntry(kTemplates, name) != nullptr; }
  /// Throws for an unknown or broken template.
  Object& Template(std::string_view name);
  /// A copy of a template that has no parent yet.
  std::unique_ptr<Object> CopyOf(std::string_view name);

  /// What `read` makes of an entry; it runs once. `Asset` is the typed way to this.
  const void* Shared(std::string_view folder, std::string_view name,
                     FunctionRef<std::shared_ptr<const void>(const XmlElement&)> read);

  /// A colour of palette.xml.
  std::optional<Color> PaletteColor(std::string_view name);

  static constexpr std::string_view kTemplates = "templates";

private:
  struct Entry {
    const XmlElement* element = nullptr;
    std::shared_ptr<const void> shared;
    std::unique_ptr<Object> object;
    bool reading = false;
  };
  struct Folder {
    std::list<XmlElement> files;
    std::map<std::string, Entry, std::less<>> entries;
  };

  Folder& Open(std::string_view folder);
  Entry& Require(std::string_view folder, std::string_view name);
  static void Reading(Entry& entry, std::string_view name, FunctionRef<void()> read);

  std::map<std::string, Folder, std::less<>> _folders;
  std::optional<XmlElement> _palette;
};

}  // namespace vt
