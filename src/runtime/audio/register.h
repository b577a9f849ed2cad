#pragma once

namespace vt {

void RegisterAudio();

}  // namespace vt
