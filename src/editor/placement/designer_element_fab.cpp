/*
 * Shows one palette entry and arms the brush with it when clicked. Each time the entry is enabled,
 * its label is derived from the template's name and, if it has no sprite, its icon is taken from a
 * rendered picture of the template.
 */
#include "editor/placement/designer_element_fab.h"

#include "editor/frame/engine.h"
#include "editor/placement/editor_brush.h"
#include "game/level_file/resources_load_extension.h"
#include "game/world/layers.h"
#include "game/world/props/color_variations.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// Markers and map elements are masked out, so they do not appear in the icon.
constexpr LayerMask kPictured = ~MaskOf(Layer::kMarker, Layer::kMiniMapElement, Layer::kFullMapElement);

TextureRegion PictureOf(const Object& original) {
  // Copies put on their paint when they are created, which a template never is.
  for (const auto paint : original.AllInChildren<ColorVariations>()) paint->SetColor(paint->currColorIndex);
  // Folders are tried in order and the first that holds the name wins, so the picture's path is
  // one that loads.
  for (const std::string_view folder : ResourcesLoadExtension::kFolders) {
    if (ResourcesLoadExtension::LoadFrom(folder, original.name))
      return Renderer::Get().TemplatePicture(std::string(folder) + original.name, kPictured);
  }
  // A template found in none of them is an error here and gets no blank icon.
  Fail("\"{}\" lies in no folder that a level can name", original.name);
}

/// "WallLabLamp" becomes "Wall Lab Lamp", which can wrap.
std::string SpaceWords(std::string_view name) {
  const auto isLower = [](char letter) { return letter >= 'a' && letter <= 'z'; };
  std::string words;
  for (const char letter : name) {
    // A space goes only where a lower-case letter meets something else: "Lamp2" becomes "Lamp 2",
    // but "TVSet" stays whole.
    if (!words.empty() && isLower(words.back()) && !isLower(letter)) words += ' ';
    words += letter;
  }
  return words;
}

}  // namespace

void DesignerElementFab::Describe(Schema<DesignerElementFab>& schema) {
  using Self = DesignerElementFab;
  schema.Base<Control>().Field<&Self::obj>("obj").Field<&Self::objectType>("objectType");
  schema.Field<&Self::setOnlyOnEditorFloor>("setOnlyOnEditorFloor").Field<&Self::armedMark>("armedMark");
  schema.Field<&Self::iconImage>("iconImage").Field<&Self::nameText>("nameText");
}

void DesignerElementFab::OnEnable() {
  nameText->text = SpaceWords(obj->name);
  if (!iconImage->sprite) iconImage->region = PictureOf(*obj);
}

void DesignerElementFab::OnPointerClick(PointerEvent&) { Engine::Instance()->brush->SetBrush(*this); }

}  // namespace vt
