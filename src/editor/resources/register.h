#pragma once

namespace vt {

void RegisterResources();

}  // namespace vt
