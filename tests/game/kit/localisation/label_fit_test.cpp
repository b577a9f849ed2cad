/*
 * Lays out the game's texts in the boxes that show them, in every language, and fails where one
 * spills over or has to shrink too far. The first test takes its labels from the menu and the
 * display templates, the second puts document pages into the two readers, and the third puts
 * achievements into one list row. The language is set on a localizator before the labels are
 * filled and measured, since the texts are chosen by the current language.
 */
#include "game/interface/windows/document_reader.h"
#include "game/interface/windows/full_map_window.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/localisation/qolt_localizator_text.h"
#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "game/register.h"
#include "game/state/achievements_bd.h"
#include "runtime/scene/object_reader.h"
#include "runtime/ui/place.h"
#include "runtime/ui/text.h"
#include "support/world_test.h"

namespace vt {
namespace {

using LabelFit = WorldTest;

/// A label that has to shrink further than this wants a shorter translation or a larger box.
constexpr float kSmallestScale = 0.75f;

// Measures a label as laid out in its own box, where glyphs may come out smaller than the label's
// size. A size of 40 drawn at 30 gives a scale of 0.75 and passes; drawn at 29 it gives 0.725 and
// fails.
void ExpectToFit(const Text& label) {
  const Place place = Place::Of(label.object());
  // A label without a canvas or without text is passed over in silence, so a caller that relies on
  // the check has to make sure of the canvas itself.
  if (!place.canvas || label.text.empty()) return;
  const Vec2 box = place.area.Size();
  const TextLayout& layout = label.LayoutIn(box);
  // One unit of overrun is allowed. Height counts from two lines on, so a single line may be
  // taller than its box, while width counts in both cases.
  const bool spills =
      layout.Size().x > box.x + 1 || (layout.Lines().size() > 1 && layout.Size().y > box.y + 1);
  const float scale = layout.Glyphs().front().size / label.size;
  EXPECT_TRUE(!spills && scale >= kSmallestScale) << fmt::format(
      "\"{}\" in {} x {} at {:.2f}: {}", label.text, box.x, box.y, scale, label.object().FullPath());
}

TEST_F(LabelFit, EveryLocalisedLabelFitsItsBoxInEveryLanguage) {
  RegisterGame();
  QOLTLocalizator& localizator = *Spawn(R"(<Object use="services/Localizator"/>)").Get<QOLTLocalizator>();

  // The menu, the display with its windows, and the screens of the terminals; none of them is running.
  Object all;
  ObjectReader::Apply(XmlElement::Load(Paths::Content() / "scenes/MainMenu.xml"), all);
  for (const std::string& name : Content::Get().Names(Content::kTemplates)) {
    if (name == "floor/Game" || name.starts_with("Other/") || name.starts_with("floor1/")) {
      // The wrapping scene makes the template a child of the common root, beside those read before
      // it.
      ObjectReader::Apply(XmlElement::Parse(fmt::format(R"(<Scene><Object use="{}"/></Scene>)", name)), all);
    }
  }
  const auto labels = all.AllInChildren<QOLTLocalizatorText>();
  // With no labels the loops below would pass without checking a thing.
  ASSERT_FALSE(labels.empty());

  for (int index = 0; index < kLanguageCount; ++index) {
    localizator.SetGameLanguage(static_cast<Language>(index));
    // The labels are not running, so they are told by hand to take the new language before they
    // are measured.
    for (const Ref<QOLTLocalizatorText>& label : labels) label->UpdateText();
    for (const Ref<QOLTLocalizatorText>& label : labels) ExpectToFit(*label->object().GetInChildren<Text>());
  }
}

TEST_F(LabelFit, EveryDocumentPageFitsBothReadersInEveryLanguage) {
  RegisterGame();
  QOLTLocalizator& localizator = *Spawn(R"(<Object use="services/Localizator"/>)").Get<QOLTLocalizator>();
  const auto game = Content::Get().CopyOf("floor/Game");
  // The array below names one text for each of the two pagers; a third pager would go unchecked
  // without this.
  ASSERT_EQ(game->AllInChildren<DocumentPager>().size(), 2u);
  const Ref<Text> pages[] = {game->GetInChildren<DocumentReader>()->documentText,
                             game->GetInChildren<FullMapWindow>()->textDocument};

  const Path project = Paths::Content().parent_path() / "LEVEL_EDITOR/PROJECTS/MAIN_STORY";
  const XmlElement documents = XmlElement::Load(project / "RESOURCES/Documents.vlpd");
  for (int index = 0; index < kLanguageCount; ++index) {
    localizator.SetGameLanguage(static_cast<Language>(index));
    for (const XmlElement& document : documents.children) {
      for (const XmlElement& page : document.children) {
        QOLTLocalizatorTextList texts;
        texts.LoadListFromJson(page.Text("PagesText"));
        for (const Ref<Text>& shown : pages) {
          shown->text = texts.GetLocalizationText();
          ExpectToFit(*shown);
        }
      }
    }
  }
}

TEST_F(LabelFit, EveryAchievementFitsItsRowInEveryLanguage) {
  RegisterGame();
  QOLTLocalizator& localizator = *Spawn(R"(<Object use="services/Localizator"/>)").Get<QOLTLocalizator>();
  Object menu;
  ObjectReader::Apply(XmlElement::Load(Paths::Content() / "scenes/MainMenu.xml"), menu);
  Object& list = menu.At("//AchievementsWindow//Content");
  ObjectReader::Apply(XmlElement::Parse(R"(<Scene><Object use="windows/AchievementRow"/></Scene>)"), list);
  // The row was appended to whatever the list held already, so it is the last child.
  const Object& row = list.Child(list.childCount() - 1);
  // Without a canvas ExpectToFit would skip both labels and the test would pass unnoticed.
  ASSERT_TRUE(Place::Of(row).canvas);

  const auto catalogue = Content::Get().CopyOf("state/Achievements");
  const auto& achievements = catalogue->GetInChildren<AchievementsBD>()->achievements;
  ASSERT_FALSE(achievements.empty());
  for (int index = 0; index < kLanguageCount; ++index) {
    localizator.SetGameLanguage(static_cast<Language>(index));
    for (const Achievement& achievement : achievements) {
      row.At<Text>("Name").text = achievement.GetName();
      row.At<Text>("Descr").text = achievement.GetDescr();
      ExpectToFit(row.At<Text>("Name"));
      ExpectToFit(row.At<Text>("Descr"));
    }
  }
}

}  // namespace
}  // namespace vt
