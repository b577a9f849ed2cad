/*
 * Builds the list of states that an animator can enter and works out how a state's motions share a
 * blend. ReadChild gathers the states and clips as written. Finish lays them over those of the
 * extended controller, which must be finished by then, gives a state to each clip that no state
 * plays, and points the motions at their clips. A partial controller stops before these last two
 * steps.
 */
#include "runtime/animation/controller.h"

#include <algorithm>
#include <numeric>

namespace vt {
namespace {

using State = Controller::State;

void AddOrReplace(std::vector<State>& states, State state) {
  const auto namesake = std::ranges::find(states, state.name, &State::name);
  // The replaced state's place is kept, which matters where the first fitting state is chosen, as
  // for resting.
  if (namesake != states.end())
    *namesake = std::move(state);
  else
    states.push_back(std::move(state));
}

bool AnyPlays(const std::vector<State>& states, std::string_view clipName) {
  return std::ranges::any_of(states, [&](const State& state) {
    return state.name == clipName ||
           std::ranges::count(state.motions, clipName, &Controller::Motion::clipName);
  });
}

}  // namespace

void Controller::Motion::Describe(Schema<Motion>& schema) {
  schema.Field<&Motion::clipName>("clip").Field<&Motion::at>("at").Field<&Motion::speed>("speed");
}

void State::Describe(Schema<State>& schema) {
  schema.Field<&State::name>("name").Field<&State::layer>("layer").Field<&State::resting>("resting");
  schema.Field<&State::when>("when").Field<&State::blend>("blend").Field<&State::hold>("hold");
  schema.Field<&State::wholeBody>("wholeBody").Field<&State::fade>("fade").Field<&State::motions>("Motion");
}

// A motion's share falls from 1 to 0 on the way from its own point to any other. Along a line that is the
// plain blend between neighbours, and in a plane it needs no triangulation.
void State::Blend(Vec2 point, std::vector<float>& shares) const {
  shares.assign(motions.size(), 1);
  for (size_t i = 0; i < motions.size(); ++i) {
    for (const Motion& other : motions) {
      const Vec2 way = other.at - motions[i].at;
      // Skips the motion itself, and any other at the same point, for which the division would be
      // 0 / 0. Two such motions end up with equal shares.
      if (way == Vec2(0)) continue;
      shares[i] = std::min(shares[i], Clamp01(1 - glm::dot(point - motions[i].at, way) / glm::dot(way, way)));
    }
  }
  // In a plane the shares need not add up to 1: at the centre of a square of four motions each
  // gets 0.5, and dividing by 2 leaves 0.25. The motion nearest to the point has at least 0.5, so
  // the total is never zero.
  const float total = std::reduce(shares.begin(), shares.end());
  for (float& share : shares) share /= total;
}

void Controller::Describe(Schema<Controller>& schema) {
  schema.Field<&Controller::name>("name").Field<&Controller::extends>("extends");
  schema.Field<&Controller::partial>("partial").Children<&Controller::ReadChild>();
}

void Controller::ReadChild(const XmlElement& element) {
  if (element.name != "State") return _clips.Read(element);
  State state;
  codec::Read(state, element, nullptr);
  if (state.blend.size() > 2) Fail("a state blends by one or two parameters");
  // Leaves no state without a motion, which `AnimatorLayer` relies on when it takes turns by a
  // remainder.
  if (state.motions.empty()) state.motions.push_back({state.name});
  AddOrReplace(_written, std::move(state));
}

void Controller::Finish() {
  _states = extends ? extends->_states : std::vector<State>{};
  for (const State& state : _written) AddOrReplace(_states, state);
  if (extends) _clips.Inherit(extends->_clips);
  if (partial) return;

  for (const auto& clip : _clips.all()) {
    // The new state has the clip's name, so a trigger of that name plays the clip.
    if (!AnyPlays(_states, clip->name)) _states.push_back({.name = clip->name, .motions = {{clip->name}}});
  }
  for (State& state : _states) {
    // Inherited states arrive with the other controller's clip pointers. Looking the names up
    // again lets a clip replaced here take effect in them too.
    for (Motion& motion : state.motions) motion.clip = &_clips.Named(motion.clipName);
  }
}

const State* Controller::Find(std::string_view stateName) const {
  const auto found = std::ranges::find(_states, stateName, &State::name);
  return found != _states.end() ? &*found : nullptr;
}

}  // namespace vt
