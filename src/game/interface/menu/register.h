#pragma once

namespace vt {

void RegisterMenu();

}  // namespace vt
