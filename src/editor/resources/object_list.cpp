/*
 * Keeps _listed, a row-ordered copy of the holder's children, so that a row still has its entry
 * after its object has gone.
 */
#include "editor/resources/object_list.h"

#include "runtime/scene/scene.h"

namespace vt {

void ObjectList::Reload() {
  _listed.clear();
  for (Object& child : Holder().children()) _listed.emplace_back(child);
  SearchableList::Reload();
}

Ref<Object> ObjectList::ObjectOf(const Object& row) const {
  const Ref<Object> listed = RecordOf(row, _listed);
  // An object that moved to another parent still exists, so the reference alone does not prove
  // that it belongs here.
  return listed && listed->parent() == &Holder() ? listed : nullptr;
}

Object& ObjectList::RowOf(const Object& listed) const {
  const auto place = std::find(_listed.begin(), _listed.end(), &listed);
  return content->Child(static_cast<int>(place - _listed.begin()));
}

void ObjectList::Append(std::unique_ptr<Object> listed) {
  _listed.emplace_back(Holder().Adopt(std::move(listed)));
  AddRow();
}

void ObjectList::Delete(Object& listed) {
  // The row is looked up while _listed still contains the object.
  RemoveWithRecord(RowOf(listed), _listed);
  listed.SetParent({});
  listed.Destroy();
  UpdateHead();
  HideWindow();
}

void ObjectList::Open(Object& row) {
  if (const Ref<Object> listed = ObjectOf(row)) Edit(*listed);
}

bool ObjectList::Swap(int first, int second) {
  const Ref<Object> moved = ObjectOf(content->Child(first));
  if (!moved) return false;
  // If the neighbour's object has gone, only the entries and rows trade places.
  if (const Ref<Object> passed = ObjectOf(content->Child(second)))
    moved->SetSiblingIndex(passed->siblingIndex());
  std::swap(_listed[first], _listed[second]);
  return true;
}

}  // namespace vt
