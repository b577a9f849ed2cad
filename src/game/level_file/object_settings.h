#pragma once

namespace vt {

class Object;
struct XmlElement;

/// Sets the components of a fresh copy from a level file's attributes. Throws `FileError`.
void LoadObjectSettings(Object& object, const XmlElement& settings);

/// The attributes of the object's own components. Where two kinds use one name, the later kind's value is
/// kept.
XmlElement SaveObjectSettings(Object& object);

}  // namespace vt
