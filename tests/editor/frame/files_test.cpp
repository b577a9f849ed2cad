/*
 * Drives the editor's load and save modules against a project on disk and checks what ends up in
 * the files, in the open level and in the message window. A load started with a delay needs time
 * to pass before its result can be read, while LoadLocalFile and SaveLocalFile are checked right
 * after the call. The open level is compared by printing the XML that the save module creates for
 * it, so one text stands for the state that is kept. Several tests damage or delete project files
 * first, to see that the failure is reported and the rest survives.
 */
#include "editor/frame/load_module.h"
#include "editor/frame/message_window.h"
#include "editor/frame/project_folder.h"
#include "editor/frame/resources_panel.h"
#include "editor/frame/save_module.h"
#include "editor/placement/editor_trash_window.h"
#include "game/level_file/object_settings.h"
#include "game/state/quests_bd.h"
#include "game/world/floor/level_engine.h"
#include "game/world/layers.h"
#include "runtime/core/strings.h"
#include "runtime/physics/collider.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/place.h"
#include "runtime/ui/text.h"
#include "support/editor_test.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Resource = LevelProject::Resource;

// The helpers look the modules up at each call instead of keeping references, because Relaunch
// swaps the world in the middle of a test.
class EditorFiles : public EditorTest {
protected:
  static LoadModule& loader() { return *engine().Get<LoadModule>(); }
  static SaveModule& saver() { return *engine().Get<SaveModule>(); }

  /// What the message window says, which closes it; empty when it is not shown.
  static std::string TakeMessage() {
    MessageWindow& window = *MessageWindow::Instance();
    // Noted before Hide changes it; the text alone would not tell whether the message is still on
    // show.
    const bool shown = window.object().active();
    window.object().Hide();
    return shown ? window.messageText->text : "";
  }

  // For a level that has no name yet. SaveLocalFile comes first to bring up the name window, whose
  // field is then filled and confirmed. A level that already has its file needs SaveLocalFile
  // alone.
  static void SaveAs(std::string name) {
    saver().SaveLocalFile();
    saver().inputSaveFileNameWindow->At<InputField>("//Input").SetText(std::move(name));
    saver().ButtonSaveFromInputWindow();
  }

  // An absent file reads as a marker text, so a comparison fails with a readable line, and a file
  // that is absent both before and after counts as unchanged.
  static std::string Bytes(const Path& file) { return Files::Read(file).value_or("(missing)"); }
  static void Write(const Path& file, std::string_view bytes) {
    // Files::Write yields something true on failure. An ASSERT in a helper leaves the helper only,
    // so the calling test is marked as failed but runs on.
    ASSERT_FALSE(Files::Write(file, bytes, Files::Sync::No));
  }

  /// The first line in which two texts differ, which reads better in a failure than both of them.
  static std::string Difference(std::string_view before, std::string_view after) {
    if (before == after) return {};
    const size_t at = std::ranges::mismatch(before, after).in1 - before.begin();
    // On the first line rfind finds no newline and returns npos, which plus one wraps to 0. For
    // "a\nbc" and "a\nbd" the texts part at index 3, the line starts at 2, and "bc" and "bd" are
    // reported.
    const size_t start = before.rfind('\n', at) + 1;
    const auto line = [&](std::string_view text) { return text.substr(start, text.find('\n', at) - start); };
    return fmt::format("was {}\nis  {}", line(before), line(after));
  }

  // Starts the editor over on the files as they now are on disk. Objects and modules of the old
  // world are gone afterwards, so no reference to them may be used.
  void Relaunch() {
    world.emplace();
    EditorProgram().launch(EditorProgram().firstScene);
    Step(2);
  }

  const LevelProject project = EditedProject(LevelProject::kMainStory);
};

TEST_F(EditorFiles, OpeningAndSavingALevelOfTheStoryChangesNoByte) {
  const std::vector<Path> levels = ListLevels(project);
  // Guards against a short or empty listing, with which the loop would pass without checking
  // anything.
  ASSERT_GE(levels.size(), 3u);
  for (const Path& level : levels) {
    ASSERT_TRUE(loader().LoadLocalFile(level)) << TakeMessage();
    Pass(3);  // Whatever blinks, spins or wanders has had its chance.

    std::map<Path, std::string> before{{level, ""}};
    // The subscript adds each resource path as a key; the loop below fills in the bytes.
    for (const Resource kind : LevelProject::kResources) before[project.ResourcePath(kind)];
    for (auto& [file, bytes] : before) {
      bytes = Bytes(file);
      // Deleted once its bytes are kept, so that the save has to write it anew. A save that
      // skipped the file would otherwise leave the old bytes and pass.
      fs::remove(file);
    }
    saver().SaveLocalFile();
    for (const auto& [file, bytes] : before) EXPECT_EQ(Difference(bytes, Bytes(file)), "") << file;
  }
}

