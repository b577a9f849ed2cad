#pragma once

#include <string_view>

#include "runtime/scene/component.h"

namespace vt {

class ScrollView;

/// The palette: the templates that can be placed, by category.
class DesignerPanel : public Component {
public:
  static void Describe(Schema<DesignerPanel>& schema);

  void SwitchPanel();
  void ShowPanel();
  void HidePanel();
  void SwitchCategory(std::string_view name);

  Ref<Object> categoryContent;     ///< Holds a "Button" + name for each category; its first child marks it.
  Ref<ScrollView> elementsParent;  ///< Its "Viewport" holds the entries of each category under its name.
  Ref<Object> headerButton;        ///< Its first child shows while the palette does.

private:
  void MakeRoom(bool open);
  void OnFrame() override;
};

}  // namespace vt
