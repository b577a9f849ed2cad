#pragma once

namespace vt {

/// The progress of a fingerprint scan, which takes two seconds of holding the pad.
class FingerScan {
public:
  void Begin() { Restart(true); }
  void Stop() { Restart(false); }
  /// Call it each frame. True, once, when the scan is complete.
  bool Advance();

  float progress() const { return _biometricProcessValue; }

private:
  void Restart(bool running);

  bool _biometricProcess = false;
  float _biometricProcessValue = 0;
};

}  // namespace vt
