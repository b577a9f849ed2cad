#pragma once

namespace vt {

/// Makes every component of the runtime known to content.
void RegisterRuntime();

}  // namespace vt
