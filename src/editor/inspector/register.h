#pragma once

namespace vt {

void RegisterInspector();

}  // namespace vt
