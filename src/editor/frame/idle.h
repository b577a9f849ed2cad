#pragma once

namespace vt {

class Object;

/// Takes from a copy of a template what would put it to sleep: a sleeping lamp would be saved as switched
/// off.
void MakeIdle(Object& copy);

}  // namespace vt
