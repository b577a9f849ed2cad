#pragma once

namespace vt {

void RegisterWindows();

}  // namespace vt
