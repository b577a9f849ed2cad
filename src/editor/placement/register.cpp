/*
 * Registers the component types of the placement tools. EditorTrash has no Describe and is added
 * from code by AddTrash, so it is not in the list.
 */
#include "editor/placement/register.h"

#include "editor/placement/designer_element_fab.h"
#include "editor/placement/designer_panel.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_level_layers.h"
#include "editor/placement/editor_trash_window.h"
#include "editor/placement/palette_shelf.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterPlacement() {
  Register<DesignerPanel, PaletteShelf, DesignerElementFab, EditorBrush>();
  Register<EditorLevelLayers, EditorTrashWindow, EditorTrashFab>();
}

}  // namespace vt
