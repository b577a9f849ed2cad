#include "runtime/animation/animated.h"

#include "runtime/scene/scene.h"

namespace vt {

/// Advances every running player once a frame.
class AnimationSystem : public SystemOf<AnimationSystem> {
public:
  void Add(Animated& player) {
    if (!std::exchange(player._listed, true)) _players.push_back(player);
  }

  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    // By index: a player that a clip switches on joins the list and is posed in this same frame.
    for (size_t i = 0; i < _players.size(); ++i) {
      Animated* player = _players[i].get();
      if (player && player->running()) player->Guard([&] { Advance(*player); });
    }
    std::erase_if(_players, [](Ref<Animated> player) {
      if (player) player->_listed = player->running();
      return !player || !player->_listed;
    });
  }

private:
  void Advance(Animated& player) {
    const float seconds = player.realTime ? Time::RealDelta() : Time::Delta();
    _passed.clear();
    player.Advance(seconds * std::max(player.speed, 0.0f), _passed);
    for (const ClipEvent* event : _passed) event->Send(player.object());
  }

  std::vector<Ref<Animated>> _players;
  Animated::Events _passed;
};

void Animated::Describe(Schema<Animated>& schema) {
  schema.Field<&Animated::realTime>("realTime").Field<&Animated::speed>("speed");
}

void Animated::OnEnable() { AnimationSystem::Get().Add(*this); }

}  // namespace vt
