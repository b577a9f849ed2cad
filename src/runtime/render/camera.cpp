/*
 * Turns a camera's settings and its object's pose into a viewpoint, from which screen rays and
 * projections follow. Enabled cameras enter themselves in the render scene's list, and the main
 * camera is chosen from that list. A camera with a target size draws to a texture of its own
 * instead, made on first request.
 */
#include "runtime/render/camera.h"

#include "runtime/device/screen.h"
#include "runtime/render/render_scene.h"
#include "runtime/scene/scene.h"

namespace vt {

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field<&Camera::fieldOfView>("fieldOfView").Field<&Camera::orthographic>("orthographic");
  schema.Field<&Camera::orthographicSize>("orthographicSize");
  schema.Field<&Camera::nearClip>("nearClip").Field<&Camera::farClip>("farClip");
  schema.Field<&Camera::cullingMask>("cullingMask").Field<&Camera::depth>("depth");
  schema.Field<&Camera::background>("background").Field<&Camera::vignette>("vignette");
  schema.Field<&Camera::studio>("studio").Field<&Camera::targetSize>("targetSize");
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : RenderScene::Get()._cameras) {
    // Equal depths pass the test too, so the camera enabled last wins.
    if (!camera->DrawsToPicture() && (!main || camera->depth >= main->depth)) main = camera;
  }
  return main;
}

void Camera::OnEnable() { RenderScene::Get()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderScene::Get()._cameras, this); }

TextureRegion Camera::Picture() const {
  if (!DrawsToPicture()) return {};
  const glm::ivec2 size(targetSize);
  // The texture is replaced when the size changes, which ends the old one; a region handed out
  // earlier must not be kept past that.
  if (!_picture || _picture->Width() != size.x || _picture->Height() != size.y) {
    _picture = std::make_unique<Texture>(size.x, size.y, Texture::Format::Target);
  }
  return {_picture.get()};
}

Viewpoint Camera::View() const { return View(DrawsToPicture() ? targetSize : Vec2(Screen::Get().size)); }

Viewpoint Camera::View(Vec2 pixels) const {
  // In perspective this is the half height at distance 1: 52 degrees gives tan(26°), about 0.49.
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView / 2));
  return {object().position(), object().rotation(), {orthographic, halfHeight, nearClip, farClip}, pixels};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  // The ray starts on the near plane, not at the camera, and running through two depths of one
  // pixel suits both projections.
  const Viewpoint view = View();
  const Vec3 origin = view.ToWorld(pixel, nearClip);
  return {origin, glm::normalize(view.ToWorld(pixel, farClip) - origin)};
}

}  // namespace vt