TEST_F(EditorFiles, EveryPlaceableTemplateStaysIdleCanBePickedAndComesBack) {
  // Held as Ref, so that an object destroyed while time passes tests as false below instead of
  // dangling.
  std::vector<Ref<Object>> placed;
  // The names carry their folder in front, and Place takes the bare name, hence the substr.
  for (const std::string_view folder : ResourcesLoadExtension::kFolders) {
    // All in one spot, so that each touches the triggers of all the others.
    for (const std::string& name : Content::Get().Names(Content::kTemplates, folder))
      placed.push_back(Place(name.substr(folder.size())));
  }
  const auto state = [&] { return saver().CreateXmlData().Print(); };
  // Counted apart from the level's XML, to catch anything that is spawned at the top of the stage
  // while the objects idle.
  const int roots = world->stage().childCount();
  const std::string asPlaced = state();
  Pass(12);

  for (const Ref<Object> object : placed) {
    ASSERT_TRUE(object && object->active());
    const auto colliders = object->AllInChildren<Collider>();
    // A click needs one running collider, on the object or below it, whose layer has its bit in
    // kPickMask. A collider on another layer does not help.
    EXPECT_TRUE(std::ranges::any_of(colliders,
                                    [](Ref<Collider> collider) {
                                      return collider->running() &&
                                             (MaskOf(collider->object().layer) & Layer::kPickMask);
                                    }))
        << object->name << " cannot be clicked";
  }
  EXPECT_EQ(world->stage().childCount(), roots);
  EXPECT_EQ(Difference(asPlaced, state()), "");

  SaveAs("Everything");
  ASSERT_TRUE(loader().LoadLocalFile(project.LevelPath("Everything"))) << TakeMessage();
  Pass(1);
  // The comparison is by text, so the order of the objects must survive the round trip as well as
  // their settings.
  EXPECT_EQ(Difference(asPlaced, state()), "");
}

TEST_F(EditorFiles, AFailedLoadNamesFileAndCauseAndLeavesTheOpenLevelAsItWas) {
  // The next lines set up one sample of each thing that a load replaces: an object, the trash, the
  // chosen level and the quests. The checks at the end of the loop look for them one by one.
  const Ref<Object> tile = Place("Floor");
  engine().editorTrash->AddTrash(Place("Wall"));
  SaveAs("Open");
  // Added after the save, so the quest exists in memory only and would be lost if the failed load
  // had already replaced the quests.
  engine().questsBD->bd.emplace_back().questIdent = "unsaved";
  const std::string before = saver().CreateXmlData().Print();

  const Path level = project.LevelPath("TestDrom"), quests = project.ResourcePath(Resource::Quests);
  // In `file` every `from` becomes `to`, and the message must name the file and contain `cause`.
  // The numeric faults put letters in front of the number: WanderRadius="6" would become
  // WanderRadius="far6".
  const struct {
    Path file;
    const char *from, *to, *cause;
  } faults[] = {{level, "</LEVEL>", "", ""},
                {level, R"(ObjName="Enemy1")", R"(ObjName="Dragon")", "Dragon"},
                {level, R"(WanderRadius=")", R"(WanderRadius="far)", "WanderRadius"},
                {quests, R"(TargetProgress=")", R"(TargetProgress="x)", "TargetProgress"}};
  for (const auto& [file, from, to, cause] : faults) {
    const std::string sound = Bytes(file);
    Write(file, ReplaceAll(sound, from, to));
    // Switched off beforehand, so that hotkeysWork below shows that the failed load turned the
    // keys on again.
    engine().DisableHotkeys();
    loader().StartLoadLevelWithDelay(level);
    Pass(0.2f);
    // The sound text goes back, so that the next round meets one fault only.
    Write(file, sound);

    EXPECT_THAT(TakeMessage(), testing::AllOf(HasSubstr(file.filename().string()), HasSubstr(cause)));
    EXPECT_EQ(saver().CreateXmlData().Print(), before);
    EXPECT_TRUE(tile && engine().hotkeysWork && !loader().loadFileProcessWindow->active());
    EXPECT_EQ(engine().dropdownLevelSelector->chosen(), "Open");
    EXPECT_EQ(engine().questsBD->bd.back().questIdent, "unsaved");
    EXPECT_EQ(engine().editorTrash->trashParent->childCount(), 1);
  }
}

