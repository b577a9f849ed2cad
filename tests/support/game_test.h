#pragma once

#include "game/register.h"
#include "runtime/scene/object_reader.h"
#include "support/world_test.h"

namespace vt {

/// A world with the game's components and the stores of a fresh game.
class GameTest : public WorldTest {
protected:
  GameTest() {
    RegisterGame();
    Instantiate(Content::Get().Template("state/Provider"));
  }

  /// Starts a floor with the hero, the cameras and the HUD on 60 x 60 m of bare ground, and lets it settle.
  /// `level` goes inside "[LEVEL]": <Edit path="ENEMY"><Object use="Enemy/..."/></Edit>.
  Object& StartFloor(std::string_view level = {}, float settleSeconds = 0.2f) {
    Object scene;
    ObjectReader::Apply(XmlElement::Parse(fmt::format(R"(<Scene>
      <Object name="[LEVEL]" use="floor/Level" LevelEngine.gameUI="/[GAME]/GameUI">{}</Object>
      <Object name="Ground" layer="10" tag="Floor"><BoxCollider center="0 -.5 0" size="60 1 60"/><NavSurface/></Object>
      <Object name="[GAME]" use="floor/Game"/></Scene>)",
                                                      level)),
                        scene);
    world->ReplaceScene(scene);
    Pass(settleSeconds);
    return *world->Find("[LEVEL]");
  }
};

}  // namespace vt
