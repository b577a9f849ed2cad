#pragma once

#include <vector>

#include "game/level_file/level_project.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/floor/level_records.h"
#include "runtime/render/camera.h"
#include "runtime/render/material.h"
#include "runtime/scene/asset.h"

namespace vt {

class CameraEditor;
class CameraPlayable;
class DesignerPanel;
class Dropdown;
class EditorBrush;
class EditorLevelLayers;
class EditorSettingsWindow;
class EditorTrashWindow;
class HierarchyWindow;
class Inspector;
class LevelEngine;
class QuestsBD;
class ResourcesPanel;
class Text;

/// An object that is selected besides the primary selection, and the looks that its models take back.
struct MultiSelectorObject {
  Ref<Object> targetObject;
  /// The own material of every model in the object, in walking order.
  std::vector<Asset<Material>> sourceMaterials;
};

/// The hub of the level editor: the open level, the selection, the hot keys and the toolbar.
class Engine : public Singleton<Engine> {
public:
  static void Describe(Schema<Engine>& schema);

  LevelEngine& level() const;
  /// The ray of the main camera through the pointer.
  static Ray PointerRay();

  // The selection

  /// With Shift held, the former primary selection stays selected.
  void SetSelector(Ref<Object> target);
  void ClearSelector();
  void SetMultiSelector(Ref<Object> target);
  void ClearMultiSelector();
  /// Clears both.
  void ClearSelection();
  void ClearSelectionHighlight();
  /// Takes one object out of whichever selection it is in.
  void Deselect(Ref<Object> target);
  /// Moves the placed object under the pointer, if there is one, to the trash.
  void DeleteUnderPointer();

  // The hot keys

  void DisableHotkeys() { hotkeysWork = false; }
  void EnableHotkeys() { hotkeysWork = true; }
  /// Whether keys are commands now: they are switched on, and nothing is being typed.
  bool HotkeysListen() const;

  // The toolbar

  void SetDummyFloorPosition(float height);
  void PlusDummyFloorPosition();
  void MinusDummyFloorPosition();
  void SetGridColor(Color color);

  void SwitchGlobalLight();
  void EnableGlobalLight();
  void DisableGlobalLight();
  void SwitchRoofVisible();
  void EnableRoofVisible();
  void DisableRoofVisible();
  void SwitchCamera();
  void StartPlayableCamera();
  void StartEditorCamera();
  void SwitchMinimapElementsVisible();
  void ShowMinimapElements();
  void HideMinimapElements();
  void ShowLevelInfo();
  void HideLevelInfo();
  void ButtonQuit();
  void ButtonMinimize();

  /// The children are detached at once, and destroyed at the end of the frame.
  static void RemoveAllChildsInParent(Object& parent);
  static void DisableAllChildsInParent(Object& parent);

  std::string projectName{LevelProject::kMainStory};
  std::string currLevel;  ///< Empty until a level is loaded or first saved.
  Ref<Object> levelParent;
  std::vector<LevelLayer> levelLayers{{std::string(GameObjectLayer::kBaseLayer), true}};
  std::string currLevelLayer{GameObjectLayer::kBaseLayer};
  int createObjId = 0;
  float editorFloorY = 0;

  Ref<GlobalVars> globalVarsBD;
  Ref<DocumentsBD> documentsBD;
  Ref<QuestsBD> questsBD;

  Ref<Object> selectedGo;
  std::vector<Asset<Material>> sourceMaterials;  ///< The primary selection's own, in walking order.
  std::vector<MultiSelectorObject> multiSelectedGo;
  Ref<Object> gizmoGo;
  Asset<Material> selectedMainMaterial;
  Asset<Material> selectedSecondMaterial;

  bool mouseOnUI = false;
  bool hotkeysWork = true;

  Ref<EditorBrush> brush;
  Ref<EditorTrashWindow> editorTrash;
  Ref<EditorLevelLayers> levelLayersPanel;
  Ref<HierarchyWindow> hierarchyWindow;
  Ref<Inspector> inspector;
  Ref<DesignerPanel> designerPanel;
  Ref<ResourcesPanel> resourcesPanel;
  Ref<EditorSettingsWindow> editorSettingsWindow;
  Ref<Dropdown> dropdownLevelSelector;
  Ref<Object> deepSelector;
  Ref<Object> deepSelectorFab;
  Ref<Object> levelInfoPanel;
  Ref<Text> systemTimeText;
  Ref<Text> dummyFloorHeightText;

  Ref<CameraEditor> cameraEditor;
  Ref<CameraPlayable> cameraPlayable;
  Ref<Object> globalLightGo;
  Ref<Object> dummyFloor;

private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  /// The placed objects under the pointer, nearest first.
  std::vector<Ref<Object>> PickAll() const;
  void ClickInLevel();
  void ShowDeepSelector();
  void ReadHotkeys();
  /// Returns whether it let go of the brush or the selection; otherwise it has closed the windows.
  bool Escape();
  Object& ToolbarMarker(std::string_view button) const;
  void ShowMapMarks(bool shown);

  bool _wasTyping = false;  ///< In the last frame: the key that ends the typing is no command either.
};

}  // namespace vt
