#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace vt {

/// A category of the palette. When first shown it adds an entry for each template of its folders that the
/// palette does not hold yet, so that only the exceptions are written by hand.
class PaletteShelf : public Component {
public:
  static void Describe(Schema<PaletteShelf>& schema);

  std::vector<std::string> folders;
  Ref<Object> entryFab;
  bool setOnlyOnEditorFloor = false;

private:
  void OnStart() override;
};

}  // namespace vt
