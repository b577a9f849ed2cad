#pragma once

namespace vt {

class LevelEngine;
class Object;

/// Counts a level's enemies, secrets and supplies into the "_value" of each row of a panel.
void FillLevelInfo(const Object& panel, const LevelEngine& level);

}  // namespace vt
