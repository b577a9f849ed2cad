#pragma once

#include <vector>

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// A goal that spans all games on this device.
struct Achievement {
  static void Describe(Schema<Achievement>& schema);

  /// Announces the achievement when this completes it.
  void AddProgress(int value);
  bool IsComplete() const { return currProgress >= targetProgress; }
  std::string GetName() const { return names.GetLocalizationText(); }
  std::string GetDescr() const { return descrs.GetLocalizationText(); }

  std::string ident;
  bool enable = true;  ///< A disabled achievement is neither counted, listed nor announced.
  Sprite icon;
  QOLTLocalizatorTextList names;
  QOLTLocalizatorTextList descrs;
  int targetProgress = 1;
  int currProgress = 0;
};

/// The catalogue of achievements.
class AchievementsBD : public Singleton<AchievementsBD> {
public:
  static void Describe(Schema<AchievementsBD>& schema);

  /// Rewrites the achievements file. An unknown ident throws.
  void AddAchievementsProgress(std::string_view ident, int value);
  int GetTotalAchievementsCount() const;
  int GetCompletedAchievementsCount() const;

  std::vector<Achievement> achievements;
};

}  // namespace vt
