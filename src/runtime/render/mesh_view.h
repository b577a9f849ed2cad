#pragma once

#include "runtime/render/material.h"
#include "runtime/render/mesh.h"
#include "runtime/render/visual.h"

namespace vt {

/// Shows a model: a named `Mesh`, or the parts written inside the component.
class MeshView : public Visual {
public:
  static void Describe(Schema<MeshView>& schema);

  /// Sets `overrideMaterial` on every model of a tree; the empty material gives each its own look back.
  static void Override(Object& root, Asset<Material> material);
  /// These set `dissolve` and `flash` on every model of a tree, since a figure is many.
  static void Dissolve(Object& root, float amount);
  static void Flash(Object& root, Color color);

  Asset<Mesh> mesh() const { return _mesh; }
  void SetMesh(Asset<Mesh> mesh);

  Reach WorldReach() const override;
  void Submit(DrawQueue& queue) const override;
  bool CastsShadows() const override { return _geometry && !_geometry->casters.empty(); }
  void AddOccluders(std::vector<Occluder>& occluders) const override;

  Color color;  ///< Multiplies the tinted parts; its alpha fades the whole model.
  Asset<Material> material;
  Asset<Material> overrideMaterial;  ///< Drawn instead of `material` while set; copies do not take it along.
  float brightness = 1;              ///< Above 1 it stands out from the room, even in the dark.
  float dissolve = 0;                ///< Burns the model away; nothing is left at 1.
  Color flash = kClear;              ///< Light added to every part, times its alpha.

private:
  void OnRead() override;
  void ReadPart(const XmlElement& part);

  Asset<Mesh> _mesh;
  std::shared_ptr<const Geometry> _geometry;
  std::shared_ptr<Geometry> _partsBeingRead;
};

}  // namespace vt
