#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/error.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"
#include "runtime/scene/owned_range.h"
#include "runtime/scene/value.h"

namespace vt {

template <class T>
const Type& TypeOf();

/// A node of the scene: a name, a transform, components and children.
class Object final : public Linkable {
public:
  static void Describe(Schema<Object>& schema);

  explicit Object(std::string name = {});
  ~Object();

  std::string name;
  std::string tag;
  int layer = 0;

  // Activity

  /// Its own switch, whatever its parents' are.
  bool active() const { return _active; }
  bool activeInScene() const { return _activeInScene; }
  /// False for templates and for copies that have not been adopted.
  bool inScene() const { return _inScene; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// Takes effect at the end of the frame.
  void Destroy();
  /// Whether `Destroy` has been called on it.
  bool doomed() const { return _doomed; }
  /// Spares this root object when the scene changes.
  void KeepAcrossScenes() { _kept = true; }

  // The tree

  /// Empty for a root object.
  Ref<Object> parent() const;
  OwnedRange<Object> children() const { return OwnedRange(_children); }
  int childCount() const { return static_cast<int>(_children.size()); }
  /// Throws for a bad index.
  Object& Child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  /// Whether this is `ancestor` or lies under it.
  bool IsWithin(const Object& ancestor) const;
  /// "Root/Child/Name".
  std::string FullPath() const;

  /// Follows names, "." and "..", inactive objects included. A leading "/" starts at the top of the scene or
  /// template; "//Name" is the first object of that name anywhere below. Empty when the path leads nowhere.
  Ref<Object> Find(std::string_view path) const;
  /// The object at a path, or its component. Throws when there is none.
  template <class T = Object>
  T& At(std::string_view path) const;

  enum class Keep { WorldPose, LocalPose };
  /// Moves it, at once, to the end of another's children, or to the roots of the scene.
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  /// Adds a child that had no parent. In a scene, that creates its components.
  Object& Adopt(std::unique_ptr<Object> child);
  /// A copy with no parent, whose inner links lead into the copy. Only described fields are copied.
  std::unique_ptr<Object> Copy() const;

  /// Visits this object and everything under it, parents first.
  void Visit(FunctionRef<void(Object&)> visit);

  // Components

  OwnedRange<Component> components() const { return OwnedRange(_components); }
  /// The first component of a class, or empty.
  template <class T>
  Ref<T> Get() const {
    return As<T>();
  }
  Ref<Component> Get(const Type& type) const;
  /// The first component that is a `T`, which may be any interface; null when there is none.
  template <class T>
  T* As() const;
  /// These search the object itself too, and inactive objects.
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  std::vector<Ref<T>> AllInChildren() const;

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const Type& type);
  /// The component stops at once and is freed at the end of the frame.
  void Remove(Component& component);

  /// Calls the operation of that name on every component that has one; logs an error when none has.
  void Send(std::string_view method, const Value& argument = {});

  // The transform, relative to the parent

  Vec3 localPosition() const { return _position; }
  Quat localRotation() const { return _rotation; }
  Vec3 localEuler() const { return ToEuler(_rotation); }
  Vec3 localScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
  void SetLocalScale(Vec3 scale);

  // The transform, in the world

  const Mat4& worldMatrix() const {
    if (_moved) UpdateWorldMatrix();
    return _worldMatrix;
  }
  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const;
  Vec3 euler() const { return ToEuler(rotation()); }
  /// The lengths of its axes.
  Vec3 scale() const;
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - position())); }
  Vec3 ToWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const { return glm::inverse(worldMatrix()) * Vec4(worldPoint, 1); }

private:
  friend class Routine;
  friend class Scheduler;
  friend class World;

  std::unique_ptr<Object> Release();
  void Join();
  void UpdateActivity();
  void RefreshComponents();
  void Retire();
  void MarkMoved();
  void UpdateWorldMatrix() const;
  Component& RequireComponent(Component* found, std::string_view className) const;

  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable Mat4 _worldMatrix{1};
  mutable bool _moved = true;

  bool _active = true;
  bool _activeInScene = false;
  bool _inScene = false;
  bool _doomed = false;
  bool _kept = false;
  uint32_t _deactivations = 0;  ///< Routines end when this changes.
};

template <class T>
T& Object::At(std::string_view path) const {
  const Ref<Object> found = Find(path);
  if (!found) Fail("\"{}\" has no \"{}\"", name, path);
  if constexpr (std::is_same_v<T, Object>)
    return *found;
  else
    return static_cast<T&>(found->RequireComponent(found->As<T>(), ClassName<T>()));
}

template <class T>
T* Object::As() const {
  for (const auto& component : _components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInParents() const {
  for (const Object* object = this; object; object = object->_parent) {
    if (T* match = object->As<T>()) return match;
  }
  return {};
}

template <class T>
Ref<T> Object::GetInChildren() const {
  if (T* match = As<T>()) return match;
  for (const auto& child : _children) {
    if (const Ref<T> match = child->GetInChildren<T>()) return match;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Object::AllInChildren() const {
  std::vector<Ref<T>> matches;
  const_cast<Object*>(this)->Visit([&](Object& object) {
    for (Component& component : object.components()) {
      if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    }
  });
  return matches;
}

template <class T>
Ref<T> Component::Get() const {
  return _object->Get<T>();
}

template <class T>
T& Component::At(std::string_view path) const {
  return _object->At<T>(path);
}

}  // namespace vt
