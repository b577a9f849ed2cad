#pragma once

#include <vector>

#include "runtime/render/mesh_view.h"

namespace vt {

/// Gives each monster of a kind one of several looks.
class EnemyModelVariants : public Component {
public:
  static void Describe(Schema<EnemyModelVariants>& schema);

  Ref<MeshView> meshRender;
  std::vector<Asset<Mesh>> meshes;

private:
  void OnStart() override;
};

}  // namespace vt
