/*
 * Measures and places the children of an object in a row, a column or a grid. The fitting methods
 * ask how much room the items want, padding included, and Arrange hands out the room there is.
 * Both drop floating slots first, then leave the axis rules to the derived class. Row and Column
 * use Share to divide spare room among growing items. Since y points up, lines and columns are
 * filled from the top by stepping down.
 */
#include "runtime/ui/layout.h"

#include <algorithm>
#include <numeric>

#include "runtime/scene/schema.h"

namespace vt {
namespace {

/// Lets a grid that is exactly as wide as its columns keep them all despite rounding.
constexpr float kFitTolerance = 0.01f;

// The pointers lead into the caller's slots, which must stay alive and unmoved while the items are
// in use.
std::vector<Slot*> InFlow(std::span<Slot> slots) {
  std::vector<Slot*> items;
  items.reserve(slots.size());
  for (Slot& slot : slots) {
    if (!slot.Shape().floating) items.push_back(&slot);
  }
  return items;
}

/// An item's share of the spare room; a size of its own on that axis holds.
float Growth(const Slot& item, int axis) { return item.Shape().size[axis] == 0 ? item.Shape().grow : 0; }

/// The room below which an item is not squeezed.
float Least(const Slot& item, int axis) {
  const Rect& rect = item.Shape();
  // Margins count towards an item's length here, so a minimum of 40 with margins of 5 on both
  // sides gives 50.
  return std::max(rect.size[axis], rect.minSize[axis]) + rect.margin.Total()[axis];
}

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

/// Where across a line an item lies: by its own anchor when that is a point, else as the layout aligns.
float Across(const Slot& item, Anchor align, int axis) {
  const Rect& rect = item.Shape();
  return rect.anchorMin[axis] == rect.anchorMax[axis] ? rect.anchorMin[axis] : AnchorPoint(align)[axis];
}

}  // namespace

void Layout::Describe(Schema<Layout>& schema) {
  schema.Field<&Layout::padding>("padding").Field<&Layout::gap>("gap").Field<&Layout::align>("align");
}

std::vector<Slot> Layout::Children() const {
  std::vector<Slot> slots;
  slots.reserve(object().childCount());
  for (const Object& child : object().children()) {
    if (child.active()) slots.emplace_back(child);
  }
  return slots;
}

float Layout::FittingWidth() const {
  std::vector<Slot> slots = Children();
  return ItemsWidth(InFlow(slots)) + padding.Total().x;
}

float Layout::FittingHeight(float width) const {
  std::vector<Slot> slots = Children();
  return ItemsHeight(InFlow(slots), width - padding.Total().x) + padding.Total().y;
}

void Layout::Arrange(std::span<Slot> slots, const Area& area) const {
  PlaceItems(InFlow(slots), padding.Inside(area));
}

std::vector<float> Layout::Share(Items items, std::vector<float> wanted, float available, int axis) const {
  float shares = 0;
  float rest = available - Gaps(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    shares += Growth(*items[i], axis);
    // Growing items start from their least size, whatever was passed in for them, and the rest is
    // added on top by share. With 200 available, 20 of gaps, a fixed 60 and two items of least
    // size 0 growing by 1 and 2, the rest of 120 splits into 40 and 80.
    if (Growth(*items[i], axis) > 0) wanted[i] = Least(*items[i], axis);
    rest -= wanted[i];
  }
  if (shares <= 0 || rest <= 0) return wanted;
  for (std::size_t i = 0; i < items.size(); ++i) wanted[i] += rest * Growth(*items[i], axis) / shares;
  return wanted;
}

std::vector<float> Row::Widths(Items items, float available) const {
  std::vector<float> wanted;
  for (const Slot* item : items) wanted.push_back(Growth(*item, 0) > 0 ? 0 : item->WantedWidth());
  std::vector<float> widths = Share(items, std::move(wanted), available, 0);

  // Labels are longer in some languages: rather than overflow, what is sized by its content gives way.
  const float excess = Sum(widths) + Gaps(items.size()) - available;
  if (excess <= 0) return widths;
  const auto slack = [&](std::size_t i) { return std::max(0.0f, widths[i] - Least(*items[i], 0)); };
  float totalSlack = 0;
  for (std::size_t i = 0; i < items.size(); ++i) totalSlack += slack(i);
  if (totalSlack <= 0) return widths;
  // Items give way in proportion to their slack: widths of 90 and 50 with least sizes of 30 have
  // slacks of 60 and 20, so an excess of 40 halves both and leaves 60 and 40. The cap of 1 keeps
  // items at their least size, even if the row then overflows. The total must be summed before any
  // width changes.
  for (std::size_t i = 0; i < items.size(); ++i) widths[i] -= slack(i) * std::min(1.0f, excess / totalSlack);
  return widths;
}

float Row::ItemsWidth(Items items) const {
  float width = Gaps(items.size());
  for (const Slot* item : items) width += item->WantedWidth();
  return width;
}

float Row::ItemsHeight(Items items, float width) const {
  // Widths are settled first, because an item's height may depend on the width it gets.
  const std::vector<float> widths = Widths(items, width);
  float height = 0;
  for (std::size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i]->WantedHeight(widths[i]));
  return height;
}

