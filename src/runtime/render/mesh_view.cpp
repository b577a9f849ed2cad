/*
 * Turns a model component into draw data: one instanced mesh, a soft quad for each glowing part,
 * and flat footprints for the shadows on the ground. The geometry comes either from a named mesh
 * through SetMesh or from parts read one by one through ReadPart and installed by OnRead. Submit
 * and AddOccluders only read that state and the object's world matrix, and both do nothing while
 * there is no geometry. The colours packed in Submit are laid out as the mesh shader's instance
 * inputs expect them.
 */
#include "runtime/render/mesh_view.h"

#include <algorithm>

#include "runtime/render/draw_queue.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kHaloStrength = 0.5f;
constexpr float kHaloLift = 0.3f;  // Towards the viewer, clear of whatever the glowing part is mounted on.
// Only what stands on the ground shades it: not a door that has slid up or down.
constexpr float kLowestCaster = 0.25f;
// Tested against the underside: a box centred at 1.5 with a half height of 0.2 starts at 1.3 and
// casts nothing.
constexpr float kHighestCaster = 1.2f;

// The smallest axis scale sizes the glow, so a model stretched along one axis does not get a
// swollen halo.
void SubmitHalos(const Geometry& geometry, const Mat4& world, Color tint, float strength, DrawQueue& queue) {
  const float scale = std::min({Length(world[0]), Length(world[1]), Length(world[2])});
  for (const Geometry::Halo& halo : geometry.halos) {
    const Vec3 from = world * Vec4(halo.from, 1);
    const Vec3 to = world * Vec4(halo.to, 1);
    // Small halos move by no more than their own radius: 0.1 at scale 2 is lifted 0.2, while 0.5
    // at scale 1 stops at 0.3.
    const Vec3 lift = -queue.viewpoint.Towards(from) * std::min(kHaloLift, halo.radius * scale);
    // On a partly tinted model only the halos marked for it take the tint; on others all do.
    const Color color = halo.tint || !geometry.partlyTinted ? halo.color * tint : halo.color;
    queue.quads.push_back({.corners = queue.Billboard(from + lift, to + lift, halo.radius * scale),
                           .color = color.WithAlpha(kHaloStrength * strength),
                           .soft = true,
                           .additive = true});
  }
}

}  // namespace

void MeshView::Describe(Schema<MeshView>& schema) {
  schema.Property<&MeshView::mesh, &MeshView::SetMesh>("mesh").Carry<&MeshView::_geometry>();
  schema.Field<&MeshView::color>("color").Field<&MeshView::material>("material");
  schema.Field<&MeshView::brightness>("brightness").Field<&MeshView::dissolve>("dissolve");
  schema.Field<&MeshView::flash>("flash").Children<&MeshView::ReadPart>();
}

void MeshView::Override(Object& root, Asset<Material> material) {
  for (const Ref<MeshView> view : root.AllInChildren<MeshView>()) view->overrideMaterial = material;
}

void MeshView::Dissolve(Object& root, float amount) {
  for (const Ref<MeshView> view : root.AllInChildren<MeshView>()) view->dissolve = amount;
}

void MeshView::Flash(Object& root, Color color) {
  for (const Ref<MeshView> view : root.AllInChildren<MeshView>()) view->flash = color;
}

void MeshView::SetMesh(Asset<Mesh> mesh) {
  _mesh = mesh;
  _geometry = mesh ? mesh->geometry() : nullptr;
  ReachChanged();
}

// Parts gather in a separate, writable geometry, since _geometry is const and may be shared with a
// mesh asset.
void MeshView::ReadPart(const XmlElement& part) {
  if (!_partsBeingRead) _partsBeingRead = std::make_shared<Geometry>();
  ReadParts(part, {}, *_partsBeingRead);
}

void MeshView::OnRead() {
  if (!_partsBeingRead) return;
  // This has to come before the move, because it clears _geometry. The move then empties
  // _partsBeingRead, so a later read starts afresh.
  SetMesh({});
  _geometry = std::move(_partsBeingRead);
}

Visual::Reach MeshView::WorldReach() const {
  return _geometry ? ToWorld(_geometry->Center(), _geometry->Radius()) : ToWorld(Vec3(0), 0);
}

void MeshView::Submit(DrawQueue& queue) const {
  static const Material plain;
  const Material& look = overrideMaterial ? *overrideMaterial : material ? *material : plain;
  // Paint is applied separately in the shader, so the look's colour fades to white here as paint
  // rises; otherwise it would count twice. The look's alpha is kept either way.
  const Color tint = color * Lerp(look.color, kWhite.WithAlpha(look.color.a), look.paint);
  if (!_geometry || dissolve >= 1 || tint.a <= 0) return;

  const Mat4& world = object().worldMatrix();
  const Reach reach = WorldReach();
  // The queue receives the address of the _geometry member, not a copy, so this view must stay
  // alive and keep its mesh until the queue has been drawn.
  queue.meshes.push_back(
      {.geometry = &_geometry,
       .instance = {.rows = glm::mat3x4(glm::transpose(world)),
                    .tint = tint.ToVec4(),
                    .paint = look.color.WithAlpha(look.paint).ToVec4(),
                    .flash = Vec4(Vec3(flash.ToVec4()) * flash.a, dissolve),
                    .shading = {brightness, look.emit, !_geometry->partlyTinted, !look.additive}},
       .center = reach.center,
       .radius = reach.radius,
       .blended = tint.a < 1 || look.additive,
       .onTop = look.onTop});
  // Glow fades with all three: at alpha 1, half dissolved and half painted, a quarter of the
  // strength is left.
  SubmitHalos(*_geometry, world, tint, tint.a * (1 - dissolve) * (1 - look.paint), queue);
}

void MeshView::AddOccluders(std::vector<Occluder>& occluders) const {
  if (!_geometry) return;
  for (const Geometry::Caster& caster : _geometry->casters) {
    const Mat4 box = object().worldMatrix() * caster.box;
    // The columns run from the centre to the faces, so their absolute heights add up to the half
    // height of the box however it is turned.
    const float halfHeight = std::abs(box[0].y) + std::abs(box[1].y) + std::abs(box[2].y);
    if (box[3].y + halfHeight < kLowestCaster || box[3].y - halfHeight > kHighestCaster) continue;

    // The footprint lies along the box's flattest axis and holds the other two however they lean.
    const auto ground = [&](int column) { return Vec2(box[column].x, box[column].z); };
    const int flattest =
        std::ranges::max({0, 1, 2}, std::less(), [&](int i) { return glm::length(ground(i)); });
    // A box with no extent on the ground has no direction, and normalising zero would give NaN.
    if (ground(flattest) == Vec2(0)) continue;
    Occluder occluder{ground(3), glm::normalize(ground(flattest)), Vec2(0), box[3].y + halfHeight,
                      caster.wall};
    // Each axis adds its reach along and across the footprint. A level box with half axes 2 and
    // 0.5 gets just those back; a leaning third axis widens it.
    for (int column = 0; column < 3; ++column) occluder.half += glm::abs(occluder.Turn(ground(column)));
    occluders.push_back(occluder);
  }
}

}  // namespace vt
