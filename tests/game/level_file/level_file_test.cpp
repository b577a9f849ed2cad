/*
 * Checks that level files, project resources and placeable templates survive the way from text to
 * objects and back. A text is parsed into a LevelFile, MakeLevelObjects builds its objects under a
 * level root, RecordLevelObjects gathers them again and Write prints the result for comparison.
 * Broken texts have to throw a FileError that names file and line before anything is built. Files
 * are written only into temporary folders, so the packed story serves as the reference.
 */
#include "game/level_file/level_file.h"

#include "game/level_file/level_objects.h"
#include "game/level_file/level_project.h"
#include "game/level_file/object_settings.h"
#include "game/level_file/resources_load_extension.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/floor/game_object_layer.h"
#include "game/world/interact/door.h"
#include "game/world/interact/physical_button.h"
#include "runtime/physics/collider.h"
#include "support/game_test.h"

namespace vt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Path kEveryKind = Paths::Content().parent_path() / "tests/game/level_file/every_kind.vlpl";

class LevelFiles : public GameTest {
protected:
  // The name given to Parse is what error messages show, as in "a.vlpl:12:", which the mistakes
  // test looks for.
  static LevelFile Read(std::string_view text) { return LevelFile::Read(XmlElement::Parse(text, "a.vlpl")); }

  std::unique_ptr<Object> root = Content::Get().CopyOf("floor/Level");
};

// Every attribute of the fixture differs from its template's, so one that is dropped either way shows.
TEST_F(LevelFiles, EveryKindGoesThroughItsObjectsUnchanged) {
  const std::string text = *Files::Read(kEveryKind);
  // The text is compared once straight after reading and once after the objects. A failure of the
  // first comparison lies in reading or printing, and one of the second alone in making or
  // recording objects.
  LevelFile level = Read(text);
  EXPECT_EQ(level.Write().Print(), text);

  MakeLevelObjects(level, *root);
  // The objects are recorded into the level that already holds their entries, so they must replace
  // those. Appending would print everything twice.
  RecordLevelObjects(*root, level);
  EXPECT_EQ(level.Write().Print(), text);

  const Door& door = *root->GetInChildren<Door>();
  EXPECT_TRUE(door.DoorIsOpened());
  EXPECT_TRUE(door.Get<BoxCollider>()->enabled());
  EXPECT_EQ(root->At<Dialogue>("DIALOGUES/hello").dialogueNodes[0].engText, "One\n\t\"two\" <&>");
}

TEST_F(LevelFiles, TheStoryIsWrittenBackByteForByte) {
  const TemporaryFolder folder;
  const LevelProject story = LevelProject::Packed(), copy(folder.path(), "COPY");
  copy.SaveResources(story.LoadResources());
  for (const auto& entry : std::filesystem::directory_iterator(story.ResourcesFolder()))
    EXPECT_EQ(Files::Read(copy.ResourcesFolder() / entry.path().filename()), Files::Read(entry.path()));

  const auto levels = Files::List(story.LevelsFolder(), LevelProject::kLevelExtension);
  // Without any level the loop below would pass and prove nothing.
  ASSERT_FALSE(levels.empty());
  for (const Path& file : levels) {
    const std::string name = file.stem();
    copy.SaveLevel(name, story.LoadLevel(name));
    // Comparing inside EXPECT_TRUE prints just the level's name on a failure, where EXPECT_EQ
    // would print both whole files.
    EXPECT_TRUE(Files::Read(copy.LevelPath(name)) == Files::Read(file)) << name;
  }
}

TEST_F(LevelFiles, AMistakeNamesItsLineAndMakesNothing) {
  const std::string text = *Files::Read(kEveryKind);
  // Each row replaces a correct piece of the fixture with a broken one and gives a part of the
  // message expected for it.
  const struct {
    std::string_view good, bad, cause;
  } cases[] = {
      {"LEVEL>", "FLOOR>", "the root must be <LEVEL>"},
      {"ObjName=\"Lamp\"", "ObjName=\"Lantern\"", "no template \"Lantern\""},
      {"ObjName=\"Lamp\"", "ObjName=\"../FX/Lamp\"", "no template"},
      {"EnemyName=\"Enemy1\"", "EnemyName=\"Crate\"", "no enemy \"Crate\""},
      {"posX=\"1.5\"", "posX=\"inf\"", "is not a number"},
      {"(1.00, 2.50, -3.00)", "(1.00, nan, -3.00)", "not three numbers"},
      {"AmbienceColorsCount=", "Colors=", "lacks \"AmbienceColorsCount\""},
      {"LayersCount=\"2\"", "LayersCount=\"2000000000\"", "is not between"},
      {"Color=\"7\"", "Color=\"70\"", "is not between"},
      {"ScreenType=\"2\"", "ScreenType=\"5\"", "is not between 0 and 4"},
      {"Item2Index=\"4\"", "Item2Index=\"-1\"", "is not between"},
      {"Item3Index=\"1\"", "Item3Index=\"99\"", "is not between"},
      {"Turbulence=", "Noise=", "lacks \"Turbulence\""},
      {"Naming=\"{", "Naming=\"", "malformed text list"},
      {"<LevelData>", "<LevelData><Door/>", "comes before"},
  };
  for (const auto& [good, bad, cause] : cases) {
    ASSERT_THAT(text, HasSubstr(good));
    const auto line =
        good == "LEVEL>" ? 1 : 1 + std::count(text.begin(), text.begin() + text.find(good), '\n');
    // Replacing every match keeps the opening and closing root tags paired, so that row fails on
    // the root's name and not on malformed XML.
    const std::string broken = ReplaceAll(text, good, bad);
    EXPECT_THAT([&] { MakeLevelObjects(Read(broken), *root); },
                ThrowsMessage<FileError>(
                    testing::AllOf(HasSubstr(fmt::format("a.vlpl:{}:", line)), HasSubstr(cause))))
        << bad;
    // The same root serves all rows, so an object left behind by one mistake would be found here.
    EXPECT_FALSE(root->GetInChildren<GameObjectLayer>()) << bad;
  }
}

