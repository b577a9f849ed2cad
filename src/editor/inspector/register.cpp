/*
 * Registers the inspector's window, tools and transform panel, then lets each family of panels
 * register its own classes, which are not declared in any header this code could include.
 */
#include "editor/inspector/register.h"

#include "editor/inspector/color_picker.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/inspector/inspector.h"
#include "editor/inspector/inspector_transform.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterInspector() {
  Register<ColorPicker, ColorRange, HierarchyWindow, HierarchyItemFab, Inspector, InspectorTransform,
           TransformScroll>();
  RegisterCameraPanels();
  RegisterDoorPanels();
  RegisterEffectPanels();
  RegisterEncounterPanels();
  RegisterStoryPanels();
}

}  // namespace vt
