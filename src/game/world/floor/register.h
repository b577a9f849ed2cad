#pragma once

namespace vt {

void RegisterFloor();

}  // namespace vt
