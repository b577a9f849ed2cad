#pragma once

#include "runtime/core/color.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

// Components that only change how their object looks.
namespace vt {

class Image;
class MeshView;
class SpriteView;
class Text;

/// Spins its object.
class AutoRotateObject : public Component {
public:
  enum class Space { Self, World };

  static void Describe(Schema<AutoRotateObject>& schema);

  Vec3 offset{0};  ///< Degrees a second about each axis.
  Space relative = Space::Self;

private:
  void OnFrame() override;
};

/// Pulses a colour of its object, in real time.
class PingPongColor : public Component {
public:
  enum class ObjectType { Text, Image, Outline, Projector, Shader };

  static void Describe(Schema<PingPongColor>& schema);

  ObjectType objectType = ObjectType::Outline;
  float frequency = 1.5f;
  Color startColor;
  Color targetColor;

private:
  void OnCreate() override;
  void OnFrame() override;
  Color& Target() const;

  // The one of its type is taken when it is made; an outline is a text's or else an image's.
  Ref<Text> text;
  Ref<Image> image;
  Ref<SpriteView> projector;
  Ref<MeshView> material;
};

/// Keeps an element of the interface at the mouse.
class MouseFollower : public Component {
public:
  static void Describe(Schema<MouseFollower>& schema);

  void UpdatePosition();

  Vec2 offset{0};

private:
  void OnFrame() override { UpdatePosition(); }
};

/// Plays its object's clip at every click, which makes a drawn cursor readable in a recording.
class CursorForMovie : public Component {
private:
  void OnFrame() override;
};

/// Shows the game's logo in an image.
class GameLogo : public Component {
public:
  static void Describe(Schema<GameLogo>& schema);

  Ref<Image> logoImage;
  Sprite veltraneLogo;
  Sprite orvennaLogo;  ///< Carried beside ours; only ours is shown.

private:
  void OnCreate() override;
};

/// Shows the picture of the platform's store in an image.
class RuntimePlatformBehaviour : public Component {
public:
  static void Describe(Schema<RuntimePlatformBehaviour>& schema);

  Ref<Image> image;
  Sprite androidImage;
  Sprite iOSImage;  ///< Carried; this build is never the other platform.

private:
  void OnCreate() override;
};

}  // namespace vt
