#pragma once

#include <map>

#include "runtime/animation/animated.h"
#include "runtime/animation/animator_layer.h"

namespace vt {

/// Plays a controller's states, chosen by triggers and parameters, on a base layer and an upper one.
///
/// Transforms are blended, and go back to how they were authored where no clip drives them.
class Animator : public Animated {
public:
  static void Describe(Schema<Animator>& schema);

  /// Enters the state of that name from its beginning, hidden or not. Throws when there is none; an empty
  /// name does nothing.
  void SetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  /// A parameter that was never set is 0.
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  /// Keeps the parameters and the base layer's state; what the upper layer was doing is dropped.
  void SetController(Asset<Controller> next);

  /// The name of a layer's state; empty when it has none.
  std::string StateName(Controller::Layer layer = Controller::Layer::Base) const;

  std::vector<const Clip*> Clips() const override;

  Asset<Controller> controller;  ///< States and clips written inside the component extend it.
  /// A window starts afresh each time it is shown; a figure keeps its pose.
  bool rewindWhenHidden = true;

private:
  using State = Controller::State;

  void OnRead() override;
  void OnDisable() override;
  void Advance(float seconds, Events& passed) override;

  void ReadChild(const XmlElement& element);
  const Controller& Current() const;
  AnimatorLayer& LayerAt(Controller::Layer layer) {
    return layer == Controller::Layer::Base ? _base : _upper;
  }
  const State* RestingState(Controller::Layer layer) const;
  Vec2 BlendPoint(const State* state) const;
  void Bind(const State& state);
  void Enter(Controller::Layer layer, const State* state);
  void Rest(Controller::Layer layer);

  std::shared_ptr<const Controller> _own;
  std::map<std::string, float, std::less<>> _parameters;
  AnimatorLayer _base;
  AnimatorLayer _upper;
  bool _settled = false;
};

}  // namespace vt
