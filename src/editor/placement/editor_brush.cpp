/*
 * Shows a ghost of the chosen template under the pointer and stamps copies of it into the level.
 * SetBrush arms the brush. From then on OnFrame moves and turns the brush's own object, and a left
 * click copies the template with that object's pose. The ghost hangs at zero under the object, so
 * it follows without being moved itself. The steps of a frame read currElement unchecked and rely
 * on `work`, which is set and cleared together with it.
 */
#include "editor/placement/editor_brush.h"

#include "editor/frame/engine.h"
#include "editor/frame/idle.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/placement/designer_element_fab.h"
#include "game/world/layers.h"
#include "runtime/input/input.h"
#include "runtime/physics/collider.h"
#include "runtime/physics/physics.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/interface.h"

namespace vt {
namespace {

/// Degrees for a notch of the wheel, and for the space bar.
struct TurnSteps {
  float wheel;
  float space;
};
// SetBrush starts from no rotation, so whole notches of 90 keep floor pieces at quarter turns.
constexpr TurnSteps kOnFloor{90, 90};
constexpr TurnSteps kAnywhere{4.5f, 45};

/// Towards zero. A hit on a surface that lies on a whole number may fall a hair short of it.
Vec3 Truncated(Vec3 point) {
  constexpr float kHair = 1e-3f;
  // The hair is added away from zero before the cut: 2.9999 becomes 3.0009 and gives 3, -2.9999
  // gives -3, while 2.7 still gives 2.
  return Vec3(glm::ivec3(point + glm::sign(point) * kHair));
}

}  // namespace

void EditorBrush::Describe(Schema<EditorBrush>& schema) {
  schema.Field<&EditorBrush::work>("work").Field<&EditorBrush::ghostMaterial>("ghostMaterial");
}

void EditorBrush::SetBrush(DesignerElementFab& element) {
  // Has to run while currElement still names the former element, so that its mark is hidden and
  // its ghost removed.
  ClearBrush();
  Engine& engine = *Engine::Instance();
  engine.ClearSelection();
  engine.hierarchyWindow->HideWindow();

  auto ghost = element.obj->Copy();
  ghost->SetLocalPosition(Vec3(0));
  ghost->SetLocalRotation(kNoRotation);
  MakeIdle(*ghost);
  MeshView::Override(*ghost, ghostMaterial);
  // The pointer's ray could otherwise hit the ghost and move the brush onto itself.
  for (const Ref<Collider> collider : ghost->AllInChildren<Collider>()) collider->SetEnabled(false);
  object().SetRotation(kNoRotation);
  object().Adopt(std::move(ghost));

  currElement = element;
  element.armedMark->Show();
  work = true;
}

void EditorBrush::ClearBrush() {
  Engine::RemoveAllChildsInParent(object());
  if (currElement) currElement->armedMark->Hide();
  currElement = {};
  work = false;
}

void EditorBrush::CreateObjectOnGameSceneFromBrush() {
  Engine& engine = *Engine::Instance();
  auto copy = currElement->obj->Copy();
  MakeIdle(*copy);
  // The holders lie at the origin.
  copy->SetLocalPosition(object().position());
  copy->SetLocalRotation(object().rotation());
  auto& identity = copy->At<GameObjectLayer>(".");
  identity.objectId = engine.createObjId++;
  identity.currentLayer = engine.currLevelLayer;

  // The element's type is used as an index, so the order of ObjectType and of kHolders must agree.
  const Holder& holder = kHolders.at(static_cast<size_t>(currElement->objectType));
  engine.levelParent->At(holder.group).Adopt(std::move(copy));
}

void EditorBrush::OnFrame() {
  Engine& engine = *Engine::Instance();
  // While hotkeys are off, the last value stays.
  if (engine.HotkeysListen()) snapToGrid = Input::Held(Key::Shift);
  if (!work || engine.mouseOnUI) return;

  // Moving and turning come before the click, so that a copy gets the pose of this very frame.
  FollowPointer();
  Turn();
  if (!Input::Pressed(MouseButton::Left)) return;
  Input::Pressed(MouseButton::Left, Key::Ctrl) ? engine.DeleteUnderPointer()
                                               : CreateObjectOnGameSceneFromBrush();
}

void EditorBrush::FollowPointer() {
  const bool onFloor = currElement->setOnlyOnEditorFloor;
  const Ray ray = Engine::PointerRay();
  const auto hit = Physics::CastRay(ray.origin, ray.direction, Physics::kUnlimited,
                                    onFloor ? MaskOf(Layer::kEditorFloor) : Layer::kBrushMask);
  // Without a hit the brush stays where it was.
  if (!hit) return;

  Vec3 position = onFloor || snapToGrid ? Truncated(hit->point) : hit->point;
  // Set after the cut, so the floor's height need not be a whole number.
  if (onFloor) position.y = Engine::Instance()->editorFloorY;
  object().SetPosition(position);
}

void EditorBrush::Turn() {
  const bool onFloor = currElement->setOnlyOnEditorFloor;
  const TurnSteps steps = onFloor ? kOnFloor : kAnywhere;
  const auto wheelWith = [&](Key key) { return Input::Held(key) ? Input::Wheel() * steps.wheel : 0; };

  Vec3 angles(0, wheelWith(Key::Ctrl), 0);
  if (Input::Pressed(Key::Space) && !Interface::Focused()) angles.y += steps.space;
  if (!onFloor) angles += Vec3(wheelWith(Key::X), 0, wheelWith(Key::Z));
  // Multiplied on the right, the turn goes about the brush's own axes, as they stand after earlier
  // turns.
  if (angles != Vec3(0)) object().SetRotation(object().rotation() * FromEuler(angles));
}

}  // namespace vt
