/*
 * Keeps the object tree, and the components on it, in step with the scene. An object owns its
 * children and components, and `_parent` points back without owning. Entering the scene goes
 * through `Join`, while switching and reparenting first settle the activity flags of the whole
 * subtree and then let the components react. Callbacks may change the tree, so state is made
 * consistent before they run. Copies are built outside the scene, where adding components and
 * children triggers nothing.
 */
#include "runtime/scene/object.h"

#include <algorithm>

#include "runtime/core/log.h"
#include "runtime/scene/scheduler.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

/// The shallowest wins, so that a name deep inside a child does not hide one nearer by.
const Object* FindBelow(const Object& top, std::string_view name) {
  std::vector<const Object*> queue{&top};
  // Goes by index because the queue grows inside the loop, which would invalidate iterators.
  // Appending children at the end makes the search go level by level.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const Object& child : queue[i]->children()) {
      if (child.name == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

const Object* FindChild(const Object& parent, std::string_view name) {
  for (const Object& child : parent.children()) {
    if (child.name == name) return &child;
  }
  return nullptr;
}

using CopiedComponents = std::vector<std::pair<Component*, const Component*>>;

std::unique_ptr<Object> CopyTree(const Object& original, Relinker& relinker, CopiedComponents& copied) {
  auto copy = std::make_unique<Object>();
  TypeOf<Object>().Copy(copy.get(), &original, relinker);
  relinker.Add(original, *copy);
  for (const Component& component : original.components()) {
    // The component is only made here; its fields are filled by `Copy` once the relinker knows the
    // whole tree, as a link may lead to a part not yet copied.
    copied.emplace_back(&copy->Add(component.type()), &component);
    relinker.Add(component, *copied.back().first);
  }
  for (const Object& child : original.children()) copy->Adopt(CopyTree(child, relinker, copied));
  return copy;
}

}  // namespace

void Object::Describe(Schema<Object>& schema) {
  schema.Field<&Object::name>("name").Field<&Object::tag>("tag").Field<&Object::layer>("layer");
  schema.Property<&Object::active, &Object::SetActive>("active");
  schema.Property<&Object::localPosition, &Object::SetLocalPosition>("pos");
  schema.Property<&Object::localRotation, &Object::SetLocalRotation>("rot");
  schema.Property<&Object::localScale, &Object::SetLocalScale>("scale");
  schema.Method<&Object::SetActive>("SetActive").Method<&Object::Show>("Show").Method<&Object::Hide>("Hide");
  schema.Method<&Object::Destroy>("Destroy");
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  UpdateActivity();
  RefreshComponents();
}

// All the flags are right before the first callback runs, whatever that callback switches in turn.
void Object::UpdateActivity() {
  const bool activeInScene = _inScene && _active && (!_parent || _parent->_activeInScene);
  // Children depend on this flag alone from above, so when it stays the same the subtree is
  // already right.
  if (activeInScene == _activeInScene) return;
  _activeInScene = activeInScene;
  if (!activeInScene) ++_deactivations;
  for (Object& child : children()) child.UpdateActivity();
}

void Object::RefreshComponents() {
  if (!_inScene) return;
  for (Component& component : components()) component.Refresh();
  for (Object& child : children()) {
    // A child that is switched off was inactive before and still is, so nothing under it can have
    // changed.
    if (child._active) child.RefreshComponents();
  }
}

void Object::Join() {
  std::vector<Ref<Component>> joined;
  Visit([&](Object& object) {
    // Parents are visited first, so the parent's flag read below is already settled. The object
    // must have its `_parent` by now.
    if (std::exchange(object._inScene, true)) return;
    object._activeInScene = object._active && object._parent->_activeInScene;
    for (Component& component : object.components()) joined.push_back(component);
  });
  // Three full passes: each component has joined before any is created by this call, and each has
  // been created before any is enabled by it. `OnCreate` can thus rely on singletons beside it.
  for (const Ref<Component> component : joined) component->OnJoin();
  for (const Ref<Component> component : joined) component->Create();
  for (const Ref<Component> component : joined) component->Refresh();
}

void Object::Destroy() {
  if (!_inScene) Fail("\"{}\" is not in the scene and cannot be destroyed", name);
  // The flag lets repeated calls queue the object just once.
  if (!std::exchange(_doomed, true)) Scheduler::Get().DestroyLater(*this);
}

void Object::Retire() {
  Visit([](Object& object) {
    // Counted even for an object that was inactive already, so its routines end too.
    ++object._deactivations;
    for (Component& component : object.components()) component.Retire();
  });
}

// Root objects hang under the stage, which is hidden here; `_parent` itself still leads to it.
Ref<Object> Object::parent() const { return _parent && !World::IsStage(*_parent) ? _parent : nullptr; }

Object& Object::Child(int index) const {
  if (index < 0 || index >= childCount()) Fail("\"{}\" has no child {}", name, index);
  return *_children[index];
}

int Object::siblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + siblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, _parent->childCount() - 1);
  // The two cases shift the objects between by one place. In A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Object::FullPath() const { return parent() ? _parent->FullPath() + '/' + name : name; }

