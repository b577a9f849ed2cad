/*
 * Shows the primary object's pose, layer and id, and writes edits back to the selected objects.
 * Wheel steps change each object relative to its own value, whereas typed numbers are absolute and
 * pass through TakeEdit, which decides whether leaving a field counts as an edit. After a change
 * of pose the gizmo is moved to the primary object. UpdateComponent refills the fields from that
 * object, so it also discards text that was typed but not applied.
 */
#include "editor/inspector/inspector_transform.h"

#include "editor/frame/engine.h"
#include "editor/inspector/inspector.h"
#include "game/kit/widgets/qolt_common.h"
#include "runtime/core/lists.h"
#include "runtime/device/device.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// One of the three vectors of a transform, and the steps by which the wheel moves it.
struct Nudged {
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
  // Shift and Ctrl choose the other two steps; for angles the Ctrl step equals the plain one.
  float step, shiftStep, controlStep;
};

/// In the order of `TransformScroll::Type`.
constexpr Nudged kNudged[] = {{&Object::position, &Object::SetPosition, 1, 5, 0.1f},
                              {&Object::euler, &Object::SetEuler, 1, 5, 1},
                              {&Object::localScale, &Object::SetLocalScale, 0.1f, 0.5f, 0.1f}};

/// Keeps a run of steps of 0.1 from ending at 0.6999999.
float Tidy(float value) {
  // With 0.6999999 the product is 69999.99, which rounds to 70000 and gives 0.7. Steps finer than
  // 0.00001 would be lost.
  constexpr double kPrecision = 1e5;
  return static_cast<float>(std::round(value * kPrecision) / kPrecision);
}

void ShowVector(std::span<const Ref<InputField>, 3> fields, Vec3 value) {
  for (int axis = 0; axis < 3; ++axis) fields[axis]->SetTextSilently(ToText(value[axis]));
}

}  // namespace

void TransformScroll::Describe(Schema<TransformScroll>& schema) {
  schema.Field<&TransformScroll::type>("type").Field<&TransformScroll::vector>("vector");
}

void TransformScroll::OnEnable() { selObj = Engine::Instance()->selectedGo; }

void TransformScroll::OnScroll(const PointerEvent& event) const {
  const Nudged& nudged = kNudged[static_cast<int>(type)];
  // Shift is tested first, so it wins when both keys are held.
  const float step = Input::Held(Key::Shift)  ? nudged.shiftStep
                     : Input::Held(Key::Ctrl) ? nudged.controlStep
                                              : nudged.step;
  const auto nudge = [&](Object& selected) {
    Vec3 value = (selected.*nudged.get)();
    // Refers into the local copy, so the other two axes go back unchanged.
    float& number = value[static_cast<int>(vector)];
    number = Tidy(number + (event.wheel > 0 ? step : -step));
    (selected.*nudged.set)(value);
  };
  if (selObj) nudge(*selObj);
  for (const MultiSelectorObject& other : Engine::Instance()->multiSelectedGo) nudge(*other.targetObject);
  InspectorTransform& transformInspector = *object().GetInParents<InspectorTransform>();
  // The fields must be read again after the nudge, or they would keep the old numbers and a later
  // edit could write them back.
  transformInspector.UpdateComponent();
  transformInspector.ExtraEdit();
}

void InspectorTransform::Describe(Schema<InspectorTransform>& schema) {
  using T = InspectorTransform;
  schema.Field<&T::inputPosX>("inputPosX")
      .Field<&T::inputPosY>("inputPosY")
      .Field<&T::inputPosZ>("inputPosZ");
  schema.Field<&T::inputRotX>("inputRotX")
      .Field<&T::inputRotY>("inputRotY")
      .Field<&T::inputRotZ>("inputRotZ");
  schema.Field<&T::inputScaleX>("inputScaleX").Field<&T::inputScaleY>("inputScaleY");
  schema.Field<&T::inputScaleZ>("inputScaleZ").Field<&T::textId>("textId");
  schema.Field<&T::dropdownLayer>("dropdownLayer").Field<&T::dropdownPasteType>("dropdownPasteType");
  schema.Method<&T::SetPosition>("SetPosition").Method<&T::SetRotation>("SetRotation");
  schema.Method<&T::SetScale>("SetScale")
      .Method<&T::SetLayer>("SetLayer")
      .Method<&T::NoteTyping>("NoteTyping");
  schema.Method<&T::CopyID>("CopyID").Method<&T::CopyParameters>("CopyParameters");
  schema.Method<&T::PasteParameters>("PasteParameters");
}

