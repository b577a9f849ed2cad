/*
 * Keeps one child of a container marked as the chosen one. A click on an item finds its selector,
 * which ignores it when it is not interactable or the choice is unchanged, and otherwise moves the
 * mark and raises its event. The selector's opacity follows `interactable` in every frame.
 */
#include "game/kit/widgets/content_selector.h"

#include "runtime/scene/schema.h"
#include "runtime/ui/groups.h"

namespace vt {
namespace {

constexpr float kDimmed = 0.4f;

}  // namespace

void ContentSelector::Describe(Schema<ContentSelector>& schema) {
  using Self = ContentSelector;
  schema.Field<&Self::content>("content")
      .Field<&Self::interactable>("interactable")
      .Field<&Self::itemFab>("itemFab");
  schema.Field<&Self::currSelectedElementIndex>("currSelectedElementIndex");
  schema.Field<&Self::OnSelectElement>("OnSelectElement").Method<&Self::SelectElement>("SelectElement");
}

void ContentSelector::SelectElement(int elementIndex) {
  // With the default index of 0, a first click on item 0 therefore raises nothing.
  if (!interactable || elementIndex == currSelectedElementIndex) return;
  // The index and the marks change before the event, so its handlers already see the new choice.
  SetActiveElement(elementIndex);
  OnSelectElement.Invoke(elementIndex);
}

void ContentSelector::SetActiveElement(int elementIndex) {
  currSelectedElementIndex = elementIndex;
  int index = 0;
  // An index that fits no child, such as -1, turns all the marks off.
  for (Object& element : content->children()) element.At("_active").SetActive(index++ == elementIndex);
}

void ContentSelector::OnFrame() {
  if (const Ref<OpacityGroup> group = Get<OpacityGroup>()) group->opacity = interactable ? 1 : kDimmed;
}

void ContentSelectorItem::Describe(Schema<ContentSelectorItem>& schema) {
  using Self = ContentSelectorItem;
  schema.Base<Control>().Field<&Self::selector>("selector").Field<&Self::OnClickEvent>("OnClickEvent");
  schema.Field<&Self::overwriteValueEnable>("overwriteValueEnable")
      .Field<&Self::overwriteValue>("overwriteValue");
}

void ContentSelectorItem::OnPointerClick(PointerEvent&) {
  if (!Usable()) return;
  if (const Ref<ContentSelector> owner = selector ? selector : object().GetInParents<ContentSelector>()) {
    owner->SelectElement(overwriteValueEnable ? overwriteValue : object().siblingIndex());
  }
  // The item's own event follows even when the selector ignored the choice or none was found.
  OnClickEvent.Invoke();
}

}  // namespace vt