Ref<Object> Object::Find(std::string_view path) const {
  const Object* found = this;
  // The top is the stage for an object in the scene, so "/Root" looks among the root objects. A
  // path starting with "//" searches below this object instead.
  if (path.starts_with('/') && !path.starts_with("//")) {
    while (found->_parent) found = found->_parent;
    path.remove_prefix(1);
  }
  bool anyDepth = false;
  while (found && !path.empty()) {
    // An empty step, left by a double slash, makes the next name match at any depth. "A//B" gives
    // "A", "" and "B": child A, then the nearest B below it. ".." above the top yields null and
    // ends the loop.
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..")
      found = found->_parent;
    else if (!step.empty() && step != ".")
      found = anyDepth ? FindBelow(*found, step) : FindChild(*found, step);
    anyDepth = step.empty();
  }
  return const_cast<Object*>(found);
}

std::unique_ptr<Object> Object::Release() {
  const auto place = _parent->_children.begin() + siblingIndex();
  // Ownership is taken before the erase, which would otherwise destroy the object. It needs a
  // parent.
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  _parent = nullptr;
  return self;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  Object& target = parent ? *parent : World::Get().stage();
  // `IsWithin` also holds for the object itself, so this rules out every cycle. Both sides must
  // agree on being in the scene, because moving does not create components.
  if (!_parent || target._inScene != _inScene || target.IsWithin(*this)) {
    Fail("\"{}\" cannot be put under \"{}\"", name, target.name);
  }
  // Read before the move, as the world pose is derived from the old parent. `scale` gives lengths
  // without sign, so mirroring is restored from the local scale.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = scale() * glm::sign(_scale);

  target._children.push_back(Release());
  _parent = &target;
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPose(worldPosition, worldRotation);
    // Measures how far the new parent stretches each axis of the object as now turned. With a
    // world scale of (-2, 2, 2) and an unrotated parent of scale 4, the local scale becomes (-0.5,
    // 0.5, 0.5). If an axis is flattened to zero the division is skipped and the local scale
    // stays.
    const Mat4 turned = target.worldMatrix() * glm::mat4_cast(_rotation);
    const Vec3 inherited{Length(turned[0]), Length(turned[1]), Length(turned[2])};
    if (glm::all(glm::greaterThan(inherited, Vec3(0)))) SetLocalScale(worldScale / inherited);
  }
  UpdateActivity();
  RefreshComponents();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.MarkMoved();
  // Comes last, since `Join` reads the parent and runs callbacks. The returned reference survives
  // growth of `_children`, which holds pointers.
  if (_inScene) adopted.Join();
  return adopted;
}

std::unique_ptr<Object> Object::Copy() const {
  Relinker relinker;
  CopiedComponents copied;
  auto copy = CopyTree(*this, relinker, copied);
  for (const auto& [to, from] : copied) from->type().Copy(to, from, relinker);
  return copy;
}

void Object::Visit(FunctionRef<void(Object&)> visit) {
  visit(*this);
  for (Object& child : children()) child.Visit(visit);
}

Ref<Component> Object::Get(const Type& type) const {
  for (Component& component : components()) {
    if (component.type().IsA(type)) return component;
  }
  return {};
}

Component& Object::RequireComponent(Component* found, std::string_view className) const {
  if (!found) Fail("\"{}\" has no {}", name, className);
  return *found;
}

Component& Object::Add(const Type& type) {
  if (!type.make) Fail("{} cannot be put on an object", type.name);
  Component& component = *_components.emplace_back(type.make());
  component._object = this;
  component._type = &type;
  // Outside the scene nothing is called yet; `Join` catches up when the object enters it.
  if (_inScene) {
    component.OnJoin();
    component.Refresh();
  }
  return component;
}

void Object::Remove(Component& component) {
  component.Retire();
  // Looked up only after `Retire`, whose callbacks may change the list. If one of them removed
  // this same component, it is gone from the list and there is nothing left to free.
  const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  if (place == _components.end()) return;
  Scheduler::Get().FreeLater(std::move(*place));
  _components.erase(place);
}

void Object::Send(std::string_view method, const Value& argument) {
  // An empty value means no argument at all, so only operations that accept that count are found.
  const std::span<const Value> arguments(&argument, std::holds_alternative<std::monostate>(argument) ? 0 : 1);
  const std::string wanted(method);  // A receiver may overwrite the text that the caller passed.
  bool answered = false;
  for (Component& component : components()) {
    if (const Method* found = component.type().FindMethod(wanted, arguments.size())) {
      // Set before the call, so a receiver that fails still counts as an answer. `Guard` lets the
      // remaining components get the message.
      answered = true;
      component.Guard([&] { found->call(&component, arguments, this); });
    }
  }
  if (!answered) Log::Error("{}: nobody answers the message \"{}\"", FullPath(), wanted);
}

}  // namespace vt
