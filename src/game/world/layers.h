#pragma once

#include "runtime/physics/layer_table.h"

/// The layers of content/layers.xml, which says what each is for, and the sets of them that rays look at.
namespace vt::Layer {

inline constexpr int kDefault = 0;
inline constexpr int kFixture = 1;
inline constexpr int kEffect = 2;
inline constexpr int kHero = 3;
inline constexpr int kNpc = 4;
inline constexpr int kInterface = 5;
inline constexpr int kEnemy = 6;
inline constexpr int kCover = 7;
inline constexpr int kWall = 8;
inline constexpr int kDoor = 9;
inline constexpr int kFloor = 10;
inline constexpr int kProp = 11;
inline constexpr int kRoof = 12;
inline constexpr int kPickup = 13;
inline constexpr int kInteract = 14;
inline constexpr int kPlayerDetector = 15;
inline constexpr int kEnemyDetector = 16;
inline constexpr int kWallDetector = 17;
inline constexpr int kWakeDetector = 18;
inline constexpr int kHeroShot = 19;
inline constexpr int kEnemyShot = 20;
inline constexpr int kTrap = 21;
inline constexpr int kDebris = 22;
inline constexpr int kAim = 23;
inline constexpr int kMiniMapElement = 24;
inline constexpr int kFullMapElement = 25;
inline constexpr int kFog = 26;
inline constexpr int kPortrait = 27;
inline constexpr int kBarrier = 28;
inline constexpr int kMarker = 29;
inline constexpr int kEditorFloor = 30;
inline constexpr int kGizmo = 31;

/// The hero or a turret choosing a target.
inline constexpr LayerMask kAimMask = MaskOf(kEnemy, kCover, kWall, kDoor);
/// An enemy looking for the hero.
inline constexpr LayerMask kSightMask = MaskOf(kHero, kCover, kWall, kDoor);
/// An enemy alerting its neighbours.
inline constexpr LayerMask kAlertMask = MaskOf(kEnemy, kWall, kDoor);
/// A blast reaching its victims.
inline constexpr LayerMask kSplashMask = MaskOf(kHero, kEnemy, kWall);
/// What the editor's brush lands on.
inline constexpr LayerMask kBrushMask = ~MaskOf(kPlayerDetector, kEnemyDetector, kGizmo);
/// What a click in the editor selects.
inline constexpr LayerMask kPickMask = kBrushMask & ~MaskOf(kEditorFloor);

}  // namespace vt::Layer
