#pragma once

namespace vt {

void RegisterInteract();

}  // namespace vt
