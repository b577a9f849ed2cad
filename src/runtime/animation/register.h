#pragma once

namespace vt {

void RegisterAnimation();

}  // namespace vt
