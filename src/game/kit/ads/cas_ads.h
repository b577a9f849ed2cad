#pragma once

#include "game/kit/ads/ads_provider.h"

namespace vt {

class AdvertService;

/// The provider over the advert service on the same object.
class CasAds : public AdsProvider {
public:
  static void Describe(Schema<CasAds>& schema);

  void Initialize() override;
  // Bound to the service's events.
  void OnInitialized();
  void OnInitializationFailed(std::string_view error);

  void LoadBanner() override { ShowBanner(); }
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override { HideBanner(); }

  void LoadInterstitial() override;
  void ShowInterstitial(bool whenRewarded) override;
  void OnInterstitialClosed() override;
  bool InterstitialIsLoaded() const override;

  void LoadRewarded() override;
  void ShowRewarded() override;
  void SendRewardToPlayer() override;
  bool RewardedIsLoaded() const override;
  void OnRewardedClosed() override;

private:
  void OnRewardedCompleteLoad();

  Ref<AdvertService> manager;  ///< Empty until the service is ready.
  bool interstitialWhenRewarded = false;
};

}  // namespace vt
