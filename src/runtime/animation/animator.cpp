/*
 * Plays the states of a controller on a base and an upper layer and shows them as one pose. A
 * trigger enters its state at once, on the layer that the state names. Each frame `Advance` first
 * lets free layers fall back to a resting state, then moves both on and shows the result. The
 * parameters serve both the conditions of resting states and the blend points. Once both layers
 * have settled the work is skipped, until `Enter` clears the flag.
 */
#include "runtime/animation/animator.h"

#include <algorithm>

#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr auto kBase = Controller::Layer::Base;
constexpr auto kUpper = Controller::Layer::Upper;
constexpr float kFadeOut = 0.15f;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Base<Animated>().Field<&Animator::controller>("controller");
  schema.Field<&Animator::rewindWhenHidden>("rewindWhenHidden");
  schema.Carry<&Animator::_own>().Children<&Animator::ReadChild>();
  schema.Method<&Animator::SetTrigger>("SetTrigger").Method<&Animator::SetController>("SetController");
  schema.Method<&Animator::SetFloat>("SetFloat").Method<&Animator::SetBool>("SetBool");
  schema.Method<&Animator::GetFloat>("GetFloat").Method<&Animator::StateName>("StateName");
}

// Copies share the controller, so it is replaced and never changed.
void Animator::ReadChild(const XmlElement& element) {
  Controller own = _own ? *_own : Controller{};
  own.ReadChild(element);
  _own = std::make_shared<Controller>(std::move(own));
}

void Animator::OnRead() {
  if (!_own) return;
  Controller own = *_own;
  own.extends = controller;
  own.Finish();
  _own = std::make_shared<Controller>(std::move(own));
}

const Controller& Animator::Current() const {
  // The object's own controller counts only while it extends the one now set. After a switch to
  // another the shared one is used, and switching back brings the own one into use again.
  const Controller& current = _own && _own->extends == controller ? *_own : *controller;
  if (current.partial) Fail("the controller \"{}\" can only be extended", current.name);
  return current;
}

void Animator::SetTrigger(std::string_view name) {
  if (name.empty()) return;
  const State* state = Current().Find(name);
  if (!state) Fail("\"{}\" has no trigger \"{}\"", object().name, name);
  Enter(state->layer, state);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = _parameters.find(name); found != _parameters.end())
    found->second = value;
  else
    _parameters.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  // A parameter that has not been set reads as 0.
  return found != _parameters.end() ? found->second : 0;
}

void Animator::SetController(Asset<Controller> next) {
  if (!next) Fail("\"{}\" needs a controller", object().name);
  // `exchange` returns the old controller, so setting the same one again leaves the playing states
  // alone.
  if (std::exchange(controller, next) == next) return;
  Enter(kUpper, nullptr);
  // A state of the same name takes over through `Replace`, without a new `Enter`. If there is none
  // the base layer is emptied, and `Rest` looks for a resting state at the next advance.
  if (const State* namesake = Current().Find(StateName())) {
    Bind(*namesake);
    _base.Replace(*namesake);
  } else {
    Enter(kBase, nullptr);
  }
}

std::string Animator::StateName(Controller::Layer layer) const {
  const State* state = (layer == kBase ? _base : _upper).state();
  return state ? state->name : std::string();
}

std::vector<const Clip*> Animator::Clips() const {
  std::vector<const Clip*> clips;
  for (const State& state : Current().states()) {
    for (const Controller::Motion& motion : state.motions) clips.push_back(motion.clip);
  }
  return clips;
}

void Animator::OnDisable() {
  // Disabling the component alone keeps its states; they are dropped when the object itself is no
  // longer active in the scene.
  if (rewindWhenHidden && !object().activeInScene()) _base = _upper = {};
}

const Animator::State* Animator::RestingState(Controller::Layer layer) const {
  const auto holds = [this](std::string_view condition) {
    return condition.starts_with('!') ? !GetBool(condition.substr(1)) : GetBool(condition);
  };
  for (const State& state : Current().states()) {
    // The first match wins, and a state without conditions always matches, so the more demanding
    // states must come earlier in the controller.
    if (state.resting && state.layer == layer && std::ranges::all_of(state.when, holds)) return &state;
  }
  return nullptr;
}

Vec2 Animator::BlendPoint(const State* state) const {
  if (!state || state->blend.empty()) return Vec2(0);
  // With a single blend parameter, front and back are the same one, and both coordinates get its
  // value.
  return {GetFloat(state->blend.front()), GetFloat(state->blend.back())};
}

void Animator::Bind(const State& state) {
  for (const Controller::Motion& motion : state.motions) _pose.Bind(*motion.clip, object());
}

void Animator::Enter(Controller::Layer layer, const State* state) {
  if (state) Bind(*state);
  const bool nothingShownYet = _base.mixes().empty() && _upper.mixes().empty();
  // The first state shown appears at once, as there is nothing to fade from. Later ones use their
  // own fade, and emptying a layer uses `kFadeOut`.
  LayerAt(layer).Enter(state, BlendPoint(state), nothingShownYet ? 0 : state ? state->fade : kFadeOut);
  _settled = false;
}

void Animator::Rest(Controller::Layer layer) {
  const State* current = LayerAt(layer).state();
  const bool silenced = layer == kUpper && _base.state() && _base.state()->wholeBody;
  // A state that is not a resting one keeps its layer until it finishes, or for as long as it is
  // marked `hold`. A whole-body base state overrides this and clears the upper layer.
  const bool busy = current && !current->resting && (current->hold || !LayerAt(layer).finished());
  if (busy && !silenced) return;

  const State* resting = silenced ? nullptr : RestingState(layer);
  // The upper layer may be left empty, but the base layer keeps its last state when no resting
  // state fits.
  if (resting != current && (resting || layer == kUpper)) Enter(layer, resting);
}

void Animator::Advance(float seconds, Events& passed) {
  // The base layer goes first, because the upper one is silenced according to the state that the
  // base has now.
  Rest(kBase);
  Rest(kUpper);
  if (_settled) return;

  _base.Advance(seconds, BlendPoint(_base.state()), _pose, passed);
  _upper.Advance(seconds, BlendPoint(_upper.state()), _pose, passed);
  _settled = _base.settled() && _upper.settled();
  _pose.Show(_base.mixes(), _upper.mixes());
  _base.ShowFields(_pose);
  _upper.ShowFields(_pose);
}

}  // namespace vt
