#pragma once

namespace vt {

void RegisterBehaviours();

}  // namespace vt
