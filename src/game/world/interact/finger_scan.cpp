/*
 * Adds frame time to a running scan's progress and resets it on completion.
 */
#include "game/world/interact/finger_scan.h"

#include "runtime/scene/time.h"

namespace vt {
namespace {

constexpr float kScanTime = 2;

}  // namespace

bool FingerScan::Advance() {
  if (!_biometricProcess) return false;
  // Tested before adding, so the full value can be read for one frame before Stop clears it.
  if (_biometricProcessValue >= 1) {
    Stop();
    return true;
  }
  _biometricProcessValue += Time::Delta() / kScanTime;
  return false;
}

void FingerScan::Restart(bool running) {
  _biometricProcess = running;
  _biometricProcessValue = 0;
}

}  // namespace vt
