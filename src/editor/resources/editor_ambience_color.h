#pragma once

#include "editor/resources/row_list.h"
#include "runtime/core/color.h"

namespace vt {

class ColorPicker;
class Image;
class InputField;

/// Edits the level's ambient colours. The current one lights the level, as it will in the game.
class EditorAmbienceColor : public RowList {
public:
  static void Describe(Schema<EditorAmbienceColor>& schema);

  /// Also lights the level with its current colour, if it names one.
  void Reload() override;

  void AddNewColor();
  void SelectColor(Ref<Object> row);
  void ShowColorEditor(Ref<Object> row);
  void HideColorEditor();
  void RemoveColor();
  void SetAmbienceIdent(std::string ident);
  void SetAmbienceColor(Color color);

  Ref<Object> editorPanel;
  Ref<InputField> inputIdent;
  Ref<ColorPicker> colorPicker;
  Ref<Image> background;                  ///< Of the resources panel.
  std::vector<Ref<Object>> surroundings;  ///< The other content editors.

private:
  int Count() const override;
  void FillRow(Object& row) override;
  void OnDisable() override { HideColorEditor(); }
  /// The rest of the interface steps aside while a colour is edited, so that the level can be seen.
  void ShowSurroundings(bool shown);
  /// In the row and, while that is the current one, in the level.
  void ShowEdit();

  Ref<Object> _currColorEdit;  ///< The row being edited.
};

}  // namespace vt
