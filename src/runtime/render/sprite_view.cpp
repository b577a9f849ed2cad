/*
 * Turns a flat picture into one quad for the draw queue. Its half sides are taken from the
 * object's world matrix, so the object's scale stretches the picture.
 */
#include "runtime/render/sprite_view.h"

#include "runtime/render/draw_queue.h"
#include "runtime/scene/scene.h"

namespace vt {

void SpriteView::Describe(Schema<SpriteView>& schema) {
  schema.Field<&SpriteView::sprite>("sprite").Property<&SpriteView::size, &SpriteView::SetSize>("size");
  schema.Field<&SpriteView::color>("color").Field<&SpriteView::facing>("facing").Field<&SpriteView::soft>(
      "soft");
  schema.Field<&SpriteView::additive>("additive")
      .Field<&SpriteView::lit>("lit")
      .Field<&SpriteView::order>("order");
}

void SpriteView::SetSize(Vec2 size) {
  _size = size;
  // The size decides the radius of the reach, so a new size calls for filing the picture anew.
  ReachChanged();
}

void SpriteView::Submit(DrawQueue& queue) const {
  if (color.a <= 0) return;
  const Mat4& world = object().worldMatrix();
  const Vec3 center = world[3];
  Vec3 right = Vec3(world[0]) * _size.x / 2.0f;
  // Column 2 is the object's z axis and column 1 its y; unscaled, a size of 2 gives a half side of
  // 1.
  Vec3 up = Vec3(world[facing == Facing::Up ? 2 : 1]) * _size.y / 2.0f;
  if (facing == Facing::Camera) {
    // Just the length is kept: the object's scale still counts, its rotation no longer does.
    right = queue.viewpoint.Right() * Length(right);
    up = queue.viewpoint.Up() * Length(up);
  }
  queue.quads.push_back(
      {.corners = {center - right - up, center + right - up, center + right + up, center - right + up},
       .color = color,
       .region = queue.Picture(sprite, center, 2 * std::max(Length(right), Length(up))),
       .soft = soft,
       .additive = additive,
       .lit = lit,
       .grounded = facing == Facing::Up,
       .order = order});
}

}  // namespace vt
