/*
 * Starts a floor, finds one window of the display by its name and lets a test use it as a player
 * would. A test clicks parts by path, then reads what is shown, the bag, the provider or the
 * logged reports. Parts are looked up afresh on each call, starting from the window and not from
 * the whole display.
 */
#pragma once

#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/state/bag.h"
#include "game/state/provider.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "hud_test.h"
#include "runtime/ui/interface.h"
#include "support/reported_events.h"

namespace vt {

/// One window of the display, on an empty floor. Paths start anywhere inside it.
class WindowTest : public HudTest {
protected:
  explicit WindowTest(std::string_view name, std::string_view levelContent = {})
      : level(StartFloor(levelContent)), window(Hud().At(fmt::format("//{}", name))) {}

  static PlayerAttackController& Arms() { return *PlayerAttackController::Instance(); }
  static Weapon& Gun(int index) { return *Arms().GetWeapon(index); }

  /// Analytics that keep a record, and adverts that pay at once.
  static void StartServices() {
    Instantiate(Content::Get().Template("services/CollectAnalytics")).Get<CollectAnalytics>()->Initialize();
    Instantiate(Content::Get().Template("services/ADS")).Get<AdsManager>()->ShowAds = false;
  }

  static std::vector<std::string> Logged() {
    AnalyticsService::Get().SendBuffered();
    return Reported();
  }

  Object& Part(std::string_view path) { return window.At(fmt::format("//{}", path)); }
  bool Shown(std::string_view path) { return Part(path).activeInScene(); }
  std::string TextOf(std::string_view path) { return Part(path).Get<Text>()->text; }

  /// Waits for the window's animations first.
  void Click(const Object& object) {
    Pass(0.3f);
    // A failed assertion leaves this method alone, so the tap is skipped but the calling test runs
    // on.
    ASSERT_TRUE(Interface::ReachablePoint(object)) << object.FullPath();
    Tap(object);
  }
  void Click(std::string_view path) { Click(Part(path)); }

  // Members are initialised in the order of these declarations, so the floor has started before
  // the window is looked up and before the two instances are dereferenced.
  Object& level;
  Object& window;
  Bag& bag = *Bag::Instance();
  Provider& provider = *Provider::Instance();
};

}  // namespace vt