void InspectorTransform::UpdateComponent() {
  const Object& selected = Selected();
  ShowVector(PositionFields(), selected.position());
  ShowVector(RotationFields(), selected.euler());
  ShowVector(ScaleFields(), selected.localScale());
  // The fields now show the object's own values, so earlier typing no longer counts as an edit.
  _typed = false;

  const GameObjectLayer& placed = *selected.Get<GameObjectLayer>();
  dropdownLayer->SetOptions({});
  for (const LevelLayer& layer : Engine::Instance()->levelLayers) dropdownLayer->AddOption(layer.layerName);
  // When the object's layer is not among the options, the caption is blanked so that it does not
  // name a layer the object is not on.
  if (!QOLTCommon::SetUiDropdownValue(*dropdownLayer, placed.currentLayer))
    dropdownLayer->caption->text.clear();
  textId->text = fmt::format("ID: {}", placed.objectId);
}

bool InspectorTransform::TakeEdit() {
  // The flag is cleared before the other tests, so typing that is cancelled with Escape cannot be
  // applied when a later field is left.
  const bool typed = std::exchange(_typed, false);
  // Enter counts even when nothing was typed, which lets the number already shown be given to the
  // whole selection.
  return Engine::Instance()->selectedGo && !Input::Pressed(Key::Escape) &&
         (typed || Input::Pressed(Key::Enter));
}

void InspectorTransform::SetPosition(TransformScroll::Vector axis) {
  if (!TakeEdit()) return;
  const int index = static_cast<int>(axis);
  const std::optional<float> typed = ToFloat(PositionFields()[index]->text());
  if (!typed) return;
  for (const Ref<Object> selected : Inspector::Selection()) {
    // Starts from each object's own position and replaces one axis: typing 5 for X turns (1, 2, 3)
    // and (7, 8, 9) into (5, 2, 3) and (5, 8, 9).
    Vec3 position = selected->position();
    position[index] = *typed;
    selected->SetPosition(position);
  }
  ExtraEdit();
}

void InspectorTransform::SetRotation() { ApplyWhole(RotationFields(), &Object::SetEuler); }

void InspectorTransform::SetScale() { ApplyWhole(ScaleFields(), &Object::SetLocalScale); }

void InspectorTransform::ApplyWhole(const Fields& fields, void (Object::*set)(Vec3)) {
  if (!TakeEdit()) return;
  const std::optional<float> x = ToFloat(fields[0]->text()), y = ToFloat(fields[1]->text()),
                             z = ToFloat(fields[2]->text());
  // One unreadable number stops the whole edit, so no object receives a partly filled vector.
  if (!x || !y || !z) return;
  for (const Ref<Object> selected : Inspector::Selection()) (*selected.*set)({*x, *y, *z});
  ExtraEdit();
}

void InspectorTransform::SetLayer() {
  const LevelLayer* layer =
      FindBy(Engine::Instance()->levelLayers, &LevelLayer::layerName, dropdownLayer->chosen());
  // Without a layer of the chosen name, as when the caption is blank, the objects stay where they
  // are.
  if (!layer) return;
  for (const Ref<Object> selected : Inspector::Selection()) {
    selected->Get<GameObjectLayer>()->currentLayer = layer->layerName;
    // The object takes on the visibility of its new layer at once, so moving it to a hidden layer
    // hides it.
    selected->SetActive(layer->show);
  }
}

void InspectorTransform::CopyID() const {
  Device::SetClipboard(ToText(Selected().Get<GameObjectLayer>()->objectId));
}

void InspectorTransform::CopyParameters() {
  const Object& selected = Selected();
  _copyPos = selected.position();
  // Kept as a quaternion, so pasting needs no conversion through the angles shown in the fields.
  _copyRot = selected.rotation();
  _copyScale = selected.localScale();
  _copied = true;
}

void InspectorTransform::PasteParameters() {
  // Before the first copy the stored pose is only the defaults, and pasting it would reset the
  // object.
  if (!_copied) return;
  using enum PasteType;
  // The dropdown's options must stand in the order of PasteType, since the option's index is cast
  // to it.
  const auto pasted = static_cast<PasteType>(dropdownPasteType->value());
  Object& selected = Selected();
  if (pasted == All || pasted == Position) selected.SetPosition(_copyPos);
  if (pasted == All || pasted == Rotation) selected.SetRotation(_copyRot);
  if (pasted == All || pasted == Scale) selected.SetLocalScale(_copyScale);
  // Numbers left from before would be written back with the next one typed.
  UpdateComponent();
  ExtraEdit();
}

void InspectorTransform::ExtraEdit() const {
  Engine::Instance()->gizmoGo->SetPosition(Selected().position());
}

}  // namespace vt
