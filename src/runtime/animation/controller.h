#pragma once

#include "runtime/animation/clip.h"
#include "runtime/scene/asset.h"

namespace vt {

/// The states that an `Animator` can be in, and their clips.
class Controller {
public:
  /// The upper layer overrides the base wherever its clips have a track.
  enum class Layer { Base, Upper };

  /// One of a state's clips.
  struct Motion {
    static void Describe(Schema<Motion>& schema);

    std::string clipName;
    Vec2 at{0};  ///< The values of the blend's parameters at which it plays alone.
    float speed = 1;
    const Clip* clip = nullptr;
  };

  /// The trigger of its name enters a state. When its clip ends, the layer goes back to resting.
  struct State {
    static void Describe(Schema<State>& schema);

    /// Each motion's share for these values of the blend's parameters. The shares add up to 1.
    void Blend(Vec2 point, std::vector<float>& shares) const;

    std::string name;
    Layer layer = Layer::Base;
    /// A layer with nothing else to do is in its first resting state whose conditions hold.
    bool resting = false;
    std::vector<std::string> when;   ///< Parameters that must be set, or with "!" in front, clear.
    std::vector<std::string> blend;  ///< One or two parameters. Without any, the motions take turns.
    bool hold = false;               ///< Stays on its last frame instead of going back to resting.
    bool wholeBody = false;          ///< Silences the upper layer.
    float fade = 0.15f;              ///< The seconds that it takes to come in.
    std::vector<Motion> motions;     ///< Left out, it is the clip of the state's name.
  };

  static constexpr std::string_view kFolder = "controllers";
  static void Describe(Schema<Controller>& schema);

  /// Reads a <State> or a <Clip>.
  void ReadChild(const XmlElement& element);
  void Finish();

  const std::vector<State>& states() const { return _states; }
  /// Null for an unknown name.
  const State* Find(std::string_view stateName) const;

  std::string name;
  /// The controller whose states and clips this one adds to, or replaces by name.
  Asset<Controller> extends;
  /// One that only serves to be extended may leave clips for the others to give.
  bool partial = false;

private:
  std::vector<State> _written;
  ClipSet _clips;
  std::vector<State> _states;
};

}  // namespace vt
