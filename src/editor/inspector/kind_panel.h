#pragma once

#include "editor/inspector/editor_inspector_component.h"
#include "runtime/scene/scene.h"

namespace vt {

/// The panel that edits one kind of game component. Its `Describe` ties controls to fields:
///
///     Controls(schema).Bind<&Door::ident>("inputIdent",
///     "SetIdent").Setter<&InspectorDoor::SetState>("SetState");
///
/// The line "inputIdent" then shows the field, and the operation "SetIdent", to which content binds the
/// control, writes it. `Fill` and the panel's own setters do what is more than a field. Every setter redraws
/// the panel.
template <class Kind>
class KindPanel : public EditorInspectorComponent {
public:
  KindPanel() { targetComponent = &TypeOf<Kind>(); }

  void UpdateComponent() final {
    component = Selected().template Get<Kind>();
    Redraw();
  }

protected:
  /// For a control whose first option stands for no entry, which is stored as -1.
  static constexpr int kAfterNone = 1;

  template <class Panel>
  class Binder {
  public:
    explicit Binder(Schema<Panel>& schema) : _schema(schema) {}

    template <auto field, int offset = 0>
    Binder& Bind(std::string_view line, std::string_view setter) {
      _bindings.push_back({line, &ShowField<field, offset>});
      _schema.template Method<&KindPanel::template StoreField<field, offset>>(setter);
      return *this;
    }

    /// An operation of the panel, or of the component, that takes the control's value.
    template <auto operation>
    Binder& Setter(std::string_view name) {
      _schema.template Method<Caller<operation>(operation)>(name);
      return *this;
    }

  private:
    template <auto operation, class Owner, class... Parameters>
    static constexpr auto Caller(void (Owner::*)(Parameters...)) {
      return &KindPanel::template Call<operation, Owner, Parameters...>;
    }

    Schema<Panel>& _schema;
  };

  template <class Panel>
  static Binder<Panel> Controls(Schema<Panel>& schema) {
    return Binder<Panel>(schema);
  }

  /// Sets the lists, the locks and the controls that are not bound to a field.
  virtual void Fill() {}

  Ref<Kind> component;

private:
  struct Binding {
    std::string_view line;
    void (*show)(PanelRow, const Kind&);
  };

  template <auto field>
  using Stored = std::remove_cvref_t<decltype(std::declval<Kind&>().*field)>;

  template <auto field, int offset>
  static void ShowField(PanelRow row, const Kind& kind) {
    if constexpr (offset == 0)
      row.Show(kind.*field);
    else
      row.Show(kind.*field + offset);
  }

  template <auto field, int offset>
  void StoreField(Stored<field> value) {
    if constexpr (offset != 0) value -= offset;
    (*component).*field = std::move(value);
    Redraw();
  }

  template <auto operation, class Owner, class... Parameters>
  void Call(Parameters... arguments) {
    if constexpr (std::is_base_of_v<Owner, Kind>)
      ((*component).*operation)(arguments...);
    else
      (static_cast<Owner&>(*this).*operation)(arguments...);
    Redraw();
  }

  void Redraw() {
    Fill();
    for (const Binding& binding : _bindings) binding.show(Line(binding.line), *component);
  }

  static inline std::vector<Binding> _bindings;
};

}  // namespace vt
