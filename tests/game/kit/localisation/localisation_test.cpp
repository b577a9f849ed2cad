/*
 * Checks how a language is chosen and stored, how a phrase is looked up and what stands in for a
 * missing one, and how components on screen follow a change of language. Most tests launch a
 * localizator with a stored preference, spawn labels written as scene text, change the language
 * and compare what is shown. The fixture replaces the text table with three short phrases, so
 * expected values can be read off it. Steps and the time scale are part of the checks, because
 * some components follow at once and others some frames later.
 */
#include "game/kit/localisation/qolt_localizator_language_warning_panel.h"
#include "game/kit/localisation/qolt_localizator_text.h"
#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "game/register.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/render/sprite_view.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/text.h"
#include "support/world_test.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Localisation : public WorldTest {
protected:
  Localisation() {
    RegisterGame();
    // The gaps are deliberate: the first phrase has German, the second stops at English and the
    // third has Russian alone, so a German lookup meets each stage of falling back.
    UseContent({{"texts/a.xml", R"(<Texts>
      <Text id="1" ru="Дверь" en="Door" de="Tür"/>
      <Text id="2" ru="Ключ" en="Key"/>
      <Text id="3" ru="Люк"/>
    </Texts>)"}});
  }

  // Writes the preference before the localizator is spawned, because it picks its language while
  // being created. An empty string stands for a first launch. The attributes go into the element
  // as they are, so they must be valid XML.
  QOLTLocalizator& Launch(std::string_view stored, std::string_view attributes = {}) {
    Preferences::SetText("Language", std::string(stored));
    return *Spawn(fmt::format("<Object><QOLTLocalizator {}/></Object>", attributes)).Get<QOLTLocalizator>();
  }

  Text& Label(std::string_view text, std::string_view component) {
    return *Spawn(fmt::format(R"(<Object><Text text="{}"/>{}</Object>)", text, component)).Get<Text>();
  }
};

TEST_F(Localisation, TheFirstLaunchFollowsTheDeviceWhereTheSwitchesAllow) {
  // The attributes used below turn Chinese on and make French the default. German is not turned
  // on, so de_DE ends at French, as do an empty locale and the Chinese locales other than zh_CN.
  // Ukrainian is given Russian.
  const std::pair<const char*, const char*> cases[] = {
      {"uk_UA", "Russian"}, {"de_DE", "French"}, {"zh_CN", "Chinese"}, {"zh_TW", "French"},
      {"zh", "French"},     {"en", "English"},   {"", "French"}};
  for (const auto& [locale, chosen] : cases) {
    Device::Get().simulatedLanguage = locale;
    EXPECT_EQ(EnumName(Launch("", R"(defaultLanguage="French" Chinese="true")").currLanguage), chosen)
        << locale;
    // The choice is stored at once, even when it is merely the default.
    EXPECT_EQ(Preferences::GetText("Language"), chosen);
  }
}

TEST_F(Localisation, AChoiceOutlivesTheSceneAndAnUnknownNameIsLeftAlone) {
  Launch("Russian").SetGameLanguage(Language::Japanese);
  EXPECT_EQ(Launch(Preferences::GetText("Language")).GetCurrentLanguageName(), "日本語");
  // Stored names are matched by case, so "russian" is unknown. The game then runs in English and
  // the stored text stays as it was.
  EXPECT_EQ(Launch("russian").currLanguage, Language::English);
  EXPECT_EQ(Preferences::GetText("Language"), "russian");
}

TEST_F(Localisation, LookupsFallBack) {
  const QOLTLocalizator& localizator = Launch("German");
  // In German the first phrase is found directly and the second falls back to English. The third
  // has neither: looked up by its key it gives the key back, looked up by its id it gives an empty
  // text.
  EXPECT_EQ(Localise(1), "Tür");
  EXPECT_EQ(Localise("Ключ"), "Key");
  EXPECT_EQ(Localise("Люк"), "Люк");
  EXPECT_EQ(Localise(3), "");
  EXPECT_EQ(Localise("дверь"), "дверь");
  EXPECT_EQ(localizator.GetLocalizationTextWithAddText("Дверь", "[", "]"), "[Tür]");
  // An unknown key comes back unchanged and without an error, whereas an unknown id is reported.
  // The log is therefore checked before the id 4 is tried.
  EXPECT_EQ(TakeErrors(), "");
  EXPECT_EQ(Localise(4), "");
  EXPECT_THAT(TakeErrors(), HasSubstr("no id 4"));
}

TEST_F(Localisation, ATextListFallsBackToEnglishAndThenRussian) {
  QOLTLocalizator& localizator = Launch("English", R"(defaultLanguage="German")");
  // Sets the field directly instead of calling SetGameLanguage, as the list reads the current
  // language at the moment of the call.
  const auto shown = [&](Language language, const LanguageTexts& texts) {
    localizator.currLanguage = language;
    return QOLTLocalizatorTextList{texts}.GetLocalizationText();
  };
  EXPECT_EQ(shown(Language::German, {.engText = "en", .gerText = "de"}), "de");
  // A missing Korean text gives English although the default language is German, so the default
  // plays no part here.
  EXPECT_EQ(shown(Language::Korean, {.engText = "en", .gerText = "de"}), "en");
  // The Italian text is passed over: Italian reads the English one, which is empty here, and so
  // ends at Russian. Russian itself has no fallback, as the next line shows.
  EXPECT_EQ(shown(Language::Italian, {.rusText = "ru", .itaText = "it"}), "ru");
  EXPECT_EQ(shown(Language::Russian, {.engText = "en"}), "");
}

TEST(TextList, IsStoredAsJson) {
  QOLTLocalizatorTextList list;
  // The list has 13 texts, numbered 0 to 12, so -1 and 13 are ignored. Index 0 lands in rusText
  // and 9 in indText, with the quote and the line feed escaped.
  for (int index : {-1, 0, 9, 13}) list.SetTextViaIndex(index, fmt::format("я\"\n{}", index));
  const std::string json = list.SaveListToJson();
  EXPECT_EQ(
      json,
      R"({"rusText":"я\"\n0","engText":"","gerText":"","freText":"","spaText":"","porText":"",)"
      R"("turText":"","itaText":"","araText":"","indText":"я\"\n9","zhoText":"","korText":"","jpnText":""})");

  QOLTLocalizatorTextList loaded{{.engText = "stale"}};
  EXPECT_TRUE(loaded.LoadListFromJson(json));
  // Malformed input throws and must leave the list as loaded before, which the comparison after
  // the loop proves.
  for (const char* malformed : {"", "{", "[]", R"({"engText":1})"}) {
    EXPECT_THROW(loaded.LoadListFromJson(malformed), Error) << malformed;
  }
  EXPECT_EQ(loaded, list);
  // A load replaces the whole list, so texts absent from the JSON become empty instead of keeping
  // their old values.
  loaded.LoadListFromJson(R"({"jpnText":"x"})");
  EXPECT_EQ(loaded, QOLTLocalizatorTextList{{.jpnText = "x"}});
}

