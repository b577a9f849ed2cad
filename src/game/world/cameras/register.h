#pragma once

namespace vt {

void RegisterCameras();

}  // namespace vt
