#pragma once

namespace vt {

void RegisterSurvivors();

}  // namespace vt
