#pragma once

#include <string>

#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// A quest item, carried in the bag.
class ItemForInteract : public Component {
public:
  static void Describe(Schema<ItemForInteract>& schema);

  std::string GetName() const;

  std::string ident;  ///< Also the name of its template under "ItemsForInteract/".
  Sprite icon;
  int nameLocalizId = 0;
};

}  // namespace vt
