#pragma once

#include <memory>

#include "runtime/core/color.h"
#include "runtime/render/texture.h"
#include "runtime/render/viewpoint.h"
#include "runtime/scene/component.h"

namespace vt {

/// A half-line; `direction` has unit length.
struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// Looks along its object's forward axis, for the screen or for a picture that the interface shows.
class Camera : public Component {
public:
  static void Describe(Schema<Camera>& schema);

  /// The one that the screen shows: the running camera of highest depth, the latest among equals. May be
  /// null.
  static Camera* Main();

  bool DrawsToPicture() const { return targetSize.x >= 1 && targetSize.y >= 1; }
  /// What it last drew, when it has a `targetSize`.
  TextureRegion Picture() const;

  /// Screen points are pixels from the bottom left of the screen, or of the picture.
  Ray ScreenRay(Vec2 pixel) const;
  /// In z, how far ahead of the camera the point is.
  Vec3 WorldToScreen(Vec3 point) const { return View().ToScreen(point); }
  Viewpoint View() const;
  Viewpoint View(Vec2 pixels) const;

  float fieldOfView = 52;  ///< Vertical.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height, in metres.
  float nearClip = 0.3f;
  float farClip = 60;
  std::uint32_t cullingMask = ~0u;  ///< One bit for each layer that it sees.
  int depth = 0;
  Color background{0.01f, 0.02f, 0.03f};
  float vignette = 0.5f;  ///< How much darker the corners are.
  bool studio = false;    ///< Even light from the camera's side in place of the scene's, and no vignette.
  Vec2 targetSize{0};

private:
  void OnEnable() override;
  void OnDisable() override;

  mutable std::unique_ptr<Texture> _picture;
};

}  // namespace vt
