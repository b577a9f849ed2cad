#pragma once

namespace vt {

void RegisterKit();

}  // namespace vt
