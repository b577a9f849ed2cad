#pragma once

namespace vt {

void RegisterOptimisation();

}  // namespace vt
