/*
 * Loads templates from made-up content files and checks how they are copied, overridden and
 * reported when wrong. UseContent supplies the files, Template or Spawn builds objects from them,
 * and the probes write what happens to them into a journal. Reading the journal also empties it,
 * so a bare call to Journal throws away what came before.
 */
#include "runtime/scene/probe.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Templates = ProbeTest;

// The xml delimiter is needed because the text contains a bracket followed by a quote, which would
// end a plain raw string. Pair and Spare link to each other, so loading has to cope with a circle.
constexpr std::string_view kPair = R"xml(<Templates>
  <Object name="Pair">
    <Probe other="twin" mood="Angry" numbers="1, 2" onPoke="Probe.Count; twin:Probe.Note(poked)">
      <stops place="twin" wait="2"/>
    </Probe>
    <Object name="twin"><Probe other="@kit/Spare"/></Object>
  </Object>
  <Object name="Spare"><Probe other="@kit/Pair"/></Object>
</Templates>)xml";

TEST_F(Templates, ACopysInnerLinksLeadIntoTheCopyAndTheTemplateGetsNoCallbacks) {
  UseContent({{"templates/kit/any.xml", kPair}});
  // The name is made of the folder and the object's own name; the file's name, any, plays no part.
  Object& original = Content::Get().Template("kit/Pair");
  Step();
  EXPECT_EQ(Journal(), "");

  Object& copy = Instantiate(original, {1, 2, 3}, kNoRotation);
  // Renamed after copying, so the journal below tells the copy's twin from the template's.
  copy.At("twin").name = "copied";
  Journal();
  const Probe& probe = *copy.Get<Probe>();
  EXPECT_EQ(probe.other, copy.Child(0).Get<Probe>());
  EXPECT_EQ(probe.stops.at(0).place, &copy.Child(0));
  // A link that leads out of the template is not redirected: it still points to Spare itself.
  EXPECT_EQ(probe.other->other, Content::Get().Template("kit/Spare").Get<Probe>());
  probe.onPoke.Invoke(4);
  // Count is wired without an argument and gets the 4 from Invoke, while Note keeps the one
  // written in the XML.
  EXPECT_EQ(Journal(), "Pair:4 copied:poked");
}

TEST_F(Templates, AnObjectThatUsesOneOverridesOnlyWhatItNames) {
  UseContent({{"templates/kit/any.xml", kPair},
              {"palette.xml", R"(<Palette><Color name="alarm" value="#ff0000"/></Palette>)"}});
  // The stop's place is looked up under an object that only the later Edit adds, so links must be
  // resolved after the whole object is built.
  Object& object = Spawn(R"(<Object use="kit/Pair" Probe.color="alarm 0.5">
                              <Probe numbers="3"><stops place="//deep"/></Probe>
                              <Edit path="twin" active="false"><Object name="deep"/></Edit></Object>)");
  const Probe& probe = *object.Get<Probe>();
  EXPECT_EQ(probe.mood, Probe::Mood::Angry);
  EXPECT_EQ(probe.color, (Color{1, 0, 0, 0.5f}));
  // A list that is named replaces the template's list and does not extend it: 3 alone remains of
  // "1, 2" and "3".
  EXPECT_THAT(probe.numbers, ElementsAre(3));
  ASSERT_EQ(probe.stops.size(), 1u);
  EXPECT_EQ(probe.stops[0].place->FullPath(), "Pair/twin/deep");
  EXPECT_FALSE(probe.other->running());
}

TEST_F(Templates, AMistakeNamesFileLineAndCause) {
  // Loop matters to one case only: Broken then contains Loop, which is made from Broken. The wrong
  // element stands on the file's second line, which is why bad.xml:2 is expected throughout.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(<Porbe/>)", "no component \"Porbe\""},
      {R"(<Probe modo="Calm"/>)", "Probe has no field \"modo\""},
      {R"(<Probe mood="Sad"/>)", "not one of Calm, Angry"},
      {R"(<Probe other="../nobody"/>)", "no object at \"../nobody\""},
      {R"(<Probe onPoke="Probe.Sing"/>)", "no operation \"Sing\""},
      {R"x(<Probe onPoke="Probe.Count(many)"/>)x", "not a whole number"},
      {R"(<Object pos="1 nan 3"/>)", "should be 3 number"},
      {R"(<Object use="Missing"/>)", "no \"Missing\" in templates"},
      {R"(<Object use="Loop"/>)", "\"Broken\" is made from itself"},
      {R"(<Edit path="nobody"/>)", "has no \"nobody\""},
      {R"(<Probe mood=Calm/>)", "attribute"},
  };
  for (const auto& [line, cause] : cases) {
    const std::string file = fmt::format(R"(<Templates><Object name="Broken">
      {}</Object><Object name="Loop" use="Broken"/></Templates>)",
                                         line);
    UseContent({{"templates/bad.xml", file}});
    std::string report;
    try {
      Content::Get().Template("Broken");
    } catch (const Error& error) {
      // The details may be in the log or in the error itself, so both are searched. If nothing is
      // thrown, the report stays empty and the check fails.
      report = TakeErrors() + error.what();
    }
    EXPECT_THAT(report, AllOf(HasSubstr("bad.xml:2: "), HasSubstr(std::string(cause)))) << line;
  }
}

}  // namespace
}  // namespace vt
