#pragma once

#include "runtime/scene/event.h"
#include "runtime/ui/control.h"

namespace vt {

/// A choice of one among the children of `content`, each of which has a mark named "_active".
class ContentSelector : public Component {
public:
  static void Describe(Schema<ContentSelector>& schema);

  /// The user's choice: raises the event unless it is the present one.
  void SelectElement(int elementIndex);
  /// Shows a choice without raising the event.
  void SetActiveElement(int elementIndex);

  Ref<Object> content;
  bool interactable = true;
  int currSelectedElementIndex = 0;
  Event OnSelectElement;
  Ref<Object> itemFab;  ///< For the screens that fill `content`.

private:
  void OnFrame() override;
};

/// An element of a selector, which a click chooses.
class ContentSelectorItem : public Control {
public:
  static void Describe(Schema<ContentSelectorItem>& schema);

  void OnPointerClick(PointerEvent& event) override;

  Ref<ContentSelector> selector;  ///< Left out, it is the nearest one above.
  bool overwriteValueEnable = false;
  int overwriteValue = -1;  ///< Stands in for its place among its siblings.
  Event OnClickEvent;
};

}  // namespace vt
