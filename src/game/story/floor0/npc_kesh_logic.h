#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// What the wounded Kesh has to say. Once helped, he is gone by the next visit to the floor.
class NpcKeshLogic : public Component {
public:
  static void Describe(Schema<NpcKeshLogic>& schema);

  void OnNpcInteract();

private:
  void OnStart() override;
};

}  // namespace vt
