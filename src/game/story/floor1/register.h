#pragma once

namespace vt {

void RegisterFloor1();

}  // namespace vt
