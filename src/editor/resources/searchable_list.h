#pragma once

#include "editor/inspector/panel_row.h"
#include "editor/resources/row_list.h"

namespace vt {

class InputField;

/// A list that counts, filters and reorders its records, and opens one at a time in a window.
class SearchableList : public RowList {
public:
  static void Describe(Schema<SearchableList>& schema);

  /// Closes the window too.
  void Reload() override;
  void UpdateHead();
  void ChangeInputSearch();
  void MaximizeMinimizeDialoguesList();
  void MoveElementInContentUP(Ref<Object> row) { Move(*row, -1); }
  void MoveElementInContentDOWN(Ref<Object> row) { Move(*row, 1); }
  void ClickOnElement(Ref<Object> row) { Open(*row); }

  Ref<InputField> inputSearch;
  Ref<Object> window;
  bool maximized = false;

protected:
  explicit SearchableList(std::string_view title) : _title(title) {}

  virtual void Open(Object& row) = 0;
  /// The window has closed, so no record is being edited.
  virtual void Forget() = 0;
  /// Exchanges two neighbours in the stored order; false when that cannot be done.
  virtual bool Swap(int first, int second) = 0;

  static void Label(Object& row, const std::string& ident);
  void AddRow();
  /// The hot keys are off for as long as the window is open.
  void ShowWindow();
  void HideWindow();
  /// The path starts at any depth in the window.
  template <class T = Object>
  T& InWindow(std::string_view path) const {
    return window->At<T>(fmt::format("//{}", path));
  }
  virtual PanelRow Line(std::string_view path) const { return PanelRow(InWindow(path)); }

private:
  void OnDisable() override;
  void Move(Object& row, int step);

  std::string_view _title;
};

}  // namespace vt