TEST_F(EditorFiles, TheLoadingNoticeTellsWhatIsMadeOverAFewFramesAndHidesNoHeader) {
  const Text &progress = *loader().loadProgressText, &made = *loader().loadObjText;
  loader().StartLoadLevelWithDelay(project.LevelPath("Floor1"));
  std::vector<std::string> shown;
  bool keysWorked = false;
  // The limit of 60 frames ends the loop when a load never reaches 100%; the ASSERT on currLevel
  // then fails instead of the test hanging.
  for (int frame = 0; frame < 60 && progress.text != "100%"; ++frame) {
    // Read before the step, so the frame that finishes the load and turns the keys on again is not
    // counted here; that state is checked separately below.
    keysWorked |= engine().hotkeysWork;
    Step();
    shown.push_back(progress.text + " " + made.text);
  }
  EXPECT_THAT(shown, testing::Contains("10% Load Object: Floor")) << "the first object of the file";
  EXPECT_THAT(shown, testing::Contains(testing::StartsWith("30% Load Object: Enemy")));
  // There is one entry for each frame, so this asks that the load be spread over at least six of
  // them.
  EXPECT_GE(shown.size(), 6u) << "a frame is drawn now and then";
  EXPECT_FALSE(keysWorked) << "while it loads";
  ASSERT_EQ(engine().currLevel, "Floor1");
  EXPECT_THAT(made.text, testing::MatchesRegex("Floor1: [0-9]+ objects"));
  EXPECT_TRUE(engine().hotkeysWork);

  engine().resourcesPanel->SwitchPanel();
  Step();
  // Mapping to the screen may swap the corners, so the smaller and larger values are sorted out
  // again on each axis: (10, 90) and (50, 20) give an area from (10, 20) to (50, 90).
  const auto onScreen = [](const Object& object) {
    const vt::Place place = vt::Place::Of(object);
    const Vec2 a = place.ToScreen(place.area.min), b = place.ToScreen(place.area.max);
    return Area{glm::min(a, b), glm::max(a, b)};
  };
  const Area notice = onScreen(*loader().loadFileProcessWindow);
  ASSERT_TRUE(loader().loadFileProcessWindow->active());
  for (const char* list : {"Quests", "Dialogues", "Documents", "Arenas"}) {
    const Area header = onScreen(engine().resourcesPanel->At(fmt::format("Lists/{}/Header", list)));
    const Area both = notice.Intersection(header);
    // Areas that lie apart meet in an inside-out area: spans 0 to 100 and 120 to 200 give a
    // minimum of 120 and a maximum of 100. Touching edges count as apart.
    EXPECT_TRUE(both.min.x >= both.max.x || both.min.y >= both.max.y) << list;
  }
}

TEST_F(EditorFiles, ASaveBeforeAnyLoadKeepsTheResourcesEvenThoseThatCannotBeRead) {
  // Three resources in three conditions: Vars is deleted, Documents is cut off inside a tag and
  // Quests is whole. The save must create the first, leave the second alone and give the third the
  // same bytes.
  const Path vars = project.ResourcePath(Resource::Vars),
             documents = project.ResourcePath(Resource::Documents),
             quests = project.ResourcePath(Resource::Quests);
  const std::string storyQuests = Bytes(quests);
  Write(documents, "<DOCUMENTS><Document");
  fs::remove(vars);
  Relaunch();
  // This message comes from the launch. Taking it also closes the window, so the one after SaveAs
  // can only come from the save.
  EXPECT_THAT(TakeMessage(), HasSubstr("Documents.vlpd"));

  SaveAs("Fresh");
  EXPECT_THAT(TakeMessage(), HasSubstr("Documents.vlpd"));
  EXPECT_EQ(Bytes(documents), "<DOCUMENTS><Document");
  EXPECT_EQ(Bytes(quests), storyQuests);
  EXPECT_EQ(Trim(Bytes(vars)), "<GLOBAL_VARS />");
  EXPECT_TRUE(Files::Exists(project.LevelPath("Fresh")));
}

