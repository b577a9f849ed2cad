#include "driver/command.h"
#include "driver/fighter.h"
#include "driver/hero_legs.h"
#include "driver/reference.h"
#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/level_up_window.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/interact_object.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/core/lists.h"
#include "runtime/physics/collider.h"

// The commands that play the hero. They read the scene as a player reads the screen, and change it only by
// input.
namespace vt {
namespace {

constexpr float kArrivalDistance = 0.25f;
constexpr float kLargestGap = 2;        ///< A thing in a wall or on a table cannot be stood on.
constexpr float kStuckSeconds = 5;      ///< Long enough for a door to open.
constexpr float kProgress = 1;          ///< Metres that count as getting on.
constexpr float kHandOverSeconds = 20;  ///< How long the game may keep the hero before a command begins.
constexpr float kLongestFight = 900;

/// Lets go of the keys however a command ends.
struct Hands {
  ~Hands() { Fighter::LetGo(); }
};

bool IsLevelUpOpen() { return GameUI::Instance()->levelUpWindow->object().activeInScene(); }

/// A dialogue, a window or a cut-scene has taken over.
bool IsHeroHeld() {
  const auto legs = PlayerMovementController::Instance();
  return !legs || ((legs->lockMovement || Time::Paused()) && !IsLevelUpOpen());
}

void AwaitHero(Session& session) {
  if (!session.PassUntil(kHandOverSeconds, [] { return !IsHeroHeld(); }))
    Fail("the hero is not free to move");
}

void ChoosePerk(Session& session) {
  const Ref<LevelUpWindow> window = GameUI::Instance()->levelUpWindow;
  Fighter::LetGo();
  for (const double end = Time::RealNow() + kHandOverSeconds; IsLevelUpOpen();) {
    if (Time::RealNow() > end) Fail("no perk can be chosen");
    session.Pass(0.5f);
    TryClick(session, window->perksContent->Child(0));
  }
}

/// Whether play goes on with this hero: he has not been taken over, nor left behind with his floor.
bool CanPlay(Ref<Player> hero) {
  if (hero && hero->dead()) Fail("the hero has died");
  return hero && !IsHeroHeld();
}

struct FightStyle {
  bool keepWeapon = false;
  bool stopAtLevelUp = false;
  bool wholeArena = false;
};

void Fight(Session& session, FightStyle style) {
  const Ref<Player> hero = Player::Instance();
  const Hands hands;
  Fighter fighter(session, style.keepWeapon);
  for (const double end = Time::RealNow() + kLongestFight; CanPlay(hero); session.Step()) {
    if (Time::RealNow() > end) Fail("the fight does not end; {} still attack", hero->attackers.size());
    if (IsLevelUpOpen()) {
      if (style.stopAtLevelUp) return;
      ChoosePerk(session);
    } else if (Fighter::HasFoes() || (style.wholeArena && LevelEngine::Instance()->arenaBattleProcess)) {
      fighter.Act();
    } else {
      return;
    }
  }
}

void FightCommand(Session& session, Arguments arguments) {
  for (const std::string& option : arguments) {
    if (option != "keep" && option != "ask") Fail("there is no way of fighting called \"{}\"", option);
  }
  AwaitHero(session);
  Fight(session, {.keepWeapon = Contains(arguments, "keep"),
                  .stopAtLevelUp = Contains(arguments, "ask"),
                  .wholeArena = true});
  session.Step();
}

/// Where a walk leads: to a place, or to an object, which may move or be taken.
class Goal {
public:
  explicit Goal(const std::string& text) : _isPlace(text.find(',') != text.npos) {
    if (_isPlace) {
      _place = codec::Parse<Vec3>(ReplaceAll(text, ",", " "));
    } else {
      _object = FindByTail(text);
      if (!_object->activeInScene()) Fail("{} is hidden", _object->FullPath());
    }
  }

  /// What is used from in front has its trigger there.
  Vec3 Place() const {
    if (_isPlace) return _place;
    const Ref<Collider> collider = _object->Get<Collider>();
    if (!collider || !collider->trigger()) return _object->position();
    return Flat(_object->ToWorld(collider->center())) + kUp * _object->position().y;
  }

  /// It has been picked up, or offers its button.
  bool IsAttained() const {
    if (_isPlace) return false;
    if (!_object || !_object->activeInScene()) return true;
    const Ref<InteractObject> offered = GameUI::Instance()->currInteractObj();
    return offered && offered->object().IsWithin(*_object);
  }

private:
  bool _isPlace;
  Vec3 _place{0};
  Ref<Object> _object;
};

void Walk(Session& session, const std::string& destination, bool fightBack) {
  AwaitHero(session);
  const Ref<Player> hero = Player::Instance();
  const Goal goal(destination);
  const Hands hands;

  Vec3 lastPlace = hero->object().position();
  for (double stuckAt = Time::Now() + kStuckSeconds; CanPlay(hero); session.Step()) {
    if (IsLevelUpOpen()) {
      ChoosePerk(session);
    } else if (fightBack && Fighter::HasFoes()) {
      Fight(session, {});
      stuckAt = Time::Now() + kStuckSeconds;
    } else {
      if (goal.IsAttained()) break;
      const Route route = Route::To(goal.Place());
      if (route.length < kArrivalDistance && route.gap < kLargestGap) break;

      const Vec3 here = hero->object().position();
      if (Distance(here, lastPlace) > kProgress) {
        lastPlace = here;
        stuckAt = Time::Now() + kStuckSeconds;
      }
      if (Time::Now() > stuckAt) Fail("the hero gets no further than {}", codec::Print(here));
      SteerHero(route.heading);
    }
  }
  Fighter::LetGo();
  session.Pass(2 * Time::kPhysicsStep);  // Triggers learn where he stands.
}

constexpr Command kCommands[] = {
    {"walk-to PATH", "runs to an object or a place x,y,z, fighting on the way; stops when the hero is locked",
     [](Session& s, Arguments a) { Walk(s, a[0], true); }},
    {"run-to PATH", "the same without fighting back", [](Session& s, Arguments a) { Walk(s, a[0], false); }},
    {"fight [HOW] [HOW]",
     "fights until nobody attacks and no arena runs; \"keep\" uses only the weapon in hand, \"ask\" stops at "
     "a level-up",
     FightCommand},
};

}  // namespace

std::span<const Command> HeroCommands() { return kCommands; }

}  // namespace vt
