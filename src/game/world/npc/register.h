#pragma once

namespace vt {

void RegisterNpc();

}  // namespace vt
