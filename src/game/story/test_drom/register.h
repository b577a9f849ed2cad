#pragma once

namespace vt {

void RegisterTestDrom();

}  // namespace vt
