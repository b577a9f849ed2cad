#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

class InputField;
class Text;
struct LevelLayer;

/// The window of the level's layers. Its rows stand in the order of `Engine::levelLayers`.
class EditorLevelLayers : public Component {
public:
  static void Describe(Schema<EditorLevelLayers>& schema);

  void ButtonShowHide();
  void OpenWindow();
  void HideWindow();
  void UpdateWindow();

  void AddNewLayer();
  void SelectLayer(Ref<Object> row);
  void ToggleLayer(Ref<Object> row);
  void RenameLayer(Ref<Object> row) { ShowSetLayerNameWindow(row); }
  /// Destroys the layer's objects for good, those in the trash too.
  void RemoveLayer(Ref<Object> row);

  void ShowSetLayerNameWindow(Ref<Object> row);
  void HideSetLayerNameWindow();
  void SetLayerNameFromPreset(std::string name);
  void ConfirmNewLayerName();
  bool CheckAlreadyUsedLayerName(std::string_view name) const;

  void SwitchEnabledForAllObjectsOnLayer(std::string_view name, bool shown);
  void RemoveAllObjectsFromLayer(std::string_view name);
  void SetNewLayerNameForAllObjects(std::string_view oldName, const std::string& newName);

  Ref<Object> content;
  Ref<Text> currLayerText;  ///< On the toolbar's button, beside its "_active".
  Ref<Object> sceneLayerButtonFAB;
  Ref<Object> newLayerNameWindow;
  Ref<InputField> inputNewLayerName;

private:
  Object& AddRow(const LevelLayer& layer);

  Ref<Object> _currActiveButton;  ///< The row of the current layer.
  Ref<Object> _editButton;        ///< The row being renamed.
};

}  // namespace vt