TEST_F(EditorFiles, ANameThatIsAPathOrIsTakenIsRefused) {
  // The draft lies in a subfolder, yet its bare name must count as taken.
  Write(project.LevelsFolder() / "drafts/Cellar.vlpl", "");
  // Listed from the data folder rather than the levels folder, so that a level written to "../Out"
  // would show up too.
  const std::vector<Path> before = Files::List(Paths::Data(), LevelProject::kLevelExtension);
  for (const char* name : {"", " ", "../Out", "a/b", "..", "TestDrom", "Cellar"}) {
    SaveAs(name);
    EXPECT_TRUE(saver().inputSaveFileNameWindow->At("//ERROR").activeInScene()) << name;
    EXPECT_TRUE(engine().currLevel.empty() && !engine().hotkeysWork) << name;
  }
  EXPECT_EQ(Files::List(Paths::Data(), LevelProject::kLevelExtension), before);

  // The dot belongs to the name: if ".2" were taken for an extension, the list would show "v1".
  SaveAs("v1.2");
  EXPECT_TRUE(engine().hotkeysWork);
  EXPECT_THAT(loader().GetLevelsNameList(), testing::Contains("v1.2"));
  EXPECT_EQ(engine().dropdownLevelSelector->chosen(), "v1.2");
}

TEST_F(EditorFiles, AColourThatDoesNotParseKeepsTheTemplates) {
  Object& decal = Place("DecalSplatter");
  const std::string colour = SaveObjectSettings(decal).Text("Color");
  // With a white template the test could not tell the template's colour from a fallback to white.
  ASSERT_NE(colour, kWhite.ToHex());
  SaveAs("Stain");
  Write(saver().LevelFilePath(), ReplaceAll(Bytes(saver().LevelFilePath()), colour, "crimson"));

  ASSERT_TRUE(loader().LoadLocalFile(saver().LevelFilePath()));
  // Looked up in the loaded level, because `decal` belongs to the one that the load replaced.
  EXPECT_EQ(SaveObjectSettings(engine().levelParent->At("ENVIRONMENT/DecalSplatter")).Text("Color"), colour);
}

TEST_F(EditorFiles, ASaveMakesItsFoldersAndSaysWhenItCannot) {
  fs::remove_all(project.LevelsFolder());
  fs::remove_all(project.ResourcesFolder());
  SaveAs("First");
  EXPECT_EQ(TakeMessage(), "");
  EXPECT_TRUE(saver().saveFileProcessWindow->active() && Files::Exists(project.LevelPath("First")));

  fs::remove_all(project.LevelsFolder());
  // A plain file under the folder's name keeps the folder from being created. The level has a name
  // by now, so SaveLocalFile goes straight to writing and must fail.
  Write(project.LevelsFolder(), "a file in the folder's place");
  saver().SaveLocalFile();
  EXPECT_THAT(TakeMessage(), HasSubstr("First.vlpl"));
  EXPECT_FALSE(saver().saveFileProcessWindow->active());
}

TEST_F(EditorFiles, ALevelInASubfolderOpensAndSavesThereWithFreshIds) {
  LevelFile draft = project.LoadLevel("TestDrom");
  draft.createDate = "01.02.2003 04:05";
  // The counter is set far below the highest id in use. Trusting it would hand out ids from 3 on;
  // the tile placed later must get 5,000,001 instead.
  draft.nextObjectId = 3;
  draft.objects[0][0].objectId = 5'000'000;
  const Path file = project.LevelsFolder() / "drafts/TestDrom.vlpl";
  SaveProjectFile(file, draft.Write());
  // An hour ahead makes this the latest file, which the load window is expected to list first.
  fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(1));
  // The level of the same name in the main folder, which saving the draft must not touch.
  const std::string namesake = Bytes(project.LevelPath("TestDrom"));

  loader().ShowLoadLevelWindow();
  Object& newest = loader().filesContent->Child(0);
  EXPECT_EQ(newest.At<Text>("_createDate").text, draft.createDate);
  loader().ButtonLoadFile(newest);
  Pass(0.2f);
  EXPECT_EQ(engine().level().teleports.size(), 2u);
  Place("Floor");
  saver().SaveLocalFile();

  const LevelFile saved = LevelFile::Read(XmlElement::Load(file));
  EXPECT_EQ(saved.objects[0].back().objectId, 5'000'001);
  EXPECT_EQ(saved.createDate, draft.createDate);
  EXPECT_EQ(Bytes(project.LevelPath("TestDrom")), namesake);
}

}  // namespace
}  // namespace vt
