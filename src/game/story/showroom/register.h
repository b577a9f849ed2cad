#pragma once

namespace vt {

void RegisterShowroom();

}  // namespace vt
