/*
 * Joins the advert service's events to `AdsManager`. `Initialize` starts the service, and
 * `OnInitialized` then attaches the listeners and opens the manager for requests. A show request
 * that finds nothing ready starts a load, and for a reward it also raises the loading screen. A
 * rewarded advert pays when it is completed, an interstitial standing in for one when it is
 * closed.
 */
#include "game/kit/ads/cas_ads.h"

#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/settings.h"
#include "runtime/scene/codec.h"
#include "runtime/scene/scene.h"
#include "runtime/services/advert_service.h"

namespace vt {
namespace {

using enum AdvertKind;

void ReportImpression(const AdvertImpression& impression, AdvertKind kind) {
  // An impression without a price is left out of both the revenue and the count of watched
  // adverts. The price covers a thousand showings, so 2.5 is reported as 0.0025 for this one.
  if (!impression.costPerThousand) return;
  CollectAnalytics::AdRevenueLogEvent("CAS_" + impression.network, *impression.costPerThousand / 1000, "USD",
                                      impression.unit, kind);
  CollectAnalytics::LogUserCustomAttribute("Watched Ads", 1, CollectAnalytics::AttributeType::CounterInt);
}

void OnInterstitialAdLoaded() { Log::Info("[CAS] Interstitial Loaded"); }
void OnInterstitialAdImpression(const AdvertImpression& impression) {
  ReportImpression(impression, Interstitial);
}
void OnRewardedAdImpression(const AdvertImpression& impression) { ReportImpression(impression, Rewarded); }
void OnRewardedFailedToLoad(std::string_view error) {
  Log::Info("[X][CAS] Rewarded Ad Failed To Load: {}", error);
}
void OnRewardedFailedToShow(std::string_view error) {
  Log::Info("[X][CAS] Rewarded Ad Failed To Show: {}", error);
}

}  // namespace

void CasAds::Describe(Schema<CasAds>& schema) {
  schema.Method<&CasAds::OnInitialized>("OnInitialized")
      .Method<&CasAds::OnInitializationFailed>("OnInitializationFailed");
}

void CasAds::Initialize() {
  const Ref<AdvertService> service = Get<AdvertService>();
  // A priced card reports its showings as revenue, as a paid advert would; an empty price invents none.
  if (const std::string price = Settings::Get("advertCardPrice"); !price.empty()) {
    service->costPerThousand = codec::Parse<double>(price);
  }
  service->Initialize();
}

void CasAds::OnInitialized() {
  // From here on the loaded checks can ask the service; before this they answer false because
  // `manager` is empty.
  manager = Get<AdvertService>();
  manager->Listen(Interstitial, {
                                    .loaded = OnInterstitialAdLoaded,
                                    .impression = OnInterstitialAdImpression,
                                    .closed = [this] { OnInterstitialClosed(); },
                                });
  manager->Listen(Rewarded, {
                                .loaded = [this] { OnRewardedCompleteLoad(); },
                                .failedToLoad = OnRewardedFailedToLoad,
                                .failedToShow = OnRewardedFailedToShow,
                                .impression = OnRewardedAdImpression,
                                .completed = [this] { SendRewardToPlayer(); },
                                .closed = [this] { OnRewardedClosed(); },
                            });
  // Raised last, because it lets `AdsManager` call the methods below that use `manager` without
  // checking it, and by now the listeners are in place too.
  AdsManager::Instance()->Initialized = true;
  Log::Info("[Mobile ADS] CAS Initialized");
}

void CasAds::OnInitializationFailed(std::string_view error) {
  Log::Info("[X][CAS] Initialization Failed: {}", error);
}

void CasAds::ShowBanner() { manager->ShowBanner(true); }

void CasAds::HideBanner() { manager->ShowBanner(false); }

void CasAds::LoadInterstitial() { manager->Load(Interstitial); }

void CasAds::ShowInterstitial(bool whenRewarded) {
  // The closing event carries no argument, so the purpose is remembered here. It is written at
  // every request, so an ordinary interstitial clears what an earlier one left and pays nothing.
  interstitialWhenRewarded = whenRewarded;
  if (InterstitialIsLoaded()) return manager->Show(Interstitial);
  LoadInterstitial();
  if (whenRewarded) AdsManager::Instance()->ShowLoadAdUI();
}

void CasAds::OnInterstitialClosed() {
  if (interstitialWhenRewarded) SendRewardToPlayer();
}

// The test of `manager` lets this be asked before the service is ready.
bool CasAds::InterstitialIsLoaded() const { return manager && manager->IsReady(Interstitial); }

void CasAds::LoadRewarded() { manager->Load(Rewarded); }

void CasAds::ShowRewarded() {
  // When nothing is ready, the request isn't lost: the loading screen stays up as its mark, and
  // `OnRewardedCompleteLoad` shows the advert if it finds the screen still there.
  if (RewardedIsLoaded()) return manager->Show(Rewarded);
  LoadRewarded();
  AdsManager::Instance()->ShowLoadAdUI();
}

void CasAds::SendRewardToPlayer() { AdsManager::Instance()->SendRewardToPlayer(); }

bool CasAds::RewardedIsLoaded() const { return manager && manager->IsReady(Rewarded); }

// The loading screen may still be up, since `OnRewardedCompleteLoad` shows the advert without
// taking the screen down.
void CasAds::OnRewardedClosed() { AdsManager::Instance()->HideLoadAdUI(); }

void CasAds::OnRewardedCompleteLoad() {
  Log::Info("[CAS] Rewarded Ad Loaded");
  // Loads that `AdsManager` starts from its timer end here too. Without this test, an advert
  // fetched in the background would start playing though nobody had asked for it.
  if (AdsManager::Instance()->loadingUI->active()) manager->Show(Rewarded);
}

}  // namespace vt
