#pragma once

#include "editor/inspector/panel_row.h"
#include "runtime/scene/scene.h"

namespace vt {

/// Makes a panel edit one record at a time. The panel's `Describe` ties controls to fields:
///
///     Controls(schema).Bind<&Door::ident>("inputIdent", "SetIdent");
///
/// The base's `Line("inputIdent")` then shows the field, and the operation "SetIdent", to which content binds
/// the control, writes it. `Fill` and the panel's own setters do what is more than a field. Every setter
/// redraws the panel.
template <class Record, class Base>
class Form : public Base {
protected:
  using Base::Base;

  /// For a control whose first option stands for no entry, which is stored as -1.
  static constexpr int kAfterNone = 1;

  template <class Panel>
  class Binder {
  public:
    explicit Binder(Schema<Panel>& schema) : _schema(schema) {}

    template <auto field, int offset = 0>
    Binder& Bind(std::string_view line, std::string_view setter) {
      _bindings.push_back({line, &ShowField<field, offset>});
      _schema.template Method<&Form::template StoreField<field, offset>>(setter);
      return *this;
    }

    /// An operation of the panel, or of the record, that takes the control's value.
    template <auto operation>
    Binder& Setter(std::string_view name) {
      _schema.template Method<Caller<operation>(operation)>(name);
      return *this;
    }

  private:
    template <auto operation, class Owner, class... Parameters>
    static constexpr auto Caller(void (Owner::*)(Parameters...)) {
      return &Form::template Call<operation, Owner, Parameters...>;
    }

    Schema<Panel>& _schema;
  };

  template <class Panel>
  static Binder<Panel> Controls(Schema<Panel>& schema) {
    return Binder<Panel>(schema);
  }

  virtual Record& Edited() const = 0;
  /// Sets the lists, the locks and the controls that are not bound to a field.
  virtual void Fill() {}

  void Redraw() {
    Fill();
    for (const Binding& binding : _bindings) binding.show(this->Line(binding.line), Edited());
  }

private:
  struct Binding {
    std::string_view line;
    void (*show)(PanelRow, const Record&);
  };

  template <auto field>
  using Stored = std::remove_cvref_t<decltype(std::declval<Record&>().*field)>;

  template <auto field, int offset>
  static void ShowField(PanelRow row, const Record& record) {
    if constexpr (offset == 0)
      row.Show(record.*field);
    else
      row.Show(record.*field + offset);
  }

  template <auto field, int offset>
  void StoreField(Stored<field> value) {
    if constexpr (offset != 0) value -= offset;
    Edited().*field = std::move(value);
    Redraw();
  }

  template <auto operation, class Owner, class... Parameters>
  void Call(Parameters... arguments) {
    if constexpr (std::is_base_of_v<Owner, Record>)
      (Edited().*operation)(arguments...);
    else
      (static_cast<Owner&>(*this).*operation)(arguments...);
    Redraw();
  }

  static inline std::vector<Binding> _bindings;
};

}  // namespace vt
