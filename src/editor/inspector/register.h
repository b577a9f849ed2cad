#pragma once

namespace vt {

void RegisterInspector();

// The families of panels. Only content names their classes, so these have no headers.
void RegisterCameraPanels();
void RegisterDoorPanels();
void RegisterEffectPanels();
void RegisterEncounterPanels();
void RegisterStoryPanels();

}  // namespace vt
