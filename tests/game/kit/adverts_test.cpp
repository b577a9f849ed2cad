/*
 * Drives the advert manager together with its provider service and checks when a reward is paid,
 * how a showing holds up the game and what it reports. An advert is asked for through the
 * manager's static methods, time is passed, and the service's card is closed. A small component
 * receives the reward, so its string is the record of payments. The second fixture starts a new
 * world for each price, because the price comes from the settings in the content folder.
 */
#include <nlohmann/json.hpp>

#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "runtime/core/paths.h"
#include "runtime/core/strings.h"
#include "runtime/input/input.h"
#include "runtime/services/advert_service.h"
#include "runtime/services/analytics_service.h"
#include "runtime/ui/control.h"
#include "support/game_test.h"

namespace vt {
namespace {

// Takes the rewards. The schema entry matters, since ShowRewarded is given the method as the
// string "GetBonus". Rewards are appended, so one paid twice would show as "xx".
class Asker : public Component {
public:
  static void Describe(Schema<Asker>& schema) { schema.Method<&Asker::GetBonus>("GetBonus"); }
  void GetBonus(std::string_view bonus) { received += bonus; }

  std::string received;
};

class Adverts : public GameTest {
protected:
  // The members below are built before this body runs, so the manager already exists, but it is
  // initialised only once the localizator is there.
  Adverts() {
    Spawn("<Object><QOLTLocalizator/></Object>");
    ads.Initialize();
  }

  void Ask() { AdsManager::ShowRewarded(asker.object(), "GetBonus", "x"); }
  void WatchToTheEnd() {
    Pass(service.showSeconds + 1);
    service.Close();
  }

  AdsManager& ads = *Instantiate(Content::Get().Template("services/ADS")).Get<AdsManager>();
  AdvertService& service = ads.At<AdvertService>("Provider");
  Asker& asker = Spawn("<Object/>").Add<Asker>();
};

TEST_F(Adverts, EveryThirdRewardFromTheSecondIsServedByAnInterstitial) {
  std::string served;
  for (int i = 0; i < 5; ++i) {
    Pass(9);
    Ask();
    // An ask that leaves the rewarded advert ready did not use it, so an interstitial stood in. Of
    // the five asks this happens at the second and the fifth.
    served += service.IsReady(AdvertKind::Rewarded) ? 'I' : 'R';
    EXPECT_EQ(service.closeButton->interactable, served.back() == 'R');
    WatchToTheEnd();
  }
  EXPECT_EQ(served, "RIRRI");

  Pass(9);
  AdsManager::ShowInterstitial();
  WatchToTheEnd();
  // Five asks paid five times, whichever kind was shown, and the interstitial shown directly added
  // nothing.
  EXPECT_EQ(asker.received, "xxxxx");
}

TEST_F(Adverts, TheGameStandsStillBehindTheCardAndClosingEarlyPaysNothing) {
  Ask();
  EXPECT_TRUE(ads.loadingUI->active());
  Pass(1);
  ASSERT_TRUE(service.card->active());
  Input::Get().SetKey(Key::Escape, true);
  EXPECT_FALSE(Input::Pressed(Key::Escape));
  EXPECT_TRUE(Time::Paused());

  service.Close();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(ads.loadingUI->active());
  EXPECT_EQ(asker.received, "");
}

TEST_F(Adverts, ATimeoutAMissingReceiverOrAMissingServicePayNothing) {
  // Loading would take 20 seconds, but after 21 there is neither a card nor a loading screen,
  // because the request has been given up.
  service.loadSeconds = 20;
  Ask();
  Pass(21);
  EXPECT_FALSE(service.card->active());
  EXPECT_FALSE(ads.loadingUI->active());

  Object& gone = Spawn("<Object/>");
  AdsManager::ShowRewarded(gone, "GetBonus", {}, true);
  // The receiver goes before the advert ends, so the reward has nobody to reach.
  gone.Destroy();
  WatchToTheEnd();

  // Ask calls a static method, which has to cope without a manager. The references ads and service
  // are not used from here on.
  ads.object().Destroy();
  Step();
  Ask();
  EXPECT_EQ(asker.received, "");
}

/// Launches whose publisher's settings give the house card a price, or none.
class PricedCard : public GameTest {
protected:
  AdvertService& Launch(std::string_view price) {
    const Path content = Paths::Data().parent_path() / "priced_content";
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content);
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Content())) {
      // The settings must not be linked, or the write below would go through the link into the
      // real file.
      if (entry.path().filename() != "settings.xml")
        std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
    }
    const std::string settings = fmt::format(R"(<Settings AnalyticsApiKey="" advertCardPrice="{}"/>)", price);
    EXPECT_FALSE(Files::Write(content / "settings.xml", settings, Files::Sync::No));
    // Drops the reports of an earlier launch, which Reports would otherwise read as well.
    std::filesystem::remove(AnalyticsService::Get().file());
    // Replaces the world, so objects of the launch before must not be used again.
    world.emplace(World::Options{.content = content});
    Instantiate(Content::Get().Template("state/Provider"));
    Spawn("<Object><QOLTLocalizator/></Object>");
    Instantiate(Content::Get().Template("services/CollectAnalytics")).Get<CollectAnalytics>()->Initialize();
    AdsManager& ads = *Instantiate(Content::Get().Template("services/ADS")).Get<AdsManager>();
    ads.Initialize();
    return ads.At<AdvertService>("Provider");
  }

  /// The revenue and profile reports, without their times.
  static std::vector<std::string> Reports() {
    AnalyticsService::Get().SendBuffered();
    std::vector<std::string> reports;
    const std::string file = Files::Read(AnalyticsService::Get().file()).value_or("");
    for (const std::string_view line : Split(Trim(file), '\n')) {
      if (line.empty()) continue;
      // The ordered form keeps the keys as they were written, so the dump can be compared with a
      // literal string.
      auto report = nlohmann::ordered_json::parse(line);
      report.erase("time");
      if (report["kind"] != "event") reports.push_back(report.dump());
    }
    return reports;
  }
};

TEST_F(PricedCard, EveryShowingOfAPricedCardReportsItsRevenueAndCountsAWatchedAdvert) {
  const std::string watched = R"({"kind":"profile","attribute":"Watched Ads","delta":1})";
  // A price of 2.5 is reported as 0.0025 for one showing, a thousandth of it.
  const auto revenue = [](std::string_view kind) {
    return fmt::format(R"({{"kind":"revenue","amount":0.0025,"currency":"USD","network":"CAS_House",)"
                       R"("placement":"{0}","type":"{0}"}})",
                       kind);
  };
  for (const std::string_view price : {"", "2.5"}) {
    AdvertService& service = Launch(price);
    Asker& asker = Spawn("<Object/>").Add<Asker>();
    AdsManager::ShowRewarded(asker.object(), "GetBonus", "x");
    // The first pass closes the rewarded advert and opens an interstitial, which the second pass
    // closes. With a price that makes two reports a showing, four in all, but still one reward.
    for (int showing = 0; showing < 2; ++showing) {
      Pass(service.showSeconds + 1);
      service.Close();
      Pass(9);
      if (showing == 0) AdsManager::ShowInterstitial();
    }
    EXPECT_EQ(asker.received, "x");
    if (price.empty())
      EXPECT_THAT(Reports(), testing::IsEmpty());
    else
      EXPECT_THAT(Reports(),
                  testing::ElementsAre(revenue("Rewarded"), watched, revenue("Interstitial"), watched));
  }
}

}  // namespace
}  // namespace vt
