/*
 * Registers the component types of the render folder in one call; a new type has to join the list.
 */
#include "runtime/render/register.h"

#include "runtime/render/camera.h"
#include "runtime/render/light.h"
#include "runtime/render/mesh_view.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/render/render_scene.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"

namespace vt {

void RegisterRender() { Register<Ambience, Camera, Light, MeshView, ParticleEmitter, SpriteView>(); }

}  // namespace vt
