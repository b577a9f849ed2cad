#pragma once

#include <vector>

#include "runtime/scene/component.h"

namespace vt {

class NavAgent;

/// The script of the room that shows the runtime alone: a figure paces through a gate, or round it when it is
/// shut.
class Showroom : public Component {
public:
  static void Describe(Schema<Showroom>& schema);

  void SetGateClosed(bool closed);

  Ref<NavAgent> walker;
  std::vector<Ref<Object>> stops;
  Ref<Object> gate;

private:
  void OnFrame() override;

  int _stop = -1;
};

}  // namespace vt
