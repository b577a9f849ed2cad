/*
 * Keeps typed settings in a map that is loaded from an XML file at construction. Setters only
 * change the map and raise a flag; the file is rewritten in the audio phase, and at destruction,
 * if that flag is up.
 */
#include "runtime/device/preferences.h"

#include "runtime/core/log.h"
#include "runtime/core/paths.h"
#include "runtime/core/xml.h"

namespace vt {

Preferences::Preferences() : _file(Paths::Data() / "preferences.xml") {
  if (!Files::Exists(_file)) return;
  try {
    Load();
  } catch (const FileError& damage) {
    // Loading may have failed halfway, so the entries read before the damage are dropped too.
    _values.clear();
    const Path aside = Path(_file) += ".damaged";
    std::error_code ignored;
    // Moving the file away keeps the next save from overwriting it; an earlier ".damaged" file is
    // replaced.
    std::filesystem::rename(_file, aside, ignored);
    Log::Warning("{}; using the default settings and keeping the file as {}", damage.what(), aside.string());
  }
}

void Preferences::Run(Phase phase) {
  if (phase == Phase::Audio) Save();
}

void Preferences::Store(std::string_view key, Value value) {
  Value& stored = _values[std::string(key)];
  // Compared before the move below empties `value`. The flag stays up until the next save, even if
  // the old value returns.
  _changed = _changed || stored != value;
  stored = std::move(value);
}

void Preferences::Load() {
  const XmlElement root = XmlElement::Load(_file);
  if (root.name != "Preferences") root.Reject("the root must be <Preferences>");
  for (const XmlElement& entry : root.children) {
    Value& value = _values[entry.Required("key")];
    if (entry.name == "Int")
      value = entry.Int("value");
    else if (entry.name == "Float")
      value = entry.Float("value");
    else
      value = entry.Required("value");
  }
}

void Preferences::Save() {
  if (!std::exchange(_changed, false)) return;
  XmlElement root{.name = "Preferences"};
  for (const auto& [key, value] : _values) {
    const char* kind = std::holds_alternative<int>(value)     ? "Int"
                       : std::holds_alternative<float>(value) ? "Float"
                                                              : "Text";
    // `Add` returns the child, so both attributes land on the entry and not on the root.
    root.Add(kind).Set("key", key).Set("value", ToText(value));
  }
  // No waiting for the disk: a slider that is dragged changes a setting every frame.
  if (const auto error = Files::Write(_file, root.Print(), Files::Sync::No)) {
    Log::Warning("The settings cannot be written to {}: {}", _file.string(), error.message());
  }
}

}  // namespace vt
