#pragma once

#include "runtime/scene/event.h"

namespace vt {

/// Destroys its object after a while.
class AutoDestroyTimer : public Component {
public:
  enum class DeltaTimeType { Scaled, Unscaled };

  static void Describe(Schema<AutoDestroyTimer>& schema);

  DeltaTimeType deltaTime = DeltaTimeType::Unscaled;
  float delayTime = 1;

private:
  void OnCreate() override { _timer = delayTime; }
  void OnFrame() override;

  float _timer = 1;
};

/// Hides its object after a while, each time it is shown.
class AutoDisableTimer : public Component {
public:
  enum class TimeType { ScaledTime, UnscaledTime };

  static void Describe(Schema<AutoDisableTimer>& schema);

  void StartDisableTimer() { _process = true; }
  void StartDisableTimer(float time);
  void StopDisableTimer() { _process = false; }
  void ResetTimer() { _timer = delayTime; }

  TimeType timeType = TimeType::ScaledTime;
  bool startOnEnable = true;
  float delayTime = 1;
  bool disableOnDisable = false;  ///< When a parent is hidden, the object does not come back with it.

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bool _process = false;
  float _timer = 1;
};

/// Raises an event after some real time.
class Timer : public Component {
public:
  enum class ActivationType { WhenEnabled, NeedActivation };

  static void Describe(Schema<Timer>& schema);

  void StartTimer() { StartTimer(delayTime); }
  void StartTimer(float afterSec);
  void StopTimer() { _work = false; }

  ActivationType activationType = ActivationType::WhenEnabled;
  float delayTime = 1;
  Event targetEvent;

private:
  void OnEnable() override;
  void OnFrame() override;

  float _time = 1;
  bool _work = false;
};

}  // namespace vt
