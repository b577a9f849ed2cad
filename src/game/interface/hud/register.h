#pragma once

namespace vt {

void RegisterHud();

}  // namespace vt
