/*
 * Works out one colour over time and hands each result to the subclass through `Paint`. `SetColor`
 * picks the palette entry, `SetBehaviour` resets the rhythm and switches the component on or off,
 * and `OnFrame` then moves between `targetColor` and `greyColor`.
 */
#include "game/world/props/color_behaviour.h"

#include <algorithm>

#include "runtime/scene/scene.h"

namespace vt {

void ColorBehaviour::Describe(Schema<ColorBehaviour>& schema) {
  using Self = ColorBehaviour;
  schema.Field<&Self::currColorIndex>("currColorIndex").Field<&Self::colors>("colors");
  schema.Field<&Self::behaviourType>("behaviourType").Field<&Self::behaviourSpeed>("behaviourSpeed");
  schema.Field<&Self::greyColor>("greyColor").Field<&Self::targetColor>("targetColor");
  schema.Method<&Self::SetColor>("SetColor").Method<&Self::SetBehaviour>("SetBehaviour");
}

void ColorBehaviour::SetColor(int index) {
  // The checked lookup comes first, so a bad index throws before a field has changed.
  targetColor = colors.at(index);
  currColorIndex = index;
  Paint(targetColor);
}

void ColorBehaviour::SetBehaviour(BehaviourType type) {
  behaviourType = type;
  _behaviourStep = 0;
  _behaviourProcess = 1;
  if (type == BehaviourType::Static)
    Paint(colors.at(currColorIndex));
  else if (_behaviourTakesColor)
    targetColor = colors.at(currColorIndex);
  SetEnabled(type != BehaviourType::Static);
}

// A placed prop starts lit in its chosen colour, as the editor leaves it once that colour is picked.
void ColorBehaviour::OnCreate() {
  SetColor(currColorIndex);
  SetBehaviour(behaviourType);
}

void ColorBehaviour::OnFrame() {
  const float step = behaviourSpeed * Time::Delta();
  if (behaviourType == BehaviourType::Blink) {
    _behaviourProcess -= step;
    // At a speed of 2 the progress runs out after half a second, and the paint flips.
    if (_behaviourProcess > 0) return;
    _behaviourProcess = 1;
    _behaviourStep = 1 - _behaviourStep;
    Paint(_behaviourStep == 1 ? greyColor : targetColor);
  } else if (behaviourType == BehaviourType::PingPong) {
    // The clamp makes the ends exactly 0 and 1, which the equality test below needs to turn the
    // pulse round.
    _behaviourProcess = std::clamp(_behaviourProcess + (_behaviourStep == 1 ? step : -step), 0.0f, 1.0f);
    if (_behaviourProcess == static_cast<float>(_behaviourStep)) _behaviourStep = 1 - _behaviourStep;
    Paint(Lerp(greyColor, targetColor, _behaviourProcess));
  }
}

}  // namespace vt
