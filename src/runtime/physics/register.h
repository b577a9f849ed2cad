#pragma once

namespace vt {

void RegisterPhysics();

}  // namespace vt
