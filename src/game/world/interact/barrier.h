#pragma once

#include <string>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

class SpriteView;

/// What doors and laser doors share: they block the way while closed, and show their state on the map.
class Barrier : public Component {
public:
  static void Describe(Schema<Barrier>& schema);

  bool DoorIsOpened() const { return _opened; }

  std::string ident;
  Ref<Object> collision;       ///< Blocks the way while closed.
  Ref<SpriteView> mapElement;  ///< Its children are marks that the first opening removes.
  Color closedDoor = kClear;
  Color openedColor = kClear;

protected:
  /// Returns false when it was like that already.
  bool SetOpened(bool opened);

private:
  bool _opened = false;
};

}  // namespace vt
