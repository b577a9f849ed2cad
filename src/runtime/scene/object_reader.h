#pragma once

#include <memory>
#include <vector>

#include "runtime/core/xml.h"
#include "runtime/scene/object.h"

namespace vt {

/// Turns XML into objects. A mistake throws `FileError`.
///
///     <Object name="Gate" use="kit/Door" pos="0 0 4" Door.ident="gate">   a copy of a template;
///     `Class.field`
///                                                                         reaches the first such component
///                                                                         in it
///       <BoxCollider size="4 3 1"/>                     changes the template's collider, or adds one
///       <Edit path="Frame/Lamp" active="false"/>        changes a child that the template brought
///       <Object name="Sign"/>                           adds a child
///     </Object>
///
/// The whole tree is built before any field is read, so links may point forward.
class ObjectReader {
public:
  /// Makes an object that has no parent yet.
  static std::unique_ptr<Object> Read(const XmlElement& element);
  /// Applies an element's attributes and children to an object that is not in the scene yet.
  static void Apply(const XmlElement& element, Object& object);

  /// The two passes, for callers that work between them. The element must outlive the reader.
  std::unique_ptr<Object> Build(const XmlElement& element);
  void ReadFields();

private:
  struct Pending {
    const XmlElement* element;
    Object* object;
    Component* component;  ///< Null for the object's own attributes.
  };

  void BuildInto(const XmlElement& element, Object& object);

  std::vector<Pending> _pending;
};

}  // namespace vt
