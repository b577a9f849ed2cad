#pragma once

namespace vt {

void RegisterNavigation();

}  // namespace vt
