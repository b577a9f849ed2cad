#include "game/kit/localisation/qolt_localizator_bd.h"
#include "runtime/core/strings.h"
#include "runtime/core/xml.h"
#include "support/world_test.h"

namespace vt {
namespace {

using testing::HasSubstr;
using TextTable = WorldTest;

void VisitAll(const XmlElement& element, FunctionRef<void(const XmlElement&)> visit) {
  visit(element);
  for (const XmlElement& child : element.children) VisitAll(child, visit);
}

std::string PlaceOf(const XmlElement& element) { return fmt::format("{}:{}", *element.file, element.line); }

/// Checks an attribute whose name says that it holds text ids or a key.
void CheckAttribute(const XmlElement& element, const XmlElement::Attribute& attribute) {
  const QOLTLocalizatorBD& table = QOLTLocalizatorBD::Get();
  const std::string field = ToLower(attribute.name.substr(attribute.name.find('.') + 1));
  if (field.ends_with("localizid") || field.starts_with("bdid")) {
    for (int id : codec::Parse<std::vector<int>>(attribute.value)) {
      EXPECT_TRUE(id == 0 || table.Find(id)) << PlaceOf(element) << ": no text has the id " << id;
    }
  } else if (field == "activatetext" || field == "actiontext" || field == "npcname") {
    EXPECT_TRUE(attribute.value.empty() || table.Find(attribute.value))
        << PlaceOf(element) << ": no text has the key " << attribute.value;
  }
}

TEST_F(TextTable, HoldsEveryIdAndKeyThatTheContentNames) {
  for (const Path& folder : {Paths::Content(), Paths::Content().parent_path() / "LEVEL_EDITOR"}) {
    for (const Path& file : Files::List(folder, ".xml")) {
      VisitAll(XmlElement::Load(file), [](const XmlElement& element) {
        for (const XmlElement::Attribute& attribute : element.attributes) CheckAttribute(element, attribute);
      });
    }
  }
}

TEST_F(TextTable, HasEveryPhraseInEnglish) {
  for (const Path& file : Files::List(Paths::Content() / "texts", ".xml")) {
    for (const XmlElement& element : XmlElement::Load(file).children) {
      const QOLTLocalizatorBDitem* row = QOLTLocalizatorBD::Get().Find(element.Text("ru"));
      EXPECT_TRUE(row && !row->engText.empty()) << PlaceOf(element);
    }
  }
}

TEST_F(TextTable, FilesCompleteEachOtherButCannotShareAnId) {
  UseContent({{"texts/a.xml", R"(<Texts><Text ru="Ключ" en="Key"/></Texts>)"},
              {"texts/b.xml", R"(<Texts><Text id="5" ru="Ключ" en="Wrench"/></Texts>)"},
              {"texts/c.xml", R"(<Texts><Text ru="Ключ" de="Schlüssel"/>
                                        <Text id="5" ru="Замок"/></Texts>)"}});
  const QOLTLocalizatorBD& table = QOLTLocalizatorBD::Get();
  EXPECT_THAT(TakeErrors(), HasSubstr("c.xml:2: the id 5 already belongs"));
  EXPECT_EQ(table.Find("Ключ")->engText, "Key");
  EXPECT_EQ(table.Find(5)->engText, "Wrench");
  EXPECT_EQ(table.Find(5)->gerText, "Schlüssel");
}

}  // namespace
}  // namespace vt
