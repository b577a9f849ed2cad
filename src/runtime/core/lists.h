#pragma once

#include <algorithm>
#include <functional>
#include <memory>

namespace vt {

/// The first entry whose `member` equals `wanted`, or null: `FindBy(quests, &Quest::ident, "escape")`.
template <class List, class Member, class Wanted>
auto* FindBy(List& list, Member member, const Wanted& wanted) {
  const auto found =
      std::ranges::find_if(list, [&](const auto& entry) { return std::invoke(member, entry) == wanted; });
  return found != std::ranges::end(list) ? std::addressof(*found) : nullptr;
}

template <class List, class Wanted>
bool Contains(const List& list, const Wanted& wanted) {
  return std::find(std::begin(list), std::end(list), wanted) != std::end(list);
}

}  // namespace vt