TEST_F(Localisation, ActiveTextsFollowAtOnceAndHiddenOnesWhenShownEvenInAPause) {
  QOLTLocalizator& localizator = Launch("Russian");
  const Text& active =
      Label("Дверь", R"(<QOLTLocalizatorText bDType="Key" UpperText="true" addBeforeTranslate="a $ "
      addAfterTranslate=" b$" textForAutoCorrect="$" valueForAutoCorrect="$5"/>)");
  const Text& hidden = Label("авторский", R"(<QOLTLocalizatorText GetFromBD="false" en="own"/>)");
  Step(3);
  // In Russian the authored text stays as it is, without capitals or additions.
  EXPECT_EQ(active.text, "Дверь");

  hidden.object().Hide();
  Time::SetScale(0);
  localizator.SetGameLanguage(Language::German);
  // "Дверь" is looked up as "Tür" and put in capitals, the additions go around it in their own
  // case, and each $ becomes $5. No step has passed since the change, and time stands still.
  EXPECT_EQ(active.text, "a $5 TÜR b$5");
  EXPECT_EQ(hidden.text, "авторский");
  hidden.object().Show();
  Step(2);
  EXPECT_EQ(hidden.text, "own");

  // The label shows German when it is copied, so the copy must know its phrase by something other
  // than the text on screen.
  const Text& copy = *Instantiate(active.object()).Get<Text>();
  localizator.SetGameLanguage(Language::English);
  EXPECT_EQ(copy.text, "a $5 DOOR b$5");
}

