#pragma once

#include "game/interface/hud/notification_informer.h"
#include "game/interface/hud_test.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/achievements_bd.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/door.h"
#include "game/world/interact/laser_door.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/core/lists.h"
#include "runtime/render/camera.h"

namespace vt {

/// Stands in for a floor's script, and writes down the beats that it is sent.
class StoryLog : public Component {
public:
  static void Describe(Schema<StoryLog>& schema) {
    schema.Method<&StoryLog::Beat>("Beat").Method<&StoryLog::CallOpen>("CallOpen");
  }

  void Beat(const std::string& argument) { heard += fmt::format("Beat({})", argument); }
  void CallOpen() { heard += "CallOpen"; }

  std::string heard;
};

/// A floor with a door "gate", a laser door "beams", and one object in front of the hero.
class InteractTest : public HudTest {
protected:
  static constexpr Vec3 kAtTheObject{0, 0, 9};

  InteractTest() { Register<StoryLog>(); }

  /// Starts the floor anew. `others` are further children of "INTERACT".
  template <class T>
  T& Approach(std::string_view name, std::string_view fields = {}, std::string_view others = {}) {
    level = StartFloor(fmt::format(R"(<StoryLog/>
      <Edit path="ENVIRONMENT">
        <Object name="Gate" use="Environment/Door/SlidingDoor" pos="-8 0 14" Door.ident="gate"/>
        <Object name="Beams" use="Environment/Door/LaserDoor" pos="8 0 14" LaserDoor.ident="beams"/>
      </Edit>
      <Edit path="INTERACT"><Object name="It" use="Other/{}" pos="0 0 10" rot="0 180 0" {}/>{}</Edit>)",
                                   name, fields, others));
    StepUp();
    return level->At<T>("INTERACT/It");
  }

  void StepUp() { MoveTo(kAtTheObject); }
  void StepAway() { MoveTo(Vec3(0)); }
  void MoveTo(Vec3 place) {
    PlayerMovementController::Instance()->TeleportAt(place);
    Pass(0.1f);
  }
  /// Presses the interact key, and lets the camera arrive.
  void Use() {
    Press(Key::E);
    Pass(0.7f);
  }
  /// Taps, one after another, parts of the object.
  void TapAll(std::string_view under, std::string_view names) {
    for (const std::string_view name : Words(names)) Tap(level->At("INTERACT/It").At(under).At(name));
  }

  bool InCloseUp() const { return Camera::Main()->object().IsWithin(*level); }
  bool GateIsOpen() const { return level->At<Door>("ENVIRONMENT/Gate").DoorIsOpened(); }
  const std::string& Heard() const { return level->Get<StoryLog>()->heard; }
  static bool HeroIsLocked() { return PlayerMovementController::Instance()->lockMovement; }
  static bool ButtonIsOffered() { return static_cast<bool>(Hud().currInteractObj()); }
  static int Progress(std::string_view achievement) {
    return FindBy(AchievementsBD::Instance()->achievements, &Achievement::ident, achievement)->currProgress;
  }
  /// The newest notice on the screen; empty when there is none.
  static std::string Notice() {
    const Object& notices = NotificationInformer::Instance()->object();
    return notices.childCount() > 0 ? notices.Child(notices.childCount() - 1).GetInChildren<Text>()->text
                                    : "";
  }

  Ref<Object> level;
};

}  // namespace vt
