/*
 * Chooses which advert answers a request and hands the work to the provider. A rewarded request
 * first stores its message in `adsReward`, and `ServeReward` then pays at once, shows an
 * interstitial or shows a rewarded advert. The provider reports back through `SendRewardToPlayer`,
 * which sends the stored message. Calls that load or show adverts pass on only after the provider
 * has set `Initialized`. Meanwhile `OnFrame` keeps adverts loaded with two timers.
 */
#include "game/kit/ads/ads_manager.h"

#include "game/kit/ads/ads_provider.h"
#include "game/world/behaviours/timers.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// Runs a timer down in real time, and winds it up again when it is due.
bool IsDue(float& timer, float period) {
  // The frame that finds the timer at zero or below reports due and starts a full period again, so
  // any overshoot is dropped.
  const bool due = timer <= 0;
  timer = due ? period : timer - Time::RealDelta();
  return due;
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
  using Self = AdsManager;
  schema.Field<&Self::ShowAds>("ShowAds")
      .Field<&Self::adsProvider>("adsProvider")
      .Field<&Self::loadingUI>("loadingUI")
      .Field<&Self::bannerPosition>("bannerPosition");
  schema.Field<&Self::noInternetText>("noInternetText").Field<&Self::loadAdText>("loadAdText");
  schema.Method<&Self::HideLoadAdUI>("HideLoadAdUI");
}

void AdsManager::Initialize() {
  if (Initialized || !ShowAds) return;
  _interstitialLoadTimer = interstitialAutoLoadingTime;
  _rewardedLoadTimer = rewardedAutoLoadingTime;
  adsProvider->object().Show();
  adsProvider->Initialize();
}

void AdsManager::ShowInterstitial(bool whenRewarded) {
  const Ref<AdsManager> ads = Instance();
  if (ads && ads->Initialized && ads->ShowAds) ads->adsProvider->ShowInterstitial(whenRewarded);
}

void AdsManager::ShowInterstitialEveryOtherTime(std::string_view counterKey) {
  // A stored 0 becomes 1 and shows nothing; the next call finds 1, puts back 0 and shows the
  // advert.
  const bool due = Preferences::GetInt(counterKey) == 1;
  Preferences::SetInt(counterKey, due ? 0 : 1);
  if (due) ShowInterstitial();
}

void AdsManager::ShowRewarded(Object& obj, std::string method, Value param, bool mustShowAds) {
  const Ref<AdsManager> ads = Instance();
  if (!ads) return;
  // There is one slot, so a newer request replaces the last. It is filled before `ServeReward`,
  // which may pay out at once.
  ads->adsReward = {obj, std::move(method), std::move(param)};
  ads->ServeReward(mustShowAds);
}

void AdsManager::ShowInterstitialLikeRewarded(Object& obj, std::string method, Value param) {
  const Ref<AdsManager> ads = Instance();
  if (!ads) return;
  ads->adsReward = {obj, std::move(method), std::move(param)};
  // A ready interstitial is taken directly here, without moving the count that `InterstitialsTurn`
  // keeps.
  if (ads->Initialized && ads->InterstitialIsLoaded())
    ads->adsProvider->ShowInterstitial(true);
  else
    ads->ServeReward(false);
}

void AdsManager::ServeReward(bool mustShowAds) {
  if (!mustShowAds && !ShowAds) return SendRewardToPlayer();
  if (!Initialized) return;
  // The turn is asked for before the loaded check, so it is used up even when no interstitial is
  // ready and a rewarded advert is shown instead. Requests with `mustShowAds` leave the count
  // alone.
  if (!mustShowAds && InterstitialsTurn() && InterstitialIsLoaded())
    adsProvider->ShowInterstitial(true);
  else
    adsProvider->ShowRewarded();
}

bool AdsManager::InterstitialsTurn() {
  if (!allowUseInterstitialWhenRewarded) return false;
  // With the defaults of 1 and 2, the first call raises the count to 2, the second takes the turn
  // and resets it to 0, and from then on every third call takes it.
  const bool turn = currRewardedStepToInterstitial >= stepsToInterstitial;
  currRewardedStepToInterstitial = turn ? 0 : currRewardedStepToInterstitial + 1;
  return turn;
}

void AdsManager::SendRewardToPlayer() const {
  // Sends from a copy, because the receiver may ask for another advert while handling the message
  // and so overwrite `adsReward`.
  if (const AdsReward reward = adsReward; reward.targetGO)
    reward.targetGO->Send(reward.methodName, reward.param);
}

void AdsManager::ShowLoadAdUI() {
  const bool online = Device::NetworkReachable();
  loadingUI->At<Text>("Text").text = (online ? loadAdText : noInternetText).GetLocalizationText();
  if (online)
    loadingUI->Get<Timer>()->StartTimer();
  else
    loadingUI->At("ButtonABORT").Show();
  loadingUI->Show();
}

void AdsManager::HideLoadAdUI() {
  // Undoes both branches of `ShowLoadAdUI`, so the abort button is hidden again before a later
  // showing that finds the network.
  loadingUI->Get<Timer>()->StopTimer();
  loadingUI->Hide();
  loadingUI->At("ButtonABORT").Hide();
}

bool AdsManager::InterstitialIsLoaded() const { return adsProvider->InterstitialIsLoaded(); }

bool AdsManager::RewardedIsLoaded() const { return adsProvider->RewardedIsLoaded(); }

void AdsManager::LoadInterstitial() {
  if (Initialized) adsProvider->LoadInterstitial();
}

void AdsManager::LoadRewarded() {
  if (Initialized && ShowAds) adsProvider->LoadRewarded();
}

void AdsManager::LoadBanner() {
  if (Initialized) adsProvider->LoadBanner();
}

void AdsManager::ShowBanner() {
  if (Initialized && ShowAds) adsProvider->ShowBanner();
}

void AdsManager::HideBanner() {
  if (Initialized) adsProvider->HideBanner();
}

void AdsManager::DestroyBanner() {
  if (Initialized) adsProvider->DestroyBanner();
}

void AdsManager::OnCreate() { object().KeepAcrossScenes(); }

void AdsManager::OnFrame() {
  if (!Initialized) return;
  // `IsDue` comes before the loaded check, so the timer keeps its rhythm while an advert is
  // waiting, and a missing one is asked for again once a period.
  if (interstitialAutoLoading && IsDue(_interstitialLoadTimer, interstitialAutoLoadingTime) &&
      !InterstitialIsLoaded()) {
    LoadInterstitial();
  }
  if (rewardedAutoLoading && IsDue(_rewardedLoadTimer, rewardedAutoLoadingTime) && !RewardedIsLoaded())
    LoadRewarded();
}

}  // namespace vt
