#pragma once

#include "editor/frame/resources_panel.h"
#include "game/state/documents_bd.h"
#include "game/state/global_vars.h"
#include "game/state/quests_bd.h"
#include "support/editor_input_test.h"

namespace vt {

/// The resources panel, open on a project that has nothing in it.
class ResourcesTest : public EditorInputTest {
protected:
  ResourcesTest() {
    engine().globalVarsBD->vars.clear();
    engine().questsBD->bd.clear();
    engine().documentsBD->bd.clear();
    Press(Key::F2);
  }

  /// The path starts at any depth in the panel.
  static Object& Ui(std::string_view path) { return engine().resourcesPanel->At(fmt::format("//{}", path)); }
  static Object& Rows(std::string_view list) { return Ui(list).At("List/Viewport/Content"); }
  static const std::string& Typed(const Object& field) { return field.At<InputField>(".").text(); }
  static const std::string& Label(const Object& label) { return label.At<Text>(".").text; }

  void Add(std::string_view list, int count = 1) {
    while (count-- > 0) Click(Ui(list).At("Header/ButtonAdd"));
  }

  /// For a text of several lines, which Enter does not end.
  void Write(const Object& field, std::string_view text) {
    Type(field, text);
    Interface::Focus(nullptr);
  }
};

}  // namespace vt
