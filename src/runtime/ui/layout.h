#pragma once

#include <span>
#include <vector>

#include "runtime/ui/slot.h"

namespace vt {

/// Places its object's active children in order, and tells a rectangle that fits its content how large to be.
class Layout : public Component {
public:
  /// How far an item may paint beyond its room. Items further than this outside a mask are skipped whole.
  static constexpr float kOverhang = 64;

  static void Describe(Schema<Layout>& schema);

  float FittingWidth() const;
  float FittingHeight(float width) const;
  /// Places those of the slots that are not floating.
  void Arrange(std::span<Slot> slots, const Area& area) const;

  Insets padding;
  float gap = 0;
  Anchor align = Anchor::TopLeft;  ///< Where the children gather when there is room to spare.

protected:
  using Items = std::span<Slot* const>;

  virtual float ItemsWidth(Items items) const = 0;
  virtual float ItemsHeight(Items items, float width) const = 0;
  virtual void PlaceItems(Items items, const Area& area) const = 0;

  /// The gaps between so many items.
  float Gaps(std::size_t count) const { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }
  /// The length of each item in a line: what it wants, or its share of the rest when it grows.
  std::vector<float> Share(Items items, std::vector<float> wanted, float available, int axis) const;

private:
  std::vector<Slot> Children() const;
};

/// Children side by side from the left.
class Row : public Layout {
private:
  float ItemsWidth(Items items) const override;
  float ItemsHeight(Items items, float width) const override;
  void PlaceItems(Items items, const Area& area) const override;
  std::vector<float> Widths(Items items, float available) const;
};

/// Children one below the other from the top.
class Column : public Layout {
private:
  float ItemsWidth(Items items) const override;
  float ItemsHeight(Items items, float width) const override;
  void PlaceItems(Items items, const Area& area) const override;
};

/// Children in equal cells, line by line from the top left.
class Grid : public Layout {
public:
  static void Describe(Schema<Grid>& schema);

  Vec2 cell{100};   ///< A zero width shares the width between the columns.
  int columns = 0;  ///< Zero: as many as fit.

private:
  float ItemsWidth(Items items) const override;
  float ItemsHeight(Items items, float width) const override;
  void PlaceItems(Items items, const Area& area) const override;
  std::size_t ColumnsWithin(float width) const;
};

}  // namespace vt
