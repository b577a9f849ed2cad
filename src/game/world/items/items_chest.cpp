/*
 * Takes a chest from twinkling to opened. While the component is enabled, OnFrame tints the shader
 * parts; OnInteract hands the chest to the choice window, counts the achievements and ends in
 * SetUsed, which disables the component and so stops the twinkle for good. The window can read the
 * two offers through the chest it was given.
 */
#include "game/world/items/items_chest.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/chest_item_selector.h"
#include "game/state/achievements_bd.h"
#include "game/world/items/game_item.h"
#include "game/world/optimisation/optimization_component.h"
#include "runtime/animation/clip_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr Color kTwinkleGold{1, 235.0f / 255, 4.0f / 255};
constexpr float kTwinkleSpeed = 1.7f;
constexpr float kTwinkleDepth = 0.92f;

}  // namespace

void ItemsChest::Describe(Schema<ItemsChest>& schema) {
  using Self = ItemsChest;
  schema.Base<InteractObject>().Field<&Self::availableItems>("availableItems");
  schema.Field<&Self::item1index>("item1index").Field<&Self::item2index>("item2index");
  schema.Field<&Self::visualMarker>("visualMarker").Field<&Self::miniMapElement>("miniMapElement");
  schema.Field<&Self::shaderTwinkleGo1>("shaderTwinkleGo1")
      .Field<&Self::shaderTwinkleGo2>("shaderTwinkleGo2");
}

void ItemsChest::PrepareObject() { At("Vector").Hide(); }

void ItemsChest::OnInteract() {
  ChestItemSelector& choice = *GameUI::Instance()->chestItemSelector;
  // The hero can walk on with a choice still open, and another chest must not take its place.
  if (_alreadyUsed || choice.chest || RefuseWhileAttacked()) return;
  choice.ShowWindow(*this);
  AchievementsBD::Instance()->AddAchievementsProgress("chest_10", 1);
  AchievementsBD::Instance()->AddAchievementsProgress("chest_end", 1);
  Get<SoundSource>()->Play();
  SetUsed();
}

void ItemsChest::SetUsed() {
  InteractObject::SetUsed();
  Get<ClipPlayer>()->Play();
  Get<BoxCollider>()->SetEnabled(false);
  // The detector wakes a sleeper through its object's collider. With the box collider off, the
  // sleeper goes too, so that it cannot switch parts off with nothing to wake them.
  if (const auto sleeper = Get<OptimizationComponent>()) object().Remove(*sleeper);
  visualMarker->Hide();
  miniMapElement->Hide();
  // OnFrame will not run again, so without this the parts would keep whatever shade of gold they
  // had last.
  Tint(kWhite);
  SetEnabled(false);
}

void ItemsChest::OnFrame() {
  // The blend runs from 0 up to 0.92 and back, about 1.08 seconds a cycle. At 1 second the input
  // is 1.7, which is 0.78 past the peak, so the blend is 0.14.
  color =
      Lerp(kWhite, kTwinkleGold, PingPong(static_cast<float>(Time::Now()) * kTwinkleSpeed, kTwinkleDepth));
  Tint(color);
}

void ItemsChest::Tint(Color tint) const {
  for (const Ref<Object> part : {shaderTwinkleGo1, shaderTwinkleGo2}) {
    if (part) part->Get<MeshView>()->color = tint;
  }
}

}  // namespace vt
