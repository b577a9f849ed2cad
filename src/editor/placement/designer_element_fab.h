#pragma once

#include "runtime/ui/control.h"

namespace vt {

class Image;
class Text;

/// An entry of the palette, which arms the brush with its template.
class DesignerElementFab : public Control {
public:
  /// In the order of `kHolders`.
  enum class ObjectType { Environment, Roof, Enemy, Interact, Item, Light, Other };

  static void Describe(Schema<DesignerElementFab>& schema);

  void OnPointerClick(PointerEvent& event) override;

  Ref<Object> obj;
  ObjectType objectType = ObjectType::Environment;
  bool setOnlyOnEditorFloor = false;
  Ref<Image> iconImage;  ///< Shows a picture of the template, unless it has been given a sprite.
  Ref<Text> nameText;
  Ref<Object> armedMark;  ///< Shown while the brush holds this entry.

private:
  void OnEnable() override;
};

}  // namespace vt
