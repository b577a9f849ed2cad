#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/names.h"

namespace vt {

class Linkable;

/// The untyped part of a `Ref`: a slot in the table of living things, and which of its tenants is meant.
class Link {
public:
  Link() = default;

  Linkable* target() const {
    if (_slot == 0) return nullptr;
    const Slot& slot = _slots[_slot - 1];
    return slot.generation == _generation ? slot.target : nullptr;
  }
  explicit operator bool() const { return target() != nullptr; }
  friend bool operator==(const Link& a, const Link& b) { return a.target() == b.target(); }

protected:
  [[noreturn]] static void FailEmpty(std::string_view className);

private:
  friend Linkable;

  struct Slot {
    Linkable* target;
    uint32_t generation;
  };
  static std::vector<Slot> _slots;
  static std::vector<uint32_t> _freeSlots;

  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// Something that a `Ref` can point at.
class Linkable {
public:
  Linkable(const Linkable&) = delete;
  Linkable& operator=(const Linkable&) = delete;

  Link link() const { return _link; }

protected:
  Linkable();
  ~Linkable();

private:
  Link _link;
};

/// A checked link. It becomes empty when its target is destroyed, and following an empty one throws.
template <class T>
class Ref : public Link {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Link(target.link()) {}
  Ref(T* target) : Link(target ? target->link() : Link{}) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Link(other) {}

  T* get() const { return static_cast<T*>(target()); }
  T& operator*() const {
    T* pointer = get();
    if (!pointer) FailEmpty(ClassName<T>());
    return *pointer;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& ref, const T* pointer) { return ref.get() == pointer; }
};

}  // namespace vt
