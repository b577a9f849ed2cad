#pragma once

#include <string>

#include "runtime/scene/object.h"

namespace vt {

/// Shows a copy of `fab` at the end of `content`.
Object& AppendRow(const Object& fab, Object& content);
/// The row leaves its list at once, so that the rows after it move up.
void RemoveRow(Object& row);
/// Scrolls the list around the row until it is in view.
void RevealRow(const Object& row);

/// A row stands for the record at its own place in the list: idents may repeat, places cannot.
template <class List>
auto& RecordOf(const Object& row, List& records) {
  return records.at(row.siblingIndex());
}

template <class List>
void RemoveWithRecord(Object& row, List& records) {
  records.erase(records.begin() + row.siblingIndex());
  RemoveRow(row);
}

/// A panel with one row for each record of a list, named after the record's ident.
class RowList : public Component {
public:
  static void Describe(Schema<RowList>& schema);

  /// Makes all rows anew. Showing the panel does that too.
  virtual void Reload();

  Ref<Object> content;
  Ref<Object> fab;

protected:
  virtual int Count() const = 0;
  /// Names the row, and shows the record in it.
  virtual void FillRow(Object& row) = 0;

  void OnEnable() override { Reload(); }
  /// The prefix and the number of rows.
  std::string NextIdent(std::string_view prefix) const;
  /// For a record that has just been appended.
  void AddRow();
};

}  // namespace vt
