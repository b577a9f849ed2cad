/*
 * Evaluates keyed values over time. The constructor gives the keys their slopes, KeyAt finds the
 * last key reached, and At eases from it to the next one, using the slopes for splines alone. The
 * ease belongs to the key being approached. At and end need at least one key.
 */
#include "runtime/animation/curve.h"

namespace vt {
namespace {

// Back peaks at about 1.1, some 58% of the way through, before settling at 1.
constexpr float kOvershoot = 1.7f;

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth:
    case Ease::Spline: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left * left;
    case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    // The jump itself comes from `KeyAt`, which moves on to the key once its time is reached.
    case Ease::Step: return 0;
  }
  return t;
}

Vec4 SlopeOver(const Curve::Key& before, const Curve::Key& after, float span) {
  return span > 0 ? (after.value - before.value) / span : Vec4(0);
}

}  // namespace

Curve::Curve(std::vector<Key> keys, bool closed) : _keys(std::move(keys)) {
  // An inner key's slope runs from its neighbour before to the one after. The first and last keep
  // a slope of zero unless the curve is closed.
  for (size_t i = 1; i + 1 < _keys.size(); ++i) {
    _keys[i].slope = SlopeOver(_keys[i - 1], _keys[i + 1], _keys[i + 1].time - _keys[i - 1].time);
  }
  if (closed && _keys.size() > 2) {
    const Key &second = _keys[1], &lastButOne = _keys[_keys.size() - 2];
    // The time from the last key but one to the end, plus that from the start to the second: keys
    // at 0, 1, 3 and 4 give 1 + 1 = 2.
    const float span = second.time - _keys.front().time + end() - lastButOne.time;
    _keys.front().slope = _keys.back().slope = SlopeOver(lastButOne, second, span);
  }
}

// A track has a handful of keys, and a plain scan beats a search over so few.
int Curve::KeyAt(float time) const {
  int reached = 0;
  while (reached < std::ssize(_keys) && _keys[reached].time <= time) ++reached;
  return reached - 1;
}

Vec4 Curve::At(float time) const {
  const int index = KeyAt(time);
  if (index < 0) return _keys.front().value;
  if (index + 1 == std::ssize(_keys)) return _keys.back().value;

  const Key &from = _keys[index], &to = _keys[index + 1];
  // Never zero, even when keys share a time, because `KeyAt` stops at the first key later than
  // `time`.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const Vec4 value = from.value + (to.value - from.value) * Eased(to.ease, t);
  if (to.ease != Ease::Spline) return value;
  // Added to the smooth ease, this makes a cubic Hermite curve, which leaves and meets the keys at
  // their slopes.
  return value + (from.slope * (1 - t) - to.slope * t) * (t * (1 - t) * span);
}

void Curve::Scale(Vec4 factors) {
  for (Key& key : _keys) {
    key.value *= factors;
    key.slope *= factors;
  }
}

}  // namespace vt
