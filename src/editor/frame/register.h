#pragma once

namespace vt {

void RegisterFrame();

}  // namespace vt
