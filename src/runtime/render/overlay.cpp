/*
 * Keeps the overlays that are switched on and lists them for painting.
 */
#include "runtime/render/overlay.h"

#include <algorithm>

namespace vt {
namespace {

std::vector<Overlay*> shownOverlays;

}  // namespace

std::vector<std::pair<Overlay*, Overlay::Placement>> Overlay::InPaintingOrder() {
  std::vector<std::pair<Overlay*, Placement>> placed;
  for (Overlay* overlay : shownOverlays) placed.emplace_back(overlay, overlay->OverlayPlacement());
  std::ranges::stable_sort(placed, std::less(), [](const auto& entry) { return entry.second.order; });
  return placed;
}

void Overlay::ShowOverlay(bool shown) {
  // Erasing first keeps each overlay listed once; showing it again makes it the newest among
  // equals.
  std::erase(shownOverlays, this);
  if (shown) shownOverlays.push_back(this);
}

}  // namespace vt