TEST_F(Localisation, TheShortFormIsRightFromTheFirstFrameAndRefusesUnknownPhrases) {
  QOLTLocalizator& localizator = Launch("Russian");
  // The four labels name their phrase by key, by id, by texts of their own and not at all. The
  // first has its text on a child object, and the last must keep the authored "42".
  const Object& labels = Spawn(R"(<Object>
    <Object><Localised key="Дверь"/><Object><Text/></Object></Object>
    <Object><Localised id="2"/><Text/></Object>
    <Object><Localised ru="Да" en="Yes"/><Text/></Object>
    <Object><Localised/><Text text="42"/></Object>
  </Object>)");
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : labels.AllInChildren<Text>()) texts.push_back(text->text);
    return texts;
  };
  Step();
  EXPECT_THAT(shown(), ElementsAre("Дверь", "Ключ", "Да", "42"));
  labels.Child(0).Hide();
  localizator.SetGameLanguage(Language::German);
  labels.Child(0).Show();
  // No step is taken after showing the first label, so it has to be right as soon as it is active.
  EXPECT_THAT(shown(), ElementsAre("Tür", "Key", "Yes", "42"));

  EXPECT_THROW(Label("", R"(<Localised key="Окно"/>)"), FileError);
  EXPECT_THROW(Label("", R"(<Localised id="4"/>)"), FileError);
}

TEST_F(Localisation, ADropdownWaitsUntilPlayResumes) {
  Launch("English");
  Time::SetScale(0);
  Step();
  const Object& object = Spawn(R"(<Object><Text/><Dropdown options="Дверь, Ключ" value="1" caption="."/>
    <QOLTLocalizatorDropdown bdIDs="1, 2" useDelayForTranslate="true"/></Object>)");
  // Five frames at a time scale of zero must leave the authored option in place; three frames
  // after time resumes, it is translated. The value 1 counts from zero and so means the second
  // option.
  Step(5);
  EXPECT_EQ(object.Get<Text>()->text, "Ключ");
  Time::SetScale(1);
  Step(3);
  EXPECT_EQ(object.Get<Text>()->text, "Key");
  EXPECT_THAT(object.Get<Dropdown>()->options(), ElementsAre("Door", "Key"));
}

TEST_F(Localisation, ASignIsRussianOrElseEnglish) {
  QOLTLocalizator& localizator = Launch("Russian");
  const Object& sign = Spawn(R"(<Object><SpriteView/>
    <QOLTLocalizatorTexture rusTexture="mdi:map" engTexture="mdi:key" targetMaterial="."/></Object>)");
  Step();
  EXPECT_EQ(sign.Get<SpriteView>()->sprite.Print(), "mdi:map");
  localizator.SetGameLanguage(Language::Korean);
  EXPECT_EQ(sign.Get<SpriteView>()->sprite.Print(), "mdi:key");
}

TEST_F(Localisation, TheNoticeShowsOnceAndOnlyForItsLanguages) {
  QOLTLocalizator& localizator = Launch("English");
  Object& panel =
      Spawn(R"(<Object active="false"><QOLTLocalizatorLanguageWarningPanel Turkish="true"/></Object>)");
  const auto shows = [&] {
    // Hiding the panel first makes its state afterwards the answer to this one message.
    panel.Hide();
    panel.Send("ShowPanel");
    return panel.active();
  };
  EXPECT_FALSE(shows());
  localizator.SetGameLanguage(Language::Turkish);
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace vt
