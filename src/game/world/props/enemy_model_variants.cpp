/*
 * Picks one entry of `meshes` at random when the component starts and gives it to the mesh view.
 */
#include "game/world/props/enemy_model_variants.h"

#include "runtime/scene/scene.h"

namespace vt {

void EnemyModelVariants::Describe(Schema<EnemyModelVariants>& schema) {
  schema.Field<&EnemyModelVariants::meshRender>("meshRender").Field<&EnemyModelVariants::meshes>("meshes");
}

void EnemyModelVariants::OnStart() { meshRender->SetMesh(Random::Pick(meshes)); }

}  // namespace vt
