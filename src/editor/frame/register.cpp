/*
 * Passes the component types of the editor's frame to Register, among them the engine, the save
 * and load modules and the message window, all in one call.
 */
#include "editor/frame/register.h"

#include "editor/frame/camera_playable.h"
#include "editor/frame/deep_selector_fab.h"
#include "editor/frame/editor_settings_window.h"
#include "editor/frame/engine.h"
#include "editor/frame/load_module.h"
#include "editor/frame/message_window.h"
#include "editor/frame/resources_panel.h"
#include "editor/frame/save_module.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterFrame() {
  Register<Engine, SaveModule, LoadModule, CameraEditor, CameraPlayable>();
  Register<DeepSelectorFab, EditorSettingsWindow, MessageWindow, ResourcesPanel>();
}

}  // namespace vt
