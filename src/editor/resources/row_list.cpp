/*
 * Creates, fills and removes the rows of a list panel, relying on the derived class for the count
 * and the contents.
 */
#include "editor/resources/row_list.h"

#include "editor/frame/engine.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/scroll_view.h"

namespace vt {

Object& AppendRow(const Object& fab, Object& content) {
  Object& row = Instantiate(fab, content);
  row.Show();
  return row;
}

void RemoveRow(Object& row) {
  row.SetParent({});
  row.Destroy();
}

void RevealRow(const Object& row) { row.GetInParents<ScrollView>()->Reveal(row); }

void RowList::Describe(Schema<RowList>& schema) {
  schema.Field<&RowList::content>("content").Field<&RowList::fab>("fab");
}

void RowList::Reload() {
  // Each appended row raises childCount, which ends the loop. A row is filled only once it is in
  // place, since RecordOf goes by its sibling index.
  Engine::RemoveAllChildsInParent(*content);
  while (content->childCount() < Count()) FillRow(AppendRow(*fab, *content));
}

std::string RowList::NextIdent(std::string_view prefix) const {
  return fmt::format("{}{}", prefix, content->childCount());
}

void RowList::AddRow() {
  Object& row = AppendRow(*fab, *content);
  FillRow(row);
  RevealRow(row);
}

}  // namespace vt
