#pragma once

namespace vt {

void RegisterWidgets();

}  // namespace vt
