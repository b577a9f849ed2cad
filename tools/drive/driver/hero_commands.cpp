#include <algorithm>

#include "driver/command.h"
#include "driver/fighter.h"
#include "driver/hero_legs.h"
#include "driver/reference.h"
#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/interface/windows/level_up_window.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/interact_object.h"
#include "game/world/items/game_item.h"
#include "game/world/layers.h"
#include "game/world/player/player.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/core/lists.h"
#include "runtime/input/input.h"
#include "runtime/physics/collider.h"
#include "runtime/physics/physics.h"
#include "runtime/ui/place.h"

// The commands that play the hero. They read the scene as a player reads the screen, and change it only by
// input.
namespace vt {
namespace {

constexpr float kArrivalDistance = 0.25f;
constexpr float kPlaceGap = 0.8f;       ///< How far a place may lie from the walkable floor,
constexpr float kObjectGap = 2;         ///< and a thing, which may be in a wall or on a table.
constexpr float kStuckSeconds = 5;      ///< Long enough for a door to open.
constexpr float kProgress = 1;          ///< Metres that count as getting on.
constexpr float kLeastStep = 0.01f;     ///< In a frame; less means that something is in his way.
constexpr float kHandOverSeconds = 20;  ///< How long the game may keep the hero before a command begins.
constexpr float kReadingSeconds = 0.3f;
constexpr float kGatherRange = 9;
constexpr float kLongestFight = 900;
constexpr float kStalemateSeconds = 25;  ///< Then the foes are taken to be out of reach,
constexpr float kTruceSeconds = 8;       ///< and a walk goes on without minding them for this long.

constexpr std::string_view kFindInformers[] = {"NewEquipItemInformer", "NewInteractItemInformer",
                                               "NewBuildingInformer"};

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

/// Whether one shows depends on the time played, so no script could tell when to close it.
void SitOutAdvert(Session& session) {
  const std::vector<Ref<Object>> adverts = FindAllByTail("Advert");
  if (adverts.empty() || !adverts.front()->activeInScene()) return;
  Object& close = FindByTail("CloseAdvert");
  session.PassUntil(kHandOverSeconds, [&] { return TryClick(session, close); });
}

void AwaitHero(Session& session) {
  if (!session.PassUntil(kHandOverSeconds, [] { return !IsHeroHeld(); }))
    Fail("the hero is not free to move");
}

void Resume(Session& session, Arguments) {
  SitOutAdvert(session);
  AwaitHero(session);
  session.Pass(kReadingSeconds);  // A floor is restored in game time, which an advert stops.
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

/// Closes the notice of a find, if one is open.
void NoteFind(Session& session) {
  if (!IsHeroHeld()) return;
  for (const std::string_view informer : kFindInformers) {
    for (const Ref<Object> button : FindAllByTail(fmt::format("{}/Window/ButtonNext", informer))) {
      if (!button->activeInScene()) continue;
      Fighter::LetGo();
      session.Pass(kReadingSeconds);
      session.PassUntil(kHandOverSeconds, [&] { return TryClick(session, *button); });
    }
  }
}

/// Whether play goes on with this hero: he has not been taken over, nor left behind with his floor.
bool CanPlay(Ref<Player> hero) {
  if (hero && hero->dead()) Fail("the hero has died at {}", codec::Print(hero->object().position()));
  return hero && !IsHeroHeld();
}

struct FightStyle {
  bool keepWeapon = false;
  bool stopAtLevelUp = false;
  bool wholeArena = false;
};

/// False when it ends in a stalemate.
bool Fight(Session& session, FightStyle style) {
  const Ref<Player> hero = Player::Instance();
  const Hands hands;
  Fighter fighter(session, style.keepWeapon);
  for (const double end = Time::RealNow() + kLongestFight; CanPlay(hero); session.Step(), NoteFind(session)) {
    if (Time::RealNow() > end || fighter.TimeWithoutEffect() > kStalemateSeconds) return false;
    if (IsLevelUpOpen()) {
      if (style.stopAtLevelUp) break;
      ChoosePerk(session);
    } else if (Fighter::HasFoes() || (style.wholeArena && LevelEngine::Instance()->arenaBattleProcess)) {
      fighter.Act();
    } else {
      break;
    }
  }
  return true;
}

void FightCommand(Session& session, Arguments arguments) {
  for (const std::string& option : arguments) {
    if (option != "keep" && option != "ask") Fail("there is no way of fighting called \"{}\"", option);
  }
  AwaitHero(session);
  const FightStyle style{.keepWeapon = Contains(arguments, "keep"),
                         .stopAtLevelUp = Contains(arguments, "ask"),
                         .wholeArena = true};
  if (!Fight(session, style))
    Fail("the fight does not end; {} still attack", Player::Instance()->attackers.size());
  session.Step();
}

void Talk(Session& session, Arguments) {
  const Ref<DialogueParser> dialogue = GameUI::Instance()->dialogueParser;
  if (!session.PassUntil(kHandOverSeconds, [&] { return dialogue->talking(); })) Fail("nobody speaks");
  while (dialogue->talking()) {
    session.Pass(kReadingSeconds);
    Input::Get().SetKey(Key::Space, true);
    session.Step();
    Input::Get().SetKey(Key::Space, false);
  }
  session.Pass(kReadingSeconds);
}

Object& NearestOnTheFloor(const std::string& tail) {
  std::vector<Ref<Object>> found = FindAllByTail(tail);
  std::erase_if(found,
                [](Ref<Object> object) { return !object->activeInScene() || Place::Of(*object).canvas; });
  if (found.empty()) Fail("{} is hidden", FindByTail(tail).FullPath());
  return *std::ranges::min(found, {}, [](Ref<Object> object) {
    return Distance(object->position(), Player::Instance()->object().position());
  });
}

/// Where a walk leads: to a place, or to an object, which may move or be taken.
class Goal {
public:
  explicit Goal(Object& object) : _isPlace(false), _object(&object) {}
  explicit Goal(const std::string& text) : _isPlace(text.find(',') != text.npos) {
    if (_isPlace) {
      _place = codec::Parse<Vec3>(ReplaceAll(text, ",", " "));
    } else {
      _object = NearestOnTheFloor(text);
    }
  }

  /// What is used from in front has its trigger there.
  Vec3 Spot() const {
    if (_isPlace) return _place;
    const Ref<Collider> collider = _object->Get<Collider>();
    if (!collider || !collider->trigger()) return _object->position();
    return Flat(_object->ToWorld(collider->center())) + kUp * _object->position().y;
  }

  float LargestGap() const { return _isPlace ? kPlaceGap : kObjectGap; }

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

void Reach(Session& session, const Goal& goal, bool fightBack) {
  const Ref<Player> hero = Player::Instance();
  const Hands hands;

  double truceEnd = 0;
  Vec3 lastPlace = hero->object().position();
  std::optional<Vec3> lastStep;
  const auto step = [&] {
    session.Step();
    if (hero && !goal.IsAttained()) NoteFind(session);  // He has stepped on something else.
  };
  for (double stuckAt = Time::Now() + kStuckSeconds; CanPlay(hero); step()) {
    if (IsLevelUpOpen()) {
      ChoosePerk(session);
    } else if (fightBack && Fighter::HasFoes() && Time::Now() >= truceEnd) {
      if (!Fight(session, {})) truceEnd = Time::Now() + kTruceSeconds;
      stuckAt = Time::Now() + kStuckSeconds;
    } else {
      if (goal.IsAttained()) break;
      const Route route = Route::To(goal.Spot());
      if (route.length < kArrivalDistance && route.gap < goal.LargestGap()) break;

      const Vec3 here = hero->object().position();
      if (Distance(here, lastPlace) > kProgress) {
        lastPlace = here;
        stuckAt = Time::Now() + kStuckSeconds;
      }
      if (Time::Now() > stuckAt) Fail("the hero gets no further than {}", codec::Print(here));
      SteerHero(route.heading, lastStep && Distance(here, *lastStep) < kLeastStep);
      lastStep = here;
    }
  }
  Fighter::LetGo();
  session.Pass(2 * Time::kPhysicsStep);  // Triggers learn where he stands.
}

void Walk(Session& session, const std::string& destination, bool fightBack) {
  AwaitHero(session);
  Reach(session, Goal(destination), fightBack);
}

/// A reward's experience may or may not bring a new level.
void AcceptReward(Session& session, Arguments) {
  session.Pass(kReadingSeconds);
  ChoosePerk(session);
  if (!IsHeroHeld()) Fail("nothing has been given");
  NoteFind(session);
}

/// He may have stepped on it already, while backing away from a monster.
void Take(Session& session, Arguments arguments) {
  AwaitHero(session);
  Object& pickup = FindByTail(arguments[0]);
  Reach(session, Goal(pickup), true);
  if (pickup.activeInScene()) Fail("{} has not been taken", pickup.FullPath());
  NoteFind(session);
}

/// Taking it opens no window and starts no story beat.
bool IsSupply(const GameItem& item) {
  using enum GameItem::ItemType;
  return item.customEvent.empty() && !Contains(std::array{EquipItem, InteractItem, Building}, item.itemType);
}

void Gather(Session& session, Arguments arguments) {
  AwaitHero(session);
  const Ref<Player> hero = Player::Instance();
  const float range = arguments.empty() ? kGatherRange : codec::Parse<float>(arguments[0]);
  std::vector<Ref<Object>> supplies;
  for (const Ref<Collider> pickup :
       Physics::Overlapping(hero->object().position(), range, MaskOf(Layer::kPickup))) {
    const Ref<GameItem> item = pickup->Get<GameItem>();
    if (!item || !IsSupply(*item)) continue;
    const Route route = Route::To(item->object().position());
    if (route.gap < kPlaceGap && route.length < range) supplies.push_back(&item->object());
  }
  while (!supplies.empty() && CanPlay(hero)) {
    const Ref<Object> nearest = std::ranges::min(
        supplies, {}, [](Ref<Object> supply) { return Route::To(supply->position()).length; });
    std::erase(supplies, nearest);
    Reach(session, Goal(*nearest), true);
    NoteFind(session);
  }
}

constexpr Command kHeroCommands[] = {
    {"walk-to PATH",
     "runs to the nearest such object or a place x,y,z, fighting on the way; stops when the hero is locked",
     [](Session& s, Arguments a) { Walk(s, a[0], true); }},
    {"run-to PATH", "the same without fighting back", [](Session& s, Arguments a) { Walk(s, a[0], false); }},
    {"take PATH", "fetches that pickup unless he has it, and closes its notice", Take},
    {"accept", "closes the notice of a reward, and takes a perk if a level came with it", AcceptReward},
    {"resume", "closes an advert if one shows, and waits until the hero is free", Resume},
    {"gather [METRES]", "fetches the supplies that lie within a walk of that length, 9 unless given", Gather},
    {"fight [HOW] [HOW]",
     "fights until nobody attacks and no arena runs; \"keep\" uses only the weapon in hand, \"ask\" stops at "
     "a level-up",
     FightCommand},
    {"talk", "waits for a dialogue and reads it to its end", Talk},
};

}  // namespace

std::span<const Command> HeroCommands() { return kHeroCommands; }

}  // namespace vt
