/*
 * Shows a chest's two items and drops one of them at the hero, or both after a rewarded advert.
 * The chest reference guards the exchange: ShowWindow sets it, HideWindow empties it, and both
 * paying methods return at once when it is empty, so a repeated click or a late reward drops
 * nothing.
 */
#include "game/interface/windows/chest_item_selector.h"

#include "game/kit/ads/ads_manager.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/world/items/game_item.h"
#include "game/world/items/items_chest.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// The values are the slot numbers that SelectItem receives, so their order is fixed by its
// callers.
enum Choice : int { kFirstItem, kSecondItem, kBothForAdvert };

void ShowOffer(const GameItem& item, Image& icon, Text& title) {
  icon.sprite = item.itemIcon;
  title.text = item.title.In(QOLTLocalizator::Instance()->currLanguage, Language::English);
}

}  // namespace

void ChestItemSelector::Describe(Schema<ChestItemSelector>& schema) {
  using Self = ChestItemSelector;
  schema.Field<&Self::icon1>("icon1").Field<&Self::icon2>("icon2");
  schema.Field<&Self::title1>("title1").Field<&Self::title2>("title2");
  schema.Method<&Self::SelectItem>("SelectItem").Method<&Self::GetBothItemsForAds>("GetBothItemsForAds");
}

void ChestItemSelector::ShowWindow(ItemsChest& opened) {
  chest = opened;
  UpdateWindow();
  object().Show();
}

void ChestItemSelector::UpdateWindow() {
  ShowOffer(chest->firstItem(), *icon1, *title1);
  ShowOffer(chest->secondItem(), *icon2, *title2);
}

void ChestItemSelector::HideWindow() {
  chest = {};
  object().Hide();
}

void ChestItemSelector::SelectItem(int slot) {
  if (!chest) return;
  if (slot == kFirstItem || slot == kSecondItem) {
    (slot == kFirstItem ? chest->firstItem() : chest->secondItem()).DropAtHero();
    HideWindow();
  } else if (slot == kBothForAdvert) {
    // The window stays open with its chest set until the reward calls this method by name. The
    // string must match the one registered in Describe.
    AdsManager::ShowRewarded(object(), "GetBothItemsForAds");
  }
}

void ChestItemSelector::GetBothItemsForAds() {
  if (!chest) return;
  chest->firstItem().DropAtHero();
  chest->secondItem().DropAtHero();
  // Comes after both drops, because it empties chest.
  HideWindow();
  CollectAnalytics::LogEvent("chest_both_reward", false, CollectAnalytics::CollectType::Infinity);
}

}  // namespace vt
