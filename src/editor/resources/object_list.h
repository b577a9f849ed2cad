#pragma once

#include <vector>

#include "editor/resources/searchable_list.h"

namespace vt {

/// A searchable list whose records are the children of one of the level's holders. A row whose object has
/// gone does nothing.
class ObjectList : public SearchableList {
public:
  void Reload() override;

protected:
  using SearchableList::SearchableList;

  virtual Object& Holder() const = 0;
  virtual void Edit(Object& listed) = 0;

  /// Empty when it is no longer in the holder.
  Ref<Object> ObjectOf(const Object& row) const;
  Object& RowOf(const Object& listed) const;
  void Append(std::unique_ptr<Object> listed);
  /// Destroys the object and its row, and closes the window.
  void Delete(Object& listed);

private:
  int Count() const override { return static_cast<int>(_listed.size()); }
  void Open(Object& row) override;
  bool Swap(int first, int second) override;

  std::vector<Ref<Object>> _listed;  ///< By row.
};

}  // namespace vt
