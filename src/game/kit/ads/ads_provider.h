#pragma once

#include "runtime/scene/component.h"

namespace vt {

/// What `AdsManager` needs of an advert network.
class AdsProvider : public Component {
public:
  virtual void Initialize() = 0;

  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadInterstitial() = 0;
  /// `whenRewarded` makes it stand in for a rewarded advert.
  virtual void ShowInterstitial(bool whenRewarded) = 0;
  virtual void OnInterstitialClosed() = 0;
  virtual bool InterstitialIsLoaded() const = 0;

  virtual void LoadRewarded() = 0;
  virtual void ShowRewarded() = 0;
  virtual void SendRewardToPlayer() = 0;
  virtual bool RewardedIsLoaded() const = 0;
  virtual void OnRewardedClosed() = 0;
};

}  // namespace vt
