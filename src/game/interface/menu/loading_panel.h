#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/routine.h"

namespace vt {

class Slider;
class Text;

/// The screen through which every change of scene goes: a tip and a bar. It leaves with the old scene.
///
/// When the next scene cannot be made, it says why and goes back: to the floor that was being played, as it
/// stood when the load was asked for, or else to the main menu.
class LoadingPanel : public Component {
public:
  static void Describe(Schema<LoadingPanel>& schema);

  // Loading times. The bar takes four times as long.
  static constexpr float kIntoGame = 1.5f;
  static constexpr float kIntoMenu = 0.1f;
  static constexpr std::string_view kMenuScene = "MainMenu";

  /// Switches the old floor, its hero and the rest of the interface off at once. A second request is ignored.
  void StartLoadScene(const std::string& targetSceneName, float loadingTime);

  Ref<Text> textTip;
  Ref<Slider> sliderLoading;
  std::vector<int> tipsLocalizId;
  std::string nextScene;  ///< Empty until a load begins.

private:
  void OnFrame() override;

  struct WayBack;

  void KeepWayBack();
  void ShutDownOldScene();
  Routine LoadScenePROCESS();
  /// Where to go, in turn, when the next scene cannot be made.
  std::vector<std::string> WaysBack() const;
  /// Makes the stores those of that scene. False when they cannot be.
  bool GetReadyFor(const std::string& scene) const;

  bool _process = false;  ///< The timed phase is running.
  float _targetLoadingTime = 0;
  float _loadValue = 0;
  std::shared_ptr<const WayBack> _wayBack;  ///< None where the way back is the main menu.
};

}  // namespace vt
