/*
 * Hands each linkable thing a slot in a shared table, reusing freed slots first, so that links can
 * tell whether their target still lives.
 */
#include "runtime/scene/ref.h"

#include "runtime/core/error.h"

namespace vt {

std::vector<Link::Slot> Link::_slots;
std::vector<uint32_t> Link::_freeSlots;

void Link::FailEmpty(std::string_view className) { Fail("the link to a {} is empty", className); }

Linkable::Linkable() {
  if (Link::_freeSlots.empty()) {
    Link::_slots.push_back({});
    // Taken after the push, so numbers start at 1 and 0 stays the empty link.
    _link._slot = static_cast<uint32_t>(Link::_slots.size());
  } else {
    _link._slot = Link::_freeSlots.back();
    Link::_freeSlots.pop_back();
  }
  Link::Slot& slot = Link::_slots[_link._slot - 1];
  slot.target = this;
  _link._generation = slot.generation;
}

Linkable::~Linkable() {
  // Links that hold the old number stop matching, even once the slot is reused.
  ++Link::_slots[_link._slot - 1].generation;
  Link::_freeSlots.push_back(_link._slot);
}

}  // namespace vt
