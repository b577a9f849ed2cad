#pragma once

#include "runtime/core/color.h"
#include "runtime/render/sprite.h"
#include "runtime/render/visual.h"

namespace vt {

/// A flat picture in the world: a decal, a blob shadow, a floating marker or a mark on the map.
class SpriteView : public Visual {
public:
  enum class Facing {
    Up,       ///< Lies on the object's x and z, the top of the picture towards +z.
    Forward,  ///< Stands on its x and y, and reads the right way round when looking along +z.
    Camera,
  };

  static void Describe(Schema<SpriteView>& schema);

  Vec2 size() const { return _size; }
  void SetSize(Vec2 size);

  Reach WorldReach() const override { return ToWorld(Vec3(0), glm::length(_size) / 2); }
  void Submit(DrawQueue& queue) const override;

  Sprite sprite;  ///< Without one it is a plain rectangle.
  Color color;
  Facing facing = Facing::Up;
  bool soft = false;  ///< Without a sprite: a blob that fades to its rim.
  bool additive = false;
  bool lit = false;  ///< Takes the room's light, as paint does.
  int order = 0;     ///< Higher orders cover lower ones.

private:
  Vec2 _size{1};
};

}  // namespace vt
