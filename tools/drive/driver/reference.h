#pragma once

#include "runtime/scene/scene.h"

namespace vt {

/// The objects whose path ends with `tail`, active ones first. A step "[2]" is the third child, "[-1]" the
/// last and "*" any; "//" stands for any number of steps.
std::vector<Ref<Object>> FindAllByTail(std::string_view tail);
/// The first of them. Throws when there is none.
Object& FindByTail(std::string_view tail);

/// A field or operation that a script names: `Player.hp` (of the first component of that class),
/// `PATH:Text.text`, or `PATH:active` for one of the object itself. Throws when there is none.
class Reference {
public:
  explicit Reference(std::string_view text);

  /// Also knows `scene`, `timeScale`, `analytics` (the lines reported so far); after `PATH:` the words
  /// `exists`, `shown`, `children`, `x`, `y`, `z` (in the world), `yaw` (the heading in the world, 0 to 360
  /// degrees) and `distance(PATH)`; and an operation's result: `QuestsBD.GetQuestStatus(kesh_help)`.
  static std::string Read(std::string_view text);

  void Set(std::string_view value) const;
  Value Call(std::span<const std::string> arguments) const;

private:
  Object* _object = nullptr;
  void* _owner = nullptr;
  const Type* _type = nullptr;
  std::string_view _member;
};

}  // namespace vt
