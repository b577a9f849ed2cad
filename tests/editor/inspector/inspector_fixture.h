#pragma once

#include "editor/inspector/inspector.h"
#include "game/level_file/object_settings.h"
#include "support/editor_input_test.h"

namespace vt {

/// The editor with an object in its inspector.
class InspectorFixture : public EditorInputTest {
protected:
  static Object& Window() { return engine().inspector->object(); }

  /// All that the level file keeps of an object's components.
  static std::string SettingsOf(Object& placed) {
    XmlElement settings = SaveObjectSettings(placed);
    settings.name = "Settings";
    return settings.Print();
  }

  /// Places an object and makes it the primary selection.
  Object& Inspect(std::string_view name, Vec3 position = Vec3(0)) {
    Object& placed = Place(name, "OTHER", position);
    Step();
    engine().SetSelector(placed);
    return placed;
  }
};

}  // namespace vt
