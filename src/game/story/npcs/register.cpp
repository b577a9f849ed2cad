/*
 * Registers the five concrete survivor components; their abstract bases are left out.
 */
#include "game/story/npcs/register.h"

#include "game/story/npcs/survivors.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterSurvivors() { Register<VessaMorrick, TeodorHalvik, IlvaneQuarle, MarekBrennik, KeshBrennik>(); }

}  // namespace vt
