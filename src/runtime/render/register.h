#pragma once

namespace vt {

void RegisterRender();

}  // namespace vt
