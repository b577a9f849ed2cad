#pragma once

#include <array>

#include "editor/inspector/editor_inspector_component.h"

namespace vt {

class Dropdown;
class InputField;
class InspectorTransform;
class Text;

/// Turns the wheel over one of the transform's number fields into nudges of the whole selection.
class TransformScroll : public Component, public PointerHandler {
public:
  enum class Type { Position, Rotation, Scale };
  enum class Vector { X, Y, Z };

  static void Describe(Schema<TransformScroll>& schema);

  void OnWheel(PointerEvent& event) override { OnScroll(event); }
  void OnScroll(const PointerEvent& event) const;

  Type type = Type::Position;
  Vector vector = Vector::X;
  /// The primary selection, taken when the field comes up. The inspector goes down and up again whenever
  /// the primary selection changes, so this follows it.
  Ref<Object> selObj;

private:
  void OnEnable() override;
};

/// The panel that every object has: its pose, its layer and its id. Edits reach the whole selection.
class InspectorTransform : public EditorInspectorComponent {
public:
  static void Describe(Schema<InspectorTransform>& schema);

  void UpdateComponent() override;

  /// Lines the selection up on one axis.
  void SetPosition(TransformScroll::Vector axis);
  /// These give every object all three numbers.
  void SetRotation();
  void SetScale();
  void SetLayer();
  void NoteTyping() { _typed = true; }

  void CopyID() const;
  void CopyParameters();
  /// Changes the primary selection only.
  void PasteParameters();

  /// Brings the gizmo to the primary selection.
  void ExtraEdit() const;

  Ref<InputField> inputPosX, inputPosY, inputPosZ;
  Ref<InputField> inputRotX, inputRotY, inputRotZ;
  Ref<InputField> inputScaleX, inputScaleY, inputScaleZ;
  Ref<Dropdown> dropdownLayer;
  Ref<Dropdown> dropdownPasteType;
  Ref<Text> textId;

private:
  enum class PasteType { All, Position, Rotation, Scale };
  using Fields = std::array<Ref<InputField>, 3>;

  Fields PositionFields() const { return {inputPosX, inputPosY, inputPosZ}; }
  Fields RotationFields() const { return {inputRotX, inputRotY, inputRotZ}; }
  Fields ScaleFields() const { return {inputScaleX, inputScaleY, inputScaleZ}; }

  /// Whether the editing that has just ended asks for a change. Merely passing through a field must not pile
  /// the selection up, nor round a pose to the digits shown.
  bool TakeEdit();
  void ApplyWhole(const Fields& fields, void (Object::*set)(Vec3));

  bool _typed = false;
  bool _copied = false;
  Vec3 _copyPos{0};
  Quat _copyRot = kNoRotation;
  Vec3 _copyScale{1};
};

}  // namespace vt
