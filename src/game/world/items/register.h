#pragma once

namespace vt {

void RegisterItems();

}  // namespace vt
