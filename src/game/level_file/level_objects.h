#pragma once

#include "game/level_file/level_file.h"

namespace vt {

/// Objects that have no parent yet, each with the name of the group of a level that it belongs under.
using LevelObjects = std::vector<std::pair<std::string_view, std::unique_ptr<Object>>>;

/// Makes a level's objects, dialogues and arenas one at a time, in the order of its file, for a maker that
/// shows how far it has come.
class LevelMaker {
public:
  explicit LevelMaker(const LevelFile& level) : _level(level) { SkipEmpty(); }

  bool Done() const { return _holder >= kHolders.size() + 2; }
  /// The element of the file that the next piece comes from: "EnvironmentObject" ... "Dialogue",
  /// "BattleArena".
  std::string_view NextElement() const;
  /// The template of the next piece; empty for a dialogue or an arena.
  std::string_view NextTemplate() const;
  std::size_t Count() const;
  /// A bad attribute throws `FileError`.
  void MakeNext();
  LevelObjects Take() { return std::move(_made); }

private:
  void SkipEmpty();

  const LevelFile& _level;
  std::size_t _holder = 0;  ///< The holders, then the dialogues, then the arenas.
  std::size_t _index = 0;
  LevelObjects _made;
};

/// Makes a level's objects, dialogues and arenas. A bad attribute throws `FileError`.
LevelObjects MakeLevelObjects(const LevelFile& level);
/// The same under the groups of `root`, which lie at the origin. An error leaves `root` as it was.
void MakeLevelObjects(const LevelFile& level, Object& root);

/// Replaces a level's objects, dialogues and arenas by what lies under the groups of `root`.
void RecordLevelObjects(const Object& root, LevelFile& level);

/// Angles come out of a rotation with noise in their last digits, which would change a file at every save.
Vec3 SteadyAngles(Vec3 euler);

}  // namespace vt
