#pragma once

#include <vector>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

class ContentSelector;
class Slider;

/// The speeds of the free camera and the colour of the grid, which are kept as preferences.
class EditorSettingsWindow : public Component {
public:
  static void Describe(Schema<EditorSettingsWindow>& schema);

  void SetCameraRotateSens(float speed);
  void SetCameraDragSens(float speed);
  void SetCameraZoomSens(float speed);
  void SetGridColor(int index);
  Color ChosenGridColor() const { return gridColors[ChosenIndex()]; }

  Ref<Slider> cameraRotateSlider;
  Ref<Slider> cameraDragSlider;
  Ref<Slider> cameraZoomSlider;
  Ref<ContentSelector> gridColorSelector;
  std::vector<Color> gridColors;

private:
  void OnEnable() override;

  int ChosenIndex() const;
};

}  // namespace vt
