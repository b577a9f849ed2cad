#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/core/color.h"

namespace vt {

class ItemForInteract;

/// A machine that a quest leads to, and that is worked in a close-up.
class StoryMachine : public InteractObject {
public:
  static void Describe(Schema<StoryMachine>& schema);

  void SetUsed() override;
  void ClickButtonCancel() { OnEndInteract(); }

  Ref<Object> cameraParent;
  Ref<Object> ui;
  Ref<Object> mapQuestElement;

protected:
  /// The hero turns to `subject`.
  void OpenView(const Object& subject);
  void CloseView();
};

/// A machine that needs a quest item. Its screen has a "ButtonItem", authored in the look of a missing one.
class ItemMachine : public StoryMachine {
public:
  static void Describe(Schema<ItemMachine>& schema);

  void SetUsed() override;
  /// Lights up the item's button when the hero carries it.
  void CheckHaveNeededItem();

  Ref<ItemForInteract> targetItem;
  Color colorHaveItem{0.5f, 1, 1, 1};

protected:
  bool HeroHasItem() const;
  /// Takes the item and cancel buttons away and plays the clip that puts the item in.
  void InsertItem(std::string_view clip);
  void SpendItem();
};

}  // namespace vt
