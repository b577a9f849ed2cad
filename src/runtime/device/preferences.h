#pragma once

#include <map>

#include "runtime/core/files.h"
#include "runtime/scene/system.h"
#include "runtime/scene/value.h"

namespace vt {

/// Settings and flags by key, kept in the data folder. A value of another kind than is asked for counts as
/// missing.
class Preferences : public SystemOf<Preferences> {
public:
  static bool Has(std::string_view key) { return Get()._values.contains(key); }
  static int GetInt(std::string_view key, int missing = 0) { return Get().Find(key, missing); }
  static float GetFloat(std::string_view key, float missing = 0) { return Get().Find(key, missing); }
  static std::string GetText(std::string_view key, std::string missing = {}) {
    return Get().Find(key, missing);
  }

  static void SetInt(std::string_view key, int value) { Get().Store(key, value); }
  static void SetFloat(std::string_view key, float value) { Get().Store(key, value); }
  static void SetText(std::string_view key, std::string value) { Get().Store(key, std::move(value)); }

  /// A damaged file is kept aside, and every key starts out missing.
  Preferences();
  ~Preferences() override { Save(); }

  /// Writes what a frame has changed.
  void Run(Phase phase) override;

private:
  template <class T>
  T Find(std::string_view key, T missing) const {
    const auto found = _values.find(key);
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : missing;
  }
  void Store(std::string_view key, Value value);
  void Load();
  void Save();

  Path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
};

}  // namespace vt
