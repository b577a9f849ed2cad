/*
 * Checks the real content for texts that are missing, mistranslated in form or impossible to draw.
 * Files of the content and of the level projects are read as XML and walked element by element,
 * and the phrases found are gathered into one list that several tests run through for each
 * language. A phrase knows its file and line, so a failure points to the place to edit. The last
 * two tests look at the choice of language from the device and at the merging of table files.
 */
#include <regex>
#include <set>

#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/localisation/qolt_localizator_bd.h"
#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "game/register.h"
#include "runtime/core/strings.h"
#include "runtime/core/xml.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/text/shaped_text.h"
#include "support/world_test.h"

namespace vt {
namespace {

using testing::HasSubstr;
using TextTable = WorldTest;

// Elements whose phrases are shown in all languages. A phrase on an element with another name
// counts as a record.
constexpr std::string_view kShownInAllLanguages[] = {"Text", "Localised", "QOLTLocalizatorText", "title"};

// Goes depth first, with the parent visited before its children.
void VisitAll(const XmlElement& element, FunctionRef<void(const XmlElement&)> visit) {
  visit(element);
  for (const XmlElement& child : element.children) VisitAll(child, visit);
}

/// Every element of the content and of the level projects.
void VisitContent(FunctionRef<void(const XmlElement&)> visit) {
  for (const Path& folder : {Paths::Content(), Paths::Content().parent_path() / "LEVEL_EDITOR"}) {
    for (const char* extension : {".xml", ".vlpl", ".vlpq", ".vlpd"}) {
      // The loaded tree lives only until the walk of its file is over, so a visitor must copy what
      // it wants to keep.
      for (const Path& file : Files::List(folder, extension)) VisitAll(XmlElement::Load(file), visit);
    }
  }
}

std::vector<Language> AllLanguages() {
  std::vector<Language> languages;
  for (int index = 0; index < kLanguageCount; ++index) languages.push_back(static_cast<Language>(index));
  return languages;
}

std::string PlaceOf(const XmlElement& element) { return fmt::format("{}:{}", *element.file, element.line); }

/// Checks an attribute whose name says that it holds text ids or a key.
void CheckAttribute(const XmlElement& element, const XmlElement::Attribute& attribute) {
  const QOLTLocalizatorBD& table = QOLTLocalizatorBD::Get();
  // Drops a prefix up to the first dot, so "Door.LocalizID" is compared as "localizid". Without a
  // dot, find gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
  const std::string field = ToLower(attribute.name.substr(attribute.name.find('.') + 1));
  if (field.ends_with("localizid") || field.starts_with("bdid")) {
    // The value may list several ids, and 0 is accepted as meaning no text.
    for (int id : codec::Parse<std::vector<int>>(attribute.value)) {
      EXPECT_TRUE(id == 0 || table.Find(id)) << PlaceOf(element) << ": no text has the id " << id;
    }
  } else if (field == "activatetext" || field == "actiontext" || field == "npcname") {
    EXPECT_TRUE(attribute.value.empty() || table.Find(attribute.value))
        << PlaceOf(element) << ": no text has the key " << attribute.value;
  }
}

/// A phrase of the content or of a level project.
struct Phrase {
  std::string place;
  LanguageTexts texts;
  bool isRecord = false;  ///< Italian, Arabic and Indonesian read the English text of a record.

