/*
 * Loads the played project once on creation and moves its three lists into the neighbouring
 * components, replacing whatever those held.
 */
#include "game/state/story_resources.h"

#include "game/level_file/level_project.h"
#include "game/state/quests_bd.h"
#include "runtime/scene/object.h"

namespace vt {

void StoryResources::OnCreate() {
  ProjectResources resources = LevelProject::Played().LoadResources();
  Get<GlobalVars>()->vars = std::move(resources.vars);
  Get<DocumentsBD>()->bd = std::move(resources.documents);
  Get<QuestsBD>()->bd = std::move(resources.quests);
}

}  // namespace vt
