/*
 * Turns a bare template name into a content template by trying one folder after another, so an
 * earlier folder hides a template of the same name in a later one.
 */
#include "game/level_file/resources_load_extension.h"

#include "runtime/scene/content.h"

namespace vt {

Ref<Object> ResourcesLoadExtension::Load(std::string_view name) {
  for (const std::string_view folder : kFolders) {
    if (const Ref<Object> found = LoadFrom(folder, name)) return found;
  }
  return {};
}

Ref<Object> ResourcesLoadExtension::LoadFrom(std::string_view folder, std::string_view name) {
  // The folder brings its own closing slash: "Enemy/" and "Rat" make "Enemy/Rat".
  const std::string entry = std::string(folder).append(name);
  if (!Files::IsPlainName(name) || !Content::Get().HasTemplate(entry)) return {};
  return Content::Get().Template(entry);
}

}  // namespace vt
