#pragma once

#include "game/state/saves/save_document.h"

namespace vt {

/// What "a.assets" holds: the progress of every achievement, over all games.
struct AchievementsFile {
  static constexpr std::string_view kRoot = "Achievements";

  struct Entry {
    void Exchange(SaveValues values) { values("Ident", ident).AtLeast(0, "Progress", progress); }

    std::string ident;
    int progress = 0;
  };

  void Exchange(SaveDocument& document) { document.Each({}, "Achievement", entries); }

  std::vector<Entry> entries;
};

}  // namespace vt
