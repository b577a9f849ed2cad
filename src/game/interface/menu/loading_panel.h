#pragma once

#include <string>
#include <vector>

#include "runtime/scene/routine.h"

namespace vt {

class Slider;
class Text;

/// The screen through which every change of scene goes: a tip and a bar. It leaves with the old scene.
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

  void ShutDownOldScene();
  Routine LoadScenePROCESS();

  bool _process = false;  ///< The timed phase is running.
  float _targetLoadingTime = 0;
  float _loadValue = 0;
};

}  // namespace vt
