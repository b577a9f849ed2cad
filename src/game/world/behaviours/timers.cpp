/*
 * Counts delays down frame by frame and then destroys the object, hides it or raises an event.
 * Each of the three components holds its remaining time in a field that OnFrame lowers. The first
 * two can count in game time or real time, while the last one uses real time alone.
 */
#include "game/world/behaviours/timers.h"

#include "runtime/scene/scene.h"

namespace vt {

void AutoDestroyTimer::Describe(Schema<AutoDestroyTimer>& schema) {
  schema.Field<&AutoDestroyTimer::deltaTime>("deltaTime").Field<&AutoDestroyTimer::delayTime>("delayTime");
}

void AutoDestroyTimer::OnFrame() {
  // The test comes before the subtraction, so the object goes in the frame after the one that uses
  // up the time.
  if (_timer > 0)
    _timer -= deltaTime == DeltaTimeType::Scaled ? Time::Delta() : Time::RealDelta();
  else
    object().Destroy();
}

void AutoDisableTimer::Describe(Schema<AutoDisableTimer>& schema) {
  using Self = AutoDisableTimer;
  schema.Field<&Self::timeType>("timeType").Field<&Self::startOnEnable>("startOnEnable");
  schema.Field<&Self::delayTime>("delayTime").Field<&Self::disableOnDisable>("disableOnDisable");
  // The casts pick one overload each; both are registered under the same name.
  schema.Method<static_cast<void (Self::*)()>(&Self::StartDisableTimer)>("StartDisableTimer");
  schema.Method<static_cast<void (Self::*)(float)>(&Self::StartDisableTimer)>("StartDisableTimer");
  schema.Method<&Self::StopDisableTimer>("StopDisableTimer").Method<&Self::ResetTimer>("ResetTimer");
}

void AutoDisableTimer::StartDisableTimer(float time) {
  _timer = time;
  _process = true;
}

void AutoDisableTimer::OnEnable() {
  // StartDisableTimer without an argument only sets the flag, so the full delay has to be restored
  // first.
  ResetTimer();
  if (startOnEnable) StartDisableTimer();
}

void AutoDisableTimer::OnDisable() {
  if (disableOnDisable) object().Hide();
}

void AutoDisableTimer::OnFrame() {
  if (!_process) return;
  _timer -= timeType == TimeType::ScaledTime ? Time::Delta() : Time::RealDelta();
  if (_timer <= 0) object().Hide();
}

void Timer::Describe(Schema<Timer>& schema) {
  schema.Field<&Timer::activationType>("activationType").Field<&Timer::delayTime>("delayTime");
  schema.Field<&Timer::targetEvent>("targetEvent").Method<&Timer::StopTimer>("StopTimer");
  schema.Method<static_cast<void (Timer::*)()>(&Timer::StartTimer)>("StartTimer");
  schema.Method<static_cast<void (Timer::*)(float)>(&Timer::StartTimer)>("StartTimer");
}

void Timer::StartTimer(float afterSec) {
  _time = afterSec;
  _work = true;
}

void Timer::OnEnable() {
  if (activationType == ActivationType::WhenEnabled) StartTimer();
}

void Timer::OnFrame() {
  if (!_work) return;
  if (_time > 0) {
    _time -= Time::RealDelta();
    return;
  }
  // Stopping before the event lets a listener start the timer again; the other way round, its
  // restart would be undone.
  StopTimer();
  targetEvent.Invoke();
}

}  // namespace vt
