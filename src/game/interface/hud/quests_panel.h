#pragma once

#include <string_view>

#include "runtime/core/color.h"
#include "runtime/scene/component.h"

namespace vt {

struct LevelQuest;

/// The list of open quests on the display: one informer for each, main quests on top.
class QuestsPanel : public Component {
public:
  static void Describe(Schema<QuestsPanel>& schema);

  /// Replaces the quest's informer when it has one already.
  void ShowQuestInformer(const LevelQuest& quest, bool playAnimation);
  /// These two do nothing for a quest that is not listed.
  void RemoveInformer(std::string_view questIdent);
  void UpdateInformer(const LevelQuest& quest);

  Ref<Object> questFab;
  Color mainQuestColor, sideQuestColor, completeQuestColor;

private:
  Ref<Object> FindInformer(std::string_view questIdent) const;
};

}  // namespace vt