void Row::PlaceItems(Items items, const Area& area) const {
  const Vec2 room = area.Size();
  const std::vector<float> widths = Widths(items, room.x);
  // The room left over goes before the first item by the alignment: none at 0, half at 0.5, all at
  // 1.
  float x = area.min.x + (room.x - Sum(widths) - Gaps(items.size())) * AnchorPoint(align).x;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float height = items[i]->HeightWithin(room.y, widths[i]);
    const float y = area.min.y + (room.y - height) * Across(*items[i], align, 1);
    items[i]->Occupy({{x, y}, {x + widths[i], y + height}});
    x += widths[i] + gap;
  }
}

float Column::ItemsWidth(Items items) const {
  float width = 0;
  for (const Slot* item : items) width = std::max(width, item->WantedWidth());
  return width;
}

float Column::ItemsHeight(Items items, float width) const {
  float height = Gaps(items.size());
  for (const Slot* item : items) height += item->WantedHeight(item->WidthWithin(width));
  return height;
}

void Column::PlaceItems(Items items, const Area& area) const {
  const Vec2 room = area.Size();
  std::vector<float> heights;
  heights.reserve(items.size());
  for (const Slot* item : items) {
    // Zero is a placeholder for growing items; Share replaces it with their least size.
    heights.push_back(Growth(*item, 1) > 0 ? 0 : item->WantedHeight(item->WidthWithin(room.x)));
  }
  heights = Share(items, std::move(heights), room.y, 1);
  // Starts at the top edge when aligned to the top, where the anchor is 1, and lower by the spare
  // room otherwise.
  float y = area.max.y - (room.y - Sum(heights) - Gaps(items.size())) * (1 - AnchorPoint(align).y);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float width = items[i]->WidthWithin(room.x);
    const float x = area.min.x + (room.x - width) * Across(*items[i], align, 0);
    items[i]->Occupy({{x, y - heights[i]}, {x + width, y}});
    y -= heights[i] + gap;
  }
}

void Grid::Describe(Schema<Grid>& schema) {
  schema.Base<Layout>().Field<&Grid::cell>("cell").Field<&Grid::columns>("columns");
}

std::size_t Grid::ColumnsWithin(float width) const {
  if (columns > 0) return columns;
  // Without a cell width there is one column unless a count is set, and PlaceItems stretches the
  // cells to the room.
  if (cell.x <= 0) return 1;
  // Adding one gap to the width makes columns and gaps equal in number: 320 with cells of 100 and
  // a gap of 10 gives 330 / 110, so 3. The minimum of 1 keeps ItemsHeight from dividing by zero.
  return static_cast<std::size_t>(std::max(1.0f, (width + gap + kFitTolerance) / (cell.x + gap)));
}

float Grid::ItemsWidth(Items items) const {
  // With no fixed count, the grid asks for the width of all its items on one line.
  const std::size_t count = columns > 0 ? columns : items.size();
  return cell.x * static_cast<float>(count) + Gaps(count);
}

float Grid::ItemsHeight(Items items, float width) const {
  const std::size_t perLine = ColumnsWithin(width);
  // Rounds up: 7 items at 3 a line make (7 + 2) / 3 = 3 lines.
  const std::size_t lines = (items.size() + perLine - 1) / perLine;
  return cell.y * static_cast<float>(lines) + Gaps(lines);
}

void Grid::PlaceItems(Items items, const Area& area) const {
  const Vec2 room = area.Size();
  const std::size_t perLine = ColumnsWithin(room.x);
  const Vec2 size{cell.x > 0 ? cell.x : (room.x - Gaps(perLine)) / static_cast<float>(perLine), cell.y};
  // Fewer items than columns make a narrower block, so that two items of a possible three are
  // still centred.
  const std::size_t used = std::min(perLine, items.size());
  const Vec2 block{size.x * static_cast<float>(used) + Gaps(used), ItemsHeight(items, room.x)};
  // The lower left corner of the top left cell: the aligned block's own corner, raised by the
  // lines below the first.
  const Vec2 first = area.min + (room - block) * AnchorPoint(align) + Vec2(0, block.y - size.y);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Vec2 corner = first + Vec2(i % perLine, i / perLine) * (size + gap) * Vec2(1, -1);
    items[i]->Occupy({corner, corner + size});
  }
}

}  // namespace vt
