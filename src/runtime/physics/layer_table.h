#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

/// A set of layers, one bit for each.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

/// What each layer is called, which layers meet, and what they mean to navigation: content/layers.xml.
struct LayerTable {
  static const LayerTable& Get();

  /// The number of the layer with this name; throws when there is none.
  int Find(std::string_view name) const;

  std::array<std::string, kLayerCount> names;
  std::array<LayerMask, kLayerCount> meets{};  ///< Symmetric: whom each layer notices and bounces off.
  LayerMask swept = 0;                         ///< Fast movers, which also meet what lay along their way.
  LayerMask ground = 0;                        ///< Solid colliders on these layers are walked on,
  LayerMask blocking = 0;                      ///< and on these they are walked around.
};

}  // namespace vt
