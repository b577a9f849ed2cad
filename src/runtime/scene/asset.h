#pragma once

#include "runtime/scene/content.h"
#include "runtime/scene/schema.h"

namespace vt {

/// A link by name to a shared, read-only record under content/`T::kFolder`.
///
/// `T` describes a field "name"; its `Finish()`, if it has one, runs once its fields are read.
template <class T>
class Asset {
public:
  Asset() = default;

  /// Throws for an unknown name; "none" is the empty link.
  static Asset Parse(std::string_view name) {
    Asset asset;
    if (name.empty() || name == "none") return asset;
    asset._record =
        static_cast<const T*>(Content::Get().Shared(T::kFolder, name, [](const XmlElement& element) {
          auto record = std::make_shared<T>();
          codec::Read(*record, element, nullptr);
          return record;
        }));
    return asset;
  }
  std::string Print() const { return _record ? _record->name : "none"; }

  const T* get() const { return _record; }
  const T& operator*() const {
    if (!_record) Fail("the link to a {} is empty", ClassName<T>());
    return *_record;
  }
  const T* operator->() const { return &**this; }
  explicit operator bool() const { return _record != nullptr; }
  bool operator==(const Asset&) const = default;

private:
  const T* _record = nullptr;
};

}  // namespace vt
