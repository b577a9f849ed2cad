#pragma once

namespace vt {

void RegisterUi();

}  // namespace vt
