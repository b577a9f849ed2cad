#pragma once

namespace vt {

/// Makes every component of the game, and of the runtime under it, known to content.
void RegisterGame();

}  // namespace vt
