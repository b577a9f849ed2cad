#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/render/area.h"

namespace vt {

/// Finds the things near a piece of ground without looking at the rest. Each is filed under its centre's
/// cell.
template <class T>
class SpatialGrid {
public:
  struct Entry {
    T* item;
    Vec3 center;
    float radius;
  };

  /// Adds a thing, or moves it.
  void Place(T& item, Vec3 center, float radius) {
    const Key key = radius <= kCell ? KeyOf(CellOf({center.x, center.z})) : kLarge;
    const auto known = _slots.find(&item);
    if (known != _slots.end() && known->second.key == key) {
      (*known->second.cell)[known->second.index] = {&item, center, radius};
      return;
    }
    Remove(item);
    std::vector<Entry>& cell = _cells[key];
    _slots[&item] = {key, &cell, cell.size()};
    cell.push_back({&item, center, radius});
  }

  void Remove(T& item) {
    const auto known = _slots.find(&item);
    if (known == _slots.end()) return;
    std::vector<Entry>& cell = *known->second.cell;
    cell[known->second.index] = cell.back();
    _slots[cell.back().item].index = known->second.index;
    cell.pop_back();
    _slots.erase(known);
  }

  /// Visits every entry that reaches into an area of x and z, and some that do not.
  template <class Visit>
  void ForEachNear(const Area& area, Visit visit) const {
    const glm::ivec2 first = CellOf(area.min - kCell);
    const glm::ivec2 last = CellOf(area.max + kCell);
    const auto visitCell = [&](Key key) {
      if (const auto cell = _cells.find(key); cell != _cells.end()) {
        for (const Entry& entry : cell->second) visit(entry);
      }
    };
    if ((last.x - first.x + 1.0) * (last.y - first.y + 1.0) > static_cast<double>(_cells.size())) {
      for (const auto& cell : _cells) visitCell(cell.first);
      return;
    }
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visitCell(KeyOf({x, y}));
    }
    visitCell(kLarge);
  }

private:
  using Key = std::int64_t;
  struct Slot {
    Key key;
    std::vector<Entry>* cell;  ///< The map's values stay where they are as it grows.
    std::size_t index;
  };

  static constexpr float kCell = 8;
  static constexpr float kLastCell = 1e6f;
  static constexpr Key kLarge = INT64_MAX;  ///< Holds what is too big for a cell.

  static glm::ivec2 CellOf(Vec2 point) {
    return glm::clamp(glm::floor(point / kCell), -kLastCell, kLastCell);
  }
  static Key KeyOf(glm::ivec2 cell) { return cell.y * (Key{1} << 32) + cell.x; }

  std::unordered_map<Key, std::vector<Entry>> _cells;
  std::unordered_map<const T*, Slot> _slots;
};

}  // namespace vt
