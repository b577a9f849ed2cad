#pragma once

namespace vt {

class LevelEngine;

/// Fills a hub's registries, and lets the floor's objects find each other by ident. Runs once, before
/// anything on the floor starts. An object that fails is logged and the others go on.
void PrepareFloor(LevelEngine& hub);

}  // namespace vt
