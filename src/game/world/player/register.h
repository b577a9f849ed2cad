#pragma once

namespace vt {

void RegisterPlayer();

}  // namespace vt
