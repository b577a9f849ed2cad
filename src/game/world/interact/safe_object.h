#pragma once

#include <vector>

#include "game/level_file/save_load_editor_component.h"
#include "game/world/interact/interact_object.h"
#include "runtime/scene/routine.h"

namespace vt {

class CodeEntry;
class GameItem;
class Text;

/// A safe with a keypad and a handle, holding up to three items.
class SafeObject : public InteractObject, public ISaveLoadEditorComponent {
public:
  static constexpr int kNoItem = -1;

  static void Describe(Schema<SafeObject>& schema);

  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  void ClickOnDigit(std::string_view value);
  void ClickOnBackspace();
  void ClickOnConfirm();
  void ClickOnHandle();

  /// Puts the contents at the hero's feet.
  void GenerateItems();
  void CreateItem(const GameItem& item) const;
  std::vector<Ref<GameItem>> Contents() const;
  /// It has swung open, and the hero has not taken the contents yet.
  bool offering() const { return _offering; }

  void LoadEditorComponentData(const XmlElement& element) override;
  XmlElement& SaveEditorComponentData(XmlElement& element) const override;

  std::string password;
  int item1index = kNoItem, item2index = kNoItem, item3index = kNoItem;  ///< Into `availableItems`.
  std::string openCustomEvent;
  std::vector<Ref<GameItem>> availableItems;
  bool isLocked = true;

  Ref<Text> inputPassword;
  Ref<Object> ui;  ///< The keypad's canvas.
  Ref<Object> miniMapElement;
  Ref<Object> visualMarker;
  Ref<Object> cameraParent;

private:
  CodeEntry Code() const;

  Routine SwingOpen();

  Routine _opening;
  bool _offering = false;
};

}  // namespace vt
