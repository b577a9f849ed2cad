#pragma once

namespace vt {

void RegisterLocalisation();

}  // namespace vt
