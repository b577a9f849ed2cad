#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace vt {

class InputField;
class Rect;

/// A row of the hierarchy.
class HierarchyItemFab : public Component {
public:
  static void Describe(Schema<HierarchyItemFab>& schema);

  /// Makes the row stand for an object that was listed as a child of `holder`.
  void Show(Ref<Object> target, Ref<Object> holder, const std::string& name);
  void Select() const;
  /// Flies the editor's camera to the object.
  void ButtonFind() const;

  Ref<Object> targetGo;  ///< Empty once the object has left the level.
};

/// Lists the placed objects of one category of the level. Rows exist only for the part of the list that is in
/// view.
class HierarchyWindow : public Component {
public:
  static void Describe(Schema<HierarchyWindow>& schema);

  void ButtonShowHide();
  void OpenWindow();
  void HideWindow();
  /// Counts the objects of every category.
  void UpdateWindow() const;
  /// Lists the children that the holder of that name has now.
  void SelectCategory(std::string_view name);
  void ChangeInputSearch();

  Ref<Object> contentPanel;
  Ref<Rect> content;  ///< Is scrolled, and holds the rows.
  Ref<InputField> inputSearch;
  Ref<Object> hierarchyFab;
  Ref<Object> headerButton;
  std::string currCategory;  ///< Empty while there is none.

private:
  struct Entry {
    Ref<Object> object;
    std::string name;
  };

  void OnLateFrame() override { ShowRows(); }

  void MarkCategory(std::string_view name);
  float RowPitch() const;
  void ShowRows() const;

  std::vector<Entry> _entries;
  std::vector<int> _matches;  ///< The entries that the search lets through.
};

}  // namespace vt
