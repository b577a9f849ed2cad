#pragma once

namespace vt {

void RegisterEnemies();

}  // namespace vt
