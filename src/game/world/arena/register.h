#pragma once

namespace vt {

void RegisterArenas();

}  // namespace vt
