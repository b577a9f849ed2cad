#pragma once

namespace vt {

void RegisterFloor0();

}  // namespace vt
