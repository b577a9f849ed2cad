/*
 * Visual helpers that need little or nothing from the game itself. Some work every frame, such as
 * the rotation and the colour swing; others set a sprite once at creation or act only when called.
 */
#include "game/world/behaviours/decorations.h"

#include "runtime/animation/clip_player.h"
#include "runtime/input/input.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"

namespace vt {

void AutoRotateObject::Describe(Schema<AutoRotateObject>& schema) {
  schema.Field<&AutoRotateObject::offset>("offset").Field<&AutoRotateObject::relative>("relative");
}

void AutoRotateObject::OnFrame() {
  // `offset` is a turn per second, scaled to the frame so that the speed does not depend on the
  // frame rate.
  const Quat turn = FromEuler(offset * Time::Delta());
  // The order of the product matters: with the turn on the right the object spins about its own
  // axes, with it on the left about those of the world. Normalising keeps rounding errors from
  // building up over many frames.
  if (relative == Space::Self)
    object().SetLocalRotation(glm::normalize(object().localRotation() * turn));
  else
    object().SetRotation(glm::normalize(turn * object().rotation()));
}

void PingPongColor::Describe(Schema<PingPongColor>& schema) {
  schema.Field<&PingPongColor::objectType>("objectType").Field<&PingPongColor::frequency>("frequency");
  schema.Field<&PingPongColor::startColor>("startColor").Field<&PingPongColor::targetColor>("targetColor");
}

void PingPongColor::OnFrame() {
  // The colour comes from the clock alone, so no phase is stored. At a frequency of 0.5 it reaches
  // `targetColor` after 2 seconds and is back at `startColor` after 4.
  Target() = Lerp(startColor, targetColor, PingPong(frequency * static_cast<float>(Time::RealNow()), 1));
}

void PingPongColor::OnCreate() {
  // Only the reference that Target will read for this type is filled, so a new type needs a case
  // in both switches.
  switch (objectType) {
    case ObjectType::Text: text = Get<Text>(); break;
    case ObjectType::Image: image = Get<Image>(); break;
    case ObjectType::Outline:
      text = Get<Text>();
      // An outline belongs to the text if there is one, otherwise to the image; Target makes the
      // same choice.
      if (!text) image = Get<Image>();
      break;
    case ObjectType::Projector: projector = Get<SpriteView>(); break;
    case ObjectType::Shader: material = Get<MeshView>(); break;
  }
}

Color& PingPongColor::Target() const {
  switch (objectType) {
    case ObjectType::Text: return text->color;
    case ObjectType::Image: return image->color;
    case ObjectType::Outline: return text ? text->outlineColor : image->borderColor;
    case ObjectType::Projector: return projector->color;
    // Leaves the switch for the return below, which gives the function a result on every path.
    case ObjectType::Shader: break;
  }
  return material->color;
}

void MouseFollower::Describe(Schema<MouseFollower>& schema) {
  schema.Field<&MouseFollower::offset>("offset").Method<&MouseFollower::UpdatePosition>("UpdatePosition");
}

// Moves only when called; nothing here follows the mouse frame by frame.
void MouseFollower::UpdatePosition() { Get<Rect>()->SetScreenPosition(Input::MousePosition() + offset); }

void CursorForMovie::OnFrame() {
  if (Input::Pressed(MouseButton::Left)) Get<ClipPlayer>()->Play();
}

void GameLogo::Describe(Schema<GameLogo>& schema) {
  schema.Field<&GameLogo::logoImage>("logoImage").Field<&GameLogo::veltraneLogo>("veltraneLogo");
  schema.Field<&GameLogo::orvennaLogo>("orvennaLogo");
}

void GameLogo::OnCreate() { logoImage->sprite = veltraneLogo; }

void RuntimePlatformBehaviour::Describe(Schema<RuntimePlatformBehaviour>& schema) {
  schema.Field<&RuntimePlatformBehaviour::image>("image");
  schema.Field<&RuntimePlatformBehaviour::androidImage>("androidImage")
      .Field<&RuntimePlatformBehaviour::iOSImage>("iOSImage");
}

void RuntimePlatformBehaviour::OnCreate() { image->sprite = androidImage; }

}  // namespace vt