  bool IsShownIn(Language language) const {
    using enum Language;
    return !isRecord || (language != Italian && language != Arabic && language != Indonesian);
  }
};

// Gathers phrases from two forms: attributes holding a record as JSON, and elements with ru or en
// attributes. One element can yield several phrases.
std::vector<Phrase> AllPhrases() {
  std::vector<Phrase> phrases;
  VisitContent([&](const XmlElement& element) {
    for (const XmlElement::Attribute& attribute : element.attributes) {
      // Recognises a record by its first field, so JSON that begins otherwise is not collected.
      if (!attribute.value.starts_with(R"({"rusText")")) continue;
      QOLTLocalizatorTextList record;
      record.LoadListFromJson(attribute.value);
      // A record with all its texts empty is an unused one and would fail the check for missing
      // translations.
      if (record != LanguageTexts{}) phrases.push_back({PlaceOf(element), record, true});
    }
    // The station speaks only Russian and English; its subtitles are rows of the table.
    if (element.name == "Voice" || (!element.Find("ru") && !element.Find("en"))) return;
    Phrase phrase{PlaceOf(element)};
    phrase.isRecord = std::ranges::count(kShownInAllLanguages, element.name) == 0;
    for (Language language : AllLanguages()) {
      // The attribute for Indonesian is "ind", which differs from the language code used
      // elsewhere.
      phrase.texts.In(language) = element.Text(language == Language::Indonesian ? "ind" : CodeOf(language));
    }
    phrases.push_back(std::move(phrase));
  });
  return phrases;
}

/// Checks each text that a player can be shown.
void ForEveryText(FunctionRef<void(const Phrase&, Language)> check) {
  const std::vector<Phrase> phrases = AllPhrases();
  // Makes sure that the documents of the level projects were found, since a missing folder would
  // otherwise shrink the checks without a failure.
  ASSERT_TRUE(std::ranges::any_of(
      phrases, [](const Phrase& one) { return one.place.find(".vlpd") != one.place.npos; }));
  for (const Phrase& phrase : phrases) {
    for (Language language : AllLanguages()) {
      // Adds the place and the language to the failures raised inside the check, which knows
      // neither by itself.
      SCOPED_TRACE(fmt::format("{} in {}", phrase.place, EnumName(language)));
      if (phrase.IsShownIn(language)) check(phrase, language);
    }
  }
}

/// What a translation must carry over: placeholders, tags, line feeds, and long numbers such as door codes.
std::multiset<std::string> MarksOf(const std::string& text) {
  // Counts marks but ignores their order, since a translation may move them. "$key 4512" gives
  // "$key" and "4512", while a number of one or two digits is not a mark and may be written
  // differently.
  static const std::regex kMark(R"(\$[a-z]+|</?[a-z]+(=[^>]*)?>|\n|[0-9]{3,})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kMark), {}};
}

TEST_F(TextTable, HoldsEveryIdAndKeyThatTheContentNames) {
  VisitContent([](const XmlElement& element) {
    for (const XmlElement::Attribute& attribute : element.attributes) CheckAttribute(element, attribute);
  });
}

TEST_F(TextTable, EveryPhraseIsInEveryLanguageThatShowsIt) {
  ForEveryText([](const Phrase& phrase, Language language) { EXPECT_NE(phrase.texts.In(language), ""); });
}

TEST_F(TextTable, TranslationsKeepPlaceholdersTagsAndCodes) {
  ForEveryText([](const Phrase& phrase, Language language) {
    // English style thousands are joined first. "10,000" would otherwise give the mark "000" and
    // differ from a Russian "10000". The Russian side is taken as written.
    EXPECT_EQ(MarksOf(ReplaceAll(phrase.texts.In(language), ",000", "000")), MarksOf(phrase.texts.rusText));
  });
}

TEST_F(TextTable, EveryLetterHasAGlyphAlsoAsACapital) {
  ForEveryText([](const Phrase& phrase, Language language) {
    // Each text is shaped twice, as body text and as a bold heading in capitals, because the two
    // use different typefaces and capitals are different letters.
    for (const bool heading : {false, true}) {
      const auto shaped = ShapedText::Of({.text = phrase.texts.In(language),
                                          .typeface = heading ? Typeface::Display : Typeface::Body,
                                          .bold = heading,
                                          .upperCase = heading,
                                          .language = std::string(CodeOf(language))});
      for (const ShapedText::Paragraph& paragraph : shaped->paragraphs) {
        for (const ShapedText::Glyph& glyph : paragraph.glyphs) {
          // Glyph 0 is what a font gives for a character it lacks. The message names the letter
          // after any change to capitals.
          EXPECT_NE(glyph.index, 0u) << ToUtf8(std::u32string(1, shaped->letters[glyph.letter].code));
        }
      }
    }
  });
}

TEST_F(TextTable, EveryLanguageIsTakenFromTheDevice) {
  RegisterGame();
  for (Language language : AllLanguages()) {
    // The round before has stored its language, which would win over the device if it were not
    // cleared.
    Preferences::SetText("Language", "");
    // Chinese needs its region, as a bare "zh" is not taken for it.
    Device::Get().simulatedLanguage = language == Language::Chinese ? "zh_CN" : CodeOf(language);
    EXPECT_EQ(Spawn(R"(<Object use="services/Localizator"/>)").Get<QOLTLocalizator>()->currLanguage,
              language);
  }
}

TEST_F(TextTable, FilesCompleteEachOtherButCannotShareAnId) {
  UseContent({{"texts/a.xml", R"(<Texts><Text ru="Ключ" en="Key"/>
                                        <Text id="9" ru="Дверь" en="Door" openInEditor="true"/></Texts>)"},
              {"texts/b.xml", R"(<Texts><Text id="5" ru="Ключ" en="Wrench"/></Texts>)"},
              {"texts/c.xml", R"(<Texts><Text ru="Ключ" de="Schlüssel"/>
                                        <Text id="5" ru="Замок"/></Texts>)"}});
  const QOLTLocalizatorBD& table = QOLTLocalizatorBD::Get();
  // The errors are read after the table has been fetched. The id 5 belongs to "Ключ" from b.xml,
  // so "Замок" in c.xml cannot have it.
  EXPECT_THAT(TakeErrors(), HasSubstr("c.xml:2: the id 5 already belongs"));
  // "Ключ" has two rows: the key finds the one from a.xml, and the id 5 the one from b.xml. The
  // German text in c.xml has no id, yet it reaches row 5.
  EXPECT_EQ(table.Find("Ключ")->engText, "Key");
  EXPECT_EQ(table.Find(5)->engText, "Wrench");
  EXPECT_EQ(table.Find(5)->gerText, "Schlüssel");
  EXPECT_TRUE(table.Find(9)->openInEditor);
  // The id 5 is read after 9, so the counter must follow the highest id and not the latest.
  EXPECT_EQ(table.recordID, 9) << "the next phrase is numbered from the highest id";
}

}  // namespace
}  // namespace vt
