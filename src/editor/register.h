#pragma once

namespace vt {

/// Makes every component of the editor, and of the game under it, known to content.
void RegisterEditor();

}  // namespace vt
