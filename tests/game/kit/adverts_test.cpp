#include "game/kit/ads/ads_manager.h"
#include "runtime/input/input.h"
#include "runtime/services/advert_service.h"
#include "runtime/ui/control.h"
#include "support/game_test.h"

namespace vt {
namespace {

class Asker : public Component {
public:
  static void Describe(Schema<Asker>& schema) { schema.Method<&Asker::GetBonus>("GetBonus"); }
  void GetBonus(std::string_view bonus) { received += bonus; }

  std::string received;
};

class Adverts : public GameTest {
protected:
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
    served += service.IsReady(AdvertKind::Rewarded) ? 'I' : 'R';
    EXPECT_EQ(service.closeButton->interactable, served.back() == 'R');
    WatchToTheEnd();
  }
  EXPECT_EQ(served, "RIRRI");

  Pass(9);
  AdsManager::ShowInterstitial();
  WatchToTheEnd();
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
  service.loadSeconds = 20;
  Ask();
  Pass(21);
  EXPECT_FALSE(service.card->active());
  EXPECT_FALSE(ads.loadingUI->active());

  Object& gone = Spawn("<Object/>");
  AdsManager::ShowRewarded(gone, "GetBonus", {}, true);
  gone.Destroy();
  WatchToTheEnd();

  ads.object().Destroy();
  Step();
  Ask();
  EXPECT_EQ(asker.received, "");
}

}  // namespace
}  // namespace vt
