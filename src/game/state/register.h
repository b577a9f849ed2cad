#pragma once

namespace vt {

void RegisterState();

}  // namespace vt
