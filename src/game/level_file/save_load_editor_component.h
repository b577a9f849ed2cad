#pragma once

namespace vt {

struct XmlElement;

/// A component that keeps its own settings in the level file. `AttributeText` gives the values their form.
class ISaveLoadEditorComponent {
public:
  /// Runs before the object is in the scene. Throws for a missing or bad attribute.
  virtual void LoadEditorComponentData(const XmlElement& element) = 0;
  virtual XmlElement& SaveEditorComponentData(XmlElement& element) const = 0;

protected:
  ~ISaveLoadEditorComponent() = default;
};

}  // namespace vt
