/*
 * Fills in and shows the small panels that report news: subtitles, achievements, cards, received
 * items and the contents of a safe. Most follow one path, in which the child images and texts are
 * found by path and set, and the informer is then hidden and shown again. The safe's informer also
 * keeps state, because _currSafe remembers whose items are still to be generated until the player
 * takes them or another safe is shown.
 */
#include "game/interface/hud/game_ui.h"
#include "game/state/achievements_bd.h"
#include "game/world/behaviours/timers.h"
#include "game/world/interact/safe_object.h"
#include "game/world/items/game_item.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

struct CardLook {
  Color face;
  Color shadow;
};
// The card number is the index, so the order of the rows matters: card 0 is the grey one and card
// 3 the red one.
constexpr CardLook kCardLooks[] = {
    {{0.87f, 0.87f, 0.87f}, {0.04f, 0.04f, 0.04f, 0.5f}},
    {{0.32f, 0.89f, 1}, {0.28f, 0.73f, 1, 0.5f}},
    {{0, 1, 0}, {0, 0.7f, 0, 0.5f}},
    {{1, 0, 0}, {0.77f, 0.19f, 0.16f, 0.5f}},
    {{1, 0, 0.85f}, {0.7f, 0.03f, 0.59f, 0.5f}},
    {{1, 0.75f, 0}, {0.72f, 0.5f, 0, 0.5f}},
};
constexpr CardLook kUnknownCard{{1, 1, 1}, {0, 0, 0}};

/// An informer that is still up from earlier news gets its full time again.
void ShowAfresh(Object& informer) {
  informer.Hide();
  informer.Show();
}

}  // namespace

void GameUI::DescribeInformers(Schema<GameUI>& schema) {
  schema.Field<&GameUI::subtitlesPanel>("subtitlesPanel")
      .Field<&GameUI::findCardInformer>("findCardInformer");
  schema.Field<&GameUI::achievementInformer>("achievementInformer");
  schema.Field<&GameUI::receivedItemInformer>("receivedItemInformer");
  schema.Field<&GameUI::criticalHitInformer>("criticalHitInformer");
  schema.Field<&GameUI::safeItemsInformer>("safeItemsInformer");

  schema.Method<&GameUI::ShowSubtitles>("ShowSubtitles");
  schema.Method<&GameUI::ShowFindCardInformer>("ShowFindCardInformer");
  schema.Method<&GameUI::ShowReceivedItemInformer>("ShowReceivedItemInformer");
  schema.Method<&GameUI::SafeItemsInformerClickTake>("SafeItemsInformerClickTake");
}

void GameUI::ShowSubtitles(const std::string& text, float duration) {
  subtitlesPanel->At<Text>("_text").text = text;
  subtitlesPanel->Show();
  // The countdown starts anew with each call, using the duration that belongs to the new text.
  subtitlesPanel->Get<AutoDisableTimer>()->StartDisableTimer(duration);
}

void GameUI::ShowAchievementUnlockedInformer(const Achievement& achievement) {
  achievementInformer->At<Image>("Back/Achiv/Icon").sprite = achievement.icon;
  achievementInformer->At<Text>("Back/Achiv/Name").text = achievement.GetName();
  ShowAfresh(*achievementInformer);
}

void GameUI::ShowFindCardInformer(int card) {
  // The six looks cover cards 0 to 5; a card of -1 or 6 gets the white kUnknownCard instead of a
  // read outside the array.
  const CardLook& look = card >= 0 && card < std::ssize(kCardLooks) ? kCardLooks[card] : kUnknownCard;
  Image& picture = findCardInformer->At<Image>("Card");
  picture.color = look.face;
  picture.shadowColor = look.shadow;
  ShowAfresh(*findCardInformer);
}

void GameUI::ShowReceivedItemInformer(Sprite icon, const std::string& text) {
  receivedItemInformer->At<Image>("Back/Icon").sprite = std::move(icon);
  receivedItemInformer->At<Text>("Back/Text").text = text;
  ShowAfresh(*receivedItemInformer);
}

void GameUI::ShowSafeItemsInformer(SafeObject& safe) {
  // This has to come before the assignment below, which replaces the reference to the earlier
  // safe.
  if (_currSafe) _currSafe->GenerateItems();  // What he walked away from is not lost.
  _currSafe = safe;
  int place = 0;
  // The place advances for a missing item too, so each socket keeps to its own index. With 4,
  // kNoItem and 7, the first and third sockets are shown and the second is switched off.
  for (const int index : {safe.item1index, safe.item2index, safe.item3index}) {
    // An empty frame would look like an icon that failed to load, so the row closes up around the items.
    Object& socket = safeItemsInformer->At("ITEMS").Child(place++);
    Image& icon = socket.At<Image>("IconBack/Icon");
    socket.SetActive(index != SafeObject::kNoItem);
    icon.object().SetActive(index != SafeObject::kNoItem);
    // The test keeps kNoItem from being used as an index into availableItems.
    if (index != SafeObject::kNoItem) icon.sprite = safe.availableItems.at(index)->itemIcon;
  }
  safeItemsInformer->Show();
}

void GameUI::SafeItemsInformerClickTake() {
  // The exchange clears _currSafe before the items are generated, so a second click finds null and
  // only hides the informer.
  if (const Ref<SafeObject> safe = std::exchange(_currSafe, nullptr)) safe->GenerateItems();
  safeItemsInformer->Hide();
}

}  // namespace vt
