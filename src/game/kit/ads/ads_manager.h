#pragma once

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "runtime/scene/component.h"
#include "runtime/scene/value.h"

namespace vt {

class AdsProvider;

/// What an advert pays for: a message to the object that asked.
struct AdsReward {
  Ref<Object> targetGO;
  std::string methodName;
  Value param;
};

/// The game's only way to show adverts. The menu makes it; until then, asking for one does nothing.
class AdsManager : public Singleton<AdsManager> {
public:
  enum class BannerPosition { Top, Bottom };

  static void Describe(Schema<AdsManager>& schema);

  void Initialize();

  static void ShowInterstitial(bool whenRewarded = false);
  /// Shows one at every second call, counted across launches under that preference.
  static void ShowInterstitialEveryOtherTime(std::string_view counterKey);
  /// Sends `method` to `obj` once an advert has been watched. Now and then an interstitial serves instead.
  static void ShowRewarded(Object& obj, std::string method, Value param = {}, bool mustShowAds = false);
  static void ShowInterstitialLikeRewarded(Object& obj, std::string method, Value param = {});

  // For the provider.
  void SendRewardToPlayer() const;
  void ShowLoadAdUI();
  void HideLoadAdUI();

  bool InterstitialIsLoaded() const;
  bool RewardedIsLoaded() const;
  void LoadInterstitial();
  void LoadRewarded();

  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  bool Initialized = false;  ///< Set by the provider.
  bool ShowAds = true;       ///< When off, rewards are handed out at once.
  Ref<AdsProvider> adsProvider;

  bool interstitialAutoLoading = true;
  float interstitialAutoLoadingTime = 8;
  bool rewardedAutoLoading = true;
  float rewardedAutoLoadingTime = 8;
  BannerPosition bannerPosition = BannerPosition::Bottom;  ///< The provider places banners itself.

  bool allowUseInterstitialWhenRewarded = true;
  int currRewardedStepToInterstitial = 1;
  int stepsToInterstitial = 2;

  Ref<Object> loadingUI;
  QOLTLocalizatorTextList noInternetText;
  QOLTLocalizatorTextList loadAdText;

private:
  void OnCreate() override;
  void OnFrame() override;

  void ServeReward(bool mustShowAds);
  /// Moves the rhythm on by one request.
  bool InterstitialsTurn();

  AdsReward adsReward;
  float _interstitialLoadTimer = 0;
  float _rewardedLoadTimer = 0;
};

}  // namespace vt