TEST_F(LevelFiles, NestingStrangersAndOptionalAttributesAreTolerated) {
  // The dialogue lies inside an unknown element and must still be found. The branch node stands
  // outside it and belongs to the dialogue read last, "first". The colour that cannot be parsed
  // keeps its place, so the count stays 1.
  const LevelFile level = Read(R"(<LEVEL>
    <LevelGlobal AmbienceColorsCount="1" Color0="mauve"/>
    <Notes author="me"><Dialogue Ident="first"/></Notes>
    <OtherObject ObjName="Crate" posX="0" posY="0" posZ="0" rotX="0" rotY="0" rotZ="0" sclX="1" sclY="1" sclZ="1" ObjId="1" Color="2"/>
    <ThirdBranchNode Action="0" UseDelay="0" isPlayer="TRUE" LayerShow="false" QuestAction="0" QuestProgressModificator="0"/>
  </LEVEL>)");
  EXPECT_TRUE(level.layers.empty());
  EXPECT_EQ(level.ambienceColors.size(), 1);
  MakeLevelObjects(level, *root);
  EXPECT_EQ(root->At<Dialogue>("DIALOGUES/first").thirdBranchNodes.size(), 1);
  EXPECT_EQ(SaveObjectSettings(root->At("OTHER/Crate")).Text("Color"), "2");
}

TEST_F(LevelFiles, TwoKindsShareAnAttribute) {
  Object both;
  both.Add<CameraPoint>().ident = "point";
  both.Add<PhysicalButton>().targetDoorIdent = "door";
  const XmlElement settings = SaveObjectSettings(both);
  // The camera point's ident and the button's door ident are stored under one attribute name. The
  // button's value "door" is the one that stays, and loading hands it to both components, so
  // "point" is lost.
  EXPECT_EQ(settings.attributes.size(), 1);
  LoadObjectSettings(both, settings);
  EXPECT_EQ(both.Get<CameraPoint>()->ident, "door");
}

TEST_F(LevelFiles, EveryPlaceableTemplateIsFoundAndTakesItsOwnSettings) {
  for (const std::string_view folder : ResourcesLoadExtension::kFolders) {
    for (const std::string& entry : Content::Get().Names(Content::kTemplates, folder)) {
      const auto copy = Content::Get().CopyOf(entry);
      // The addresses are compared, so a name has to lead back to this very template. One of the
      // same name that is found earlier in another folder would fail here.
      EXPECT_EQ(ResourcesLoadExtension::Load(copy->name).get(), &Content::Get().Template(entry)) << entry;
      EXPECT_TRUE(copy->Get<GameObjectLayer>()) << entry;
      EXPECT_NO_THROW(LoadObjectSettings(*copy, SaveObjectSettings(*copy))) << entry;
    }
  }
}

TEST_F(LevelFiles, ResourcesKeepWhatIsAuthoredAndNotWhatIsPlayed) {
  const TemporaryFolder folder;
  const LevelProject project(folder.path(), "A");
  // Even an empty project gets its resource files, here a quest file with an empty root.
  project.SaveResources({});
  EXPECT_EQ(Files::Read(project.ResourcesFolder() / "Quests.vlpq"), "<QUESTS />\n");
  EXPECT_TRUE(project.LoadResources().vars.empty());

  const auto strange = static_cast<LevelQuest::QuestType>(5);
  // A Float variable keeps 0.1 and drops the 7 in its unused int field. The quest keeps its target
  // of 3 and drops the progress of 2, which belongs to a played game. The type cast from 5 must
  // come back as the same number.
  project.SaveResources({.vars = {{"speed", GlobalVar::VarType::Float, "unused", 7, 0.1f}},
                         .quests = {{.currProgress = 2, .questType = strange, .targetProgress = 3}}});
  const ProjectResources loaded = project.LoadResources();
  EXPECT_EQ(loaded.vars.at(0).floatValue, 0.1f);
  EXPECT_EQ(loaded.vars.at(0).intValue, 0);
  EXPECT_EQ(loaded.quests.at(0).questType, strange);
  EXPECT_EQ(loaded.quests.at(0).targetProgress, 3);
  EXPECT_EQ(loaded.quests.at(0).currProgress, 0);

  // The name would lead out of the levels folder, so saving has to throw.
  EXPECT_THROW(project.SaveLevel("../../escape", {}), Error);
}

}  // namespace
}  // namespace vt
