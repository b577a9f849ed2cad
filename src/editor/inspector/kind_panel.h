#pragma once

#include "editor/inspector/editor_inspector_component.h"
#include "editor/inspector/form.h"

namespace vt {

/// The panel that edits one kind of game component.
template <class Kind>
class KindPanel : public Form<Kind, EditorInspectorComponent> {
public:
  KindPanel() { this->targetComponent = &TypeOf<Kind>(); }

  void UpdateComponent() final {
    component = this->Selected().template Get<Kind>();
    this->Redraw();
  }

protected:
  Ref<Kind> component;

private:
  Kind& Edited() const final { return *component; }
};

}  // namespace vt
