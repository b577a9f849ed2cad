#pragma once

#include <string_view>

#include "runtime/scene/ref.h"

namespace vt {

class Object;

/// Finds the templates that level files name.
class ResourcesLoadExtension {
public:
  static constexpr std::string_view kEnemyFolder = "Enemy/";
  /// In the order in which they are searched.
  static constexpr std::string_view kFolders[] = {"Environment/Floor/",
                                                  "Environment/Wall/",
                                                  "Environment/Roof/",
                                                  "Environment/Stairs/",
                                                  "Environment/Decals/",
                                                  "Environment/Door/",
                                                  "Environment/Objects/",
                                                  "Environment/FX/",
                                                  kEnemyFolder,
                                                  "Items/",
                                                  "Other/",
                                                  "NPC/",
                                                  "Trap/"};

  /// The first template of that name in the folders, or empty. A name is never taken as a path.
  static Ref<Object> Load(std::string_view name);
  static Ref<Object> LoadFrom(std::string_view folder, std::string_view name);
};

}  // namespace vt
