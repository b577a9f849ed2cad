#pragma once

#include <iterator>
#include <memory>
#include <vector>

namespace vt {

/// Walks a list of owned things as references. It goes by index, so the list may change on the way.
template <class T>
class OwnedRange {
public:
  explicit OwnedRange(const std::vector<std::unique_ptr<T>>& list) : _list(&list) {}

  OwnedRange begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }

  T& operator*() const { return *(*_list)[_index]; }
  void operator++() { ++_index; }
  bool operator==(std::default_sentinel_t) const { return _index >= _list->size(); }

private:
  const std::vector<std::unique_ptr<T>>* _list;
  size_t _index = 0;
};

}  // namespace vt
