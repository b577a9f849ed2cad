#pragma once

namespace vt {

void RegisterUpgradesWindow();

}  // namespace vt
