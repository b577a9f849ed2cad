/*
 * Turns an XML element into an object tree in two passes over one shared queue. The first pass
 * makes or copies the objects, walks the child elements depth first and queues each element with
 * the object or component it describes. The second goes through the queue in the same order and
 * sets the fields. The queue holds plain pointers, so elements, objects and components must stay
 * in place until ReadFields has run.
 */
#include "runtime/scene/object_reader.h"

#include <algorithm>

#include "runtime/scene/content.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

const Type& ComponentType(std::string_view name) {
  const Type* type = Type::Find(name);
  if (!type) Fail("there is no component \"{}\"", name);
  return *type;
}

/// The nth element of a class stands for the object's nth component of it, which is added when it is missing.
Component& ComponentFor(const XmlElement& element, const XmlElement& parent, Object& object) {
  const Type& type = ComponentType(element.name);
  // The element is itself one of the parent's children, so its address ends the range and only
  // siblings before it count. For a third BoxCollider the count is 2, so the loop passes two such
  // components and returns the third, or one is added.
  auto earlier = std::count_if(parent.children.data(), &element,
                               [&](const XmlElement& sibling) { return sibling.name == element.name; });
  for (Component& component : object.components()) {
    // The type is compared first, so components of other types do not use up the count.
    if (&component.type() == &type && earlier-- == 0) return component;
  }
  return object.Add(type);
}

// Depth first: the object's own component wins, then the first child's whole subtree is searched
// before the second child.
Component* FirstWithin(Object& object, const Type& type) {
  Component* found = object.Get(type).get();
  for (int i = 0; !found && i < object.childCount(); ++i) found = FirstWithin(object.Child(i), type);
  return found;
}

void ReadAttribute(Object& object, std::string_view name, std::string_view text) {
  const size_t dot = name.find('.');
  if (dot == name.npos) return TypeOf<Object>().Set(&object, name, text, &object);

  // "Door.ident" splits at index 4 into the class "Door" and the field "ident"; without a dot the
  // whole name is a field of the object.
  Component* component = FirstWithin(object, ComponentType(name.substr(0, dot)));
  if (!component) Fail("\"{}\" holds no {}", object.name, name.substr(0, dot));
  component->type().Set(component, name.substr(dot + 1), text, &object);
}

}  // namespace

std::unique_ptr<Object> ObjectReader::Read(const XmlElement& element) {
  ObjectReader reader;
  auto object = reader.Build(element);
  reader.ReadFields();
  return object;
}

void ObjectReader::Apply(const XmlElement& element, Object& object) {
  ObjectReader reader;
  reader.BuildInto(element, object);
  reader.ReadFields();
}

std::unique_ptr<Object> ObjectReader::Build(const XmlElement& element) {
  auto object = std::make_unique<Object>();
  if (const std::string* original = element.Find("use")) {
    // The copy replaces the blank object, and BuildInto then lays this element over it.
    element.Reading([&] { object = Content::Get().CopyOf(*original); });
  }
  BuildInto(element, *object);
  return object;
}

void ObjectReader::BuildInto(const XmlElement& element, Object& object) {
  if (const std::string* name = element.Find("name")) object.name = *name;
  // Queued ahead of the children, so the object's own attributes are set first and a nested
  // element that sets the same field wins.
  _pending.push_back({&element, &object, nullptr});

  for (const XmlElement& child : element.children) {
    child.Reading([&] {
      if (child.name == "Object")
        object.Adopt(Build(child));
      else if (child.name == "Edit")
        BuildInto(child, object.At(child.Required("path")));
      else
        _pending.push_back({&child, &object, &ComponentFor(child, element, object)});
    });
  }
}

void ObjectReader::ReadFields() {
  for (const Pending& pending : _pending) {
    const XmlElement& element = *pending.element;
    element.Reading([&] {
      if (Component* component = pending.component) {
        component->type().Read(component, element, pending.object);
        // Called as soon as this component's fields are set; those later in the queue have not
        // been read yet.
        component->OnRead();
        return;
      }
      // The attribute that steered the first pass is no field, so it is skipped here.
      const std::string_view structural = element.name == "Object" ? "use" : "path";
      for (const auto& [name, text] : element.attributes) {
        if (name != structural) ReadAttribute(*pending.object, name, text);
      }
    });
  }
  _pending.clear();
}

}  // namespace vt
