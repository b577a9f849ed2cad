/*
 * Moves two kinds of decorative machine. `Mechanism` plays a clip, after an optional delay, and
 * can be reset to a fixed rest position; `Mechanism2` uses no clip and turns seven separately
 * referenced parts each frame.
 */
#include "game/world/props/mechanism.h"

#include "runtime/animation/clip_player.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kStartDelay = 1;
constexpr Vec3 kRestPosition{0, 1.7f, 0};

}  // namespace

void Mechanism::Describe(Schema<Mechanism>& schema) {
  schema.Field<&Mechanism::startDelay>("startDelay").Method<&Mechanism::Refresh>("Refresh");
}

void Mechanism::Refresh() {
  Get<ClipPlayer>()->Stop();
  // With a start delay the part waits here for a second before the clip plays again.
  object().Child(0).SetLocalPosition(kRestPosition);
  Run();
}

Routine Mechanism::Run() {
  if (startDelay) co_await Seconds(kStartDelay);
  Get<ClipPlayer>()->Play();
}

void Mechanism2::Describe(Schema<Mechanism2>& schema) {
  using Self = Mechanism2;
  schema.Field<&Self::speed1>("speed1").Field<&Self::el1>("el1");
  schema.Field<&Self::speed2>("speed2").Field<&Self::el2>("el2");
  schema.Field<&Self::speed3>("speed3").Field<&Self::el3>("el3");
  schema.Field<&Self::speed4>("speed4").Field<&Self::el4>("el4");
  schema.Field<&Self::speed5>("speed5").Field<&Self::el5>("el5");
  schema.Field<&Self::speed6>("speed6").Field<&Self::el6>("el6");
  schema.Field<&Self::speed7>("speed7").Field<&Self::el7>("el7");
}

void Mechanism2::OnFrame() {
  const std::pair<Ref<Object>, float> parts[] = {{el1, speed1}, {el2, speed2}, {el3, speed3}, {el4, speed4},
                                                 {el5, speed5}, {el6, speed6}, {el7, speed7}};
  // The turn is multiplied on the right, so it is about the part's own y axis. Even a part with
  // speed 0 is written, so all seven references must be set.
  for (const auto& [part, speed] : parts)
    part->SetLocalRotation(glm::normalize(part->localRotation() * FromEuler({0, speed * Time::Delta(), 0})));
}

}  // namespace vt
