/*
 * Lets the hero cut a wall open from a close-up view. OnInteract lights the tool's button if the
 * bag holds the item, and ClickOnItem asks the bag again before it starts Cut. Cut covers the view
 * with the burner process, puts the wall into its final state through SetUsed, and closes the view
 * after a further wait.
 */
#include "game/world/interact/metall_wall.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/bag.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/close_up.h"
#include "game/world/interact/item_button.h"
#include "game/world/items/item_for_interact.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr CloseUp kWallView{.showsRoof = true};
constexpr Vec3 kSizeInEditor{4, 5, 0.5f};
constexpr float kTimeToCut = 1;
constexpr float kTimeAfterCut = 3.7f;

// How the piece lies once it has fallen.
constexpr Vec3 kFallenPosition{0, -0.18f, 0};
constexpr Vec3 kFallenAngles{-90, 0, -2.8f};
constexpr Vec3 kFallenScale{1, 2, 1};

}  // namespace

void MetallWall::Describe(Schema<MetallWall>& schema) {
  using T = MetallWall;
  schema.Base<InteractObject>()
      .Field<&T::piceTransform>("piceTransform")
      .Field<&T::cameraParent>("cameraParent");
  schema.Field<&T::ui>("ui")
      .Field<&T::stopCollision>("stopCollision")
      .Field<&T::miniMapElement>("miniMapElement");
  schema.Field<&T::wholeMaterial>("wholeMaterial").Field<&T::targetItem>("targetItem");
  schema.Field<&T::colorHaveItem>("colorHaveItem").Field<&T::colorDontHaveItem>("colorDontHaveItem");
  schema.Method<&T::ClickOnItem>("ClickOnItem");
}

void MetallWall::OnStart() {
  if (LevelEngine::InEditor()) Get<BoxCollider>()->SetSize(kSizeInEditor);
}

void MetallWall::OnInteract() {
  if (RefuseWhileAttacked()) return;
  // Done before the panel is shown, so that the button already has the right look when it appears.
  CheckHaveNeededItem();
  kWallView.Open(object(), *cameraParent);
  ui->Show();
}

void MetallWall::OnEndInteract() {
  ui->Hide();
  kWallView.Close(*cameraParent);
}

// Sets the end state directly, without animation, so that a restored save gets the same fallen
// piece and open way as a fresh cut.
void MetallWall::SetUsed() {
  InteractObject::SetUsed();
  stopCollision->Hide();
  miniMapElement->Hide();
  piceTransform->SetLocalPosition(kFallenPosition);
  piceTransform->SetLocalEuler(kFallenAngles);
  piceTransform->SetLocalScale(kFallenScale);
  piceTransform->Get<MeshView>()->material = wholeMaterial;
  At<MeshView>("model/Wall").material = wholeMaterial;
  Get<BoxCollider>()->SetEnabled(false);
  SetEnabled(false);
}

void MetallWall::CheckHaveNeededItem() {
  if (HeroHasItem()) LightItemButton(ui->At("ButtonItem"), colorHaveItem);
}

void MetallWall::ClickOnItem() {
  if (HeroHasItem()) Cut();
}

bool MetallWall::HeroHasItem() const { return Bag::Instance()->HaveSpecialItem(targetItem->ident); }

Routine MetallWall::Cut() {
  // Hidden first, which takes the tool's button away, so that a second press cannot start another
  // cut during the wait.
  ui->Hide();
  GameUI::Instance()->At("BLACK/BURNER_PROCESS").Show();
  co_await Seconds(kTimeToCut);
  SetUsed();
  co_await Seconds(kTimeAfterCut);
  // Comes 4.7 seconds after the press: 1 for cutting and 3.7 with the wall already open.
  OnEndInteract();
}

}  // namespace vt
