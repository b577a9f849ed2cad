#pragma once

#include <string>

#include "runtime/scene/routine.h"

namespace vt {

class Text;

/// Tells the player which scene could not be opened and why. It outlives the scene that stayed behind, comes
/// up once the scene that the game goes back to has settled, and holds the game still until it is closed.
class FailedLoadNotice : public Component {
public:
  static void Describe(Schema<FailedLoadNotice>& schema);

  /// Makes a notice that waits for `leaving`, an object of the scene that stayed, to go or to be switched
  /// off.
  static void Show(const std::string& scene, const std::string& failure, Ref<Object> leaving);

  void Close();

  Ref<Object> window;
  Ref<Text> sceneText;
  Ref<Text> failureText;

private:
  void OnFrame() override;
  Routine AppearOnceBack(Ref<Object> leaving);
};

}  // namespace vt
