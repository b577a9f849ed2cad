#pragma once

namespace vt {

void RegisterProps();

}  // namespace vt
