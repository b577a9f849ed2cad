#pragma once

namespace vt {

void RegisterPlacement();

}  // namespace vt
