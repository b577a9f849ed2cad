/*
 * Opens the project and its levels, and lists the level files for the start window and the toolbar
 * dropdown. A load has two halves: first the level file, the resources and the objects are built
 * apart from the scene, then Finish swaps them in through Open. An error in the first half is
 * reported by Refuse and leaves the open level alone. The same path serves a load spread over
 * frames, StartLoadLevelWithDelay, and one done in a single call, LoadLocalFile. While the first
 * kind runs, _isLoading and the disabled hot keys hold off other commands.
 */
#include "editor/frame/load_module.h"

#include <algorithm>

#include <fmt/chrono.h>

#include "editor/frame/camera_editor.h"
#include "editor/frame/engine.h"
#include "editor/frame/idle.h"
#include "editor/frame/message_window.h"
#include "editor/frame/project_folder.h"
#include "editor/frame/resources_panel.h"
#include "editor/frame/save_module.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/placement/editor_level_layers.h"
#include "editor/placement/editor_trash_window.h"
#include "game/state/quests_bd.h"
#include "game/world/behaviours/timers.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/teleport.h"
#include "runtime/core/lists.h"
#include "runtime/device/device.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr float kNoticeSeconds = 0.05f;
/// The frames over which the notice tells of a load, unless a level is small.
constexpr std::size_t kNoticeFrames = 8;
constexpr std::size_t kLeastMadeInAFrame = 100;
/// What the notice shows while objects of a kind are made; "10%" for every other element of the file.
constexpr std::pair<std::string_view, std::string_view> kProgressByElement[] = {
    {"RoofObject", "20%"}, {"EnemyObject", "30%"}, {"InteractObject", "40%"}};
constexpr std::string_view kReadingProgress = "10%";
constexpr Color kFirstAmbience{0.12f, 0.18f, 0.25f, 1};
constexpr std::string_view kUnnamedLevel = "(new level)";

std::time_t WriteTimeOf(const Path& file) {
  std::error_code ignored;
  // The overload with an error code does not throw, so a file that has vanished since it was
  // listed does not stop the listing.
  const auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file, ignored));
  return std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(written));
}

/// Every save replaces the file, so only the level's own stamp tells when it was begun.
std::string CreateDateOf(const Path& file) try {
  const XmlElement root = XmlElement::Load(file);
  const XmlElement* technical = root.Child("Technical");
  // A level without the element gets an empty date.
  return technical ? technical->Text("CreateDate") : "";
} catch (const Error&) {
  // A damaged file still gets its row, so the other levels stay within reach.
  return "unreadable";
}

/// A resource file that does not exist yet is an empty one.
void ReadIfPresent(const Path& resourcesFolder, LevelProject::Resource kind, ProjectResources& resources) {
  if (Files::Exists(LevelProject::ResourcePath(resourcesFolder, kind)))
    LevelProject::LoadResource(resourcesFolder, kind, resources);
}

/// A file that was edited by hand may count lower than its objects do.
int FirstFreeId(const LevelFile& level) {
  int id = level.nextObjectId;
  for (const auto& holder : level.objects) {
    for (const PlacedObject& placed : holder) {
      // A counter of 5 and an object numbered 9 give 10. The greatest int is passed over, as
      // adding one to it would overflow.
      if (placed.objectId < std::numeric_limits<int>::max()) id = std::max(id, placed.objectId + 1);
    }
  }
  return id;
}

/// Level files keep no list of teleports, only the stations themselves.
std::vector<LevelTeleport> PlacedStations(const Object& level) {
  std::vector<LevelTeleport> stations;
  for (const Ref<Teleport> station : level.AllInChildren<Teleport>())
    stations.push_back({station->ident, false, station});
  return stations;
}

}  // namespace

void LoadModule::Describe(Schema<LoadModule>& schema) {
  using Module = LoadModule;
  schema.Field<&Module::ShowDebug>("ShowDebug")
      .Field<&Module::loadLevelModuleWindow>("loadLevelModuleWindow");
  schema.Field<&Module::filesContent>("filesContent").Field<&Module::loadFileFab>("loadFileFab");
  schema.Field<&Module::loadFileProcessWindow>("loadFileProcessWindow");
  schema.Field<&Module::loadProgressText>("loadProgressText").Field<&Module::loadObjText>("loadObjText");
  schema.Method<&Module::ShowLoadLevelWindow>("ShowLoadLevelWindow");
  schema.Method<&Module::HideLoadLevelWindow>("HideLoadLevelWindow")
      .Method<&Module::ButtonLoadFile>("ButtonLoadFile");
  schema.Method<&Module::DropdownLevelSelectorChooseLevel>("DropdownLevelSelectorChooseLevel");
}

// Reads what can be read and leaves the level with a single base ambience colour. It opens no
// level.
void LoadModule::OpenProject() {
  resourcesPath = Project().ResourcesFolder();
  ProjectResources resources;
  std::string failures;
  for (const LevelProject::Resource kind : LevelProject::kResources) {
    // Caught inside the loop, so one damaged file does not keep the others from being read.
    try {
      ReadIfPresent(resourcesPath, kind, resources);
    } catch (const Error& error) {
      // Remembered by kind until a level is opened, which requires all the resource files to be
      // read.
      Get<SaveModule>()->unreadResources.insert(kind);
      (failures += error.what()) += '\n';
    }
  }

  LevelEngine& level = Get<Engine>()->level();
  level.currAmbienceColorIdent = LevelAmbienceColor::kBase;
  level.ambienceColors = {{level.currAmbienceColorIdent, kFirstAmbience}};
  TakeResources(std::move(resources));
  UpdateLevelDropdown();
  if (!failures.empty())
    MessageWindow::Show("The project is damaged",
                        failures + "\nThe editor will not write over what it could not read.");
}

void LoadModule::ShowLoadLevelWindow() {
  _listedFiles = ListLevels(Project());
  // Newest first; files with equal times keep the order in which ListLevels gave them.
  std::ranges::stable_sort(_listedFiles, std::greater{}, WriteTimeOf);
  // The old rows are detached at once, so the new ones count from 0 and match _listedFiles by
  // position. ButtonLoadFile depends on that.
  Engine::RemoveAllChildsInParent(*filesContent);
  for (const Path& file : _listedFiles) {
    Object& row = Instantiate(*loadFileFab, filesContent);
    row.name = row.At<Text>("_name").text = LevelNameOf(file);
    row.At<Text>("_editDate").text = fmt::format("{:%H:%M | %d.%m.%Y}", Device::LocalTime(WriteTimeOf(file)));
    row.At<Text>("_createDate").text = CreateDateOf(file);
  }
  // This also clears the selection and switches the hot keys off; HideLoadLevelWindow switches
  // them on again.
  CloseLevelWindows();
  loadLevelModuleWindow->Show();
}

void LoadModule::HideLoadLevelWindow() {
  loadLevelModuleWindow->Hide();
  Get<Engine>()->EnableHotkeys();
}

void LoadModule::ButtonLoadFile(Ref<Object> row) {
  HideLoadLevelWindow();  // First, since it lets the keys work, which a load does not.
  // The row's place among its siblings is its index in _listedFiles, so rows must not be reordered
  // or added by themselves. An index past the end throws.
  StartLoadLevelWithDelay(_listedFiles.at(row->siblingIndex()));
}

std::vector<std::string> LoadModule::GetLevelsNameList() const {
  std::vector<std::string> names;
  for (const Path& file : ListLevels(Project())) names.push_back(LevelNameOf(file));
  return names;
}

void LoadModule::UpdateLevelDropdown() {
  const Engine& engine = *Get<Engine>();
  _offeredFiles = ListLevels(Project());
  std::vector<std::string> options = GetLevelsNameList();
  const auto open = std::ranges::find(_offeredFiles, Get<SaveModule>()->LevelFilePath());
  // An open level that has no file in the list gets an extra last option. With three files that is
  // option 3, which is also what the distance from begin to end gives below.
  if (open == _offeredFiles.end())
    options.emplace_back(engine.currLevel.empty() ? kUnnamedLevel : engine.currLevel);
  engine.dropdownLevelSelector->SetOptions(std::move(options));
  engine.dropdownLevelSelector->SetValueSilently(static_cast<int>(open - _offeredFiles.begin()));
}

void LoadModule::DropdownLevelSelectorChooseLevel(int option) {
  // The extra option for an unsaved level has no file behind it and lies just past the list, so
  // choosing it does nothing.
  if (_isLoading || option >= std::ssize(_offeredFiles)) return;
  CloseLevelWindows();
  StartLoadLevelWithDelay(_offeredFiles[option]);
}

// The path is taken by value: the coroutine runs on after its caller has returned, and the lists
// that the path came from may be rebuilt meanwhile.
Routine LoadModule::StartLoadLevelWithDelay(Path file) {
  // Set before the first wait, so that the dropdown cannot start a second load in between.
  _isLoading = true;
  Get<Engine>()->DisableHotkeys();
  loadProgressText->text = "0%";
  loadObjText->text = LevelNameOf(file);
  // The timer that Finish started for an earlier load may still be running, and must not act on
  // this notice.
  loadFileProcessWindow->Get<Timer>()->StopTimer();
  loadFileProcessWindow->Show();
  // Gives the notice a chance to be drawn before the reading, which does not pause, holds up the
  // frame.
  co_await Seconds(kNoticeSeconds);

  std::optional<LevelFiles> read = ReadLevelFiles(file);
  LevelObjects objects;
  if (read) {
    LevelMaker maker(read->level);
    // 2000 objects give 2000 / 8 + 1 = 251 a frame and so eight frames; 300 objects would give 38,
    // so the minimum of 100 applies and three frames do.
    const std::size_t inAFrame = std::max(kLeastMadeInAFrame, maker.Count() / kNoticeFrames + 1);
    try {
      for (std::size_t made = 0; !maker.Done(); ++made) {
        // The test for 0 avoids a wasted frame before the first object.
        if (made > 0 && made % inAFrame == 0) co_await NextFrame();
        ShowMaking(maker);
        maker.MakeNext();
      }
      objects = maker.Take();
    } catch (const Error& error) {
      Refuse(file, error);
      // An empty result sends Finish down its refusing path; the objects stay empty as well.
      read.reset();
    }
  }
  // Reached after a failure too, since Finish is what ends the loading state.
  Finish(file, read ? &*read : nullptr, std::move(objects));
}

// The same load without pauses or progress. The result tells the caller whether the level was
// opened.
bool LoadModule::LoadLocalFile(const Path& file) {
  std::optional<LevelFiles> read = ReadLevelFiles(file);
  LevelObjects objects;
  try {
    if (read) objects = MakeLevelObjects(read->level);
  } catch (const Error& error) {
    Refuse(file, error);
    read.reset();
  }
  return Finish(file, read ? &*read : nullptr, std::move(objects));
}

// Whatever can fail happens before the open level is touched.
std::optional<LoadModule::LevelFiles> LoadModule::ReadLevelFiles(const Path& file) try {
  LevelFiles read{LevelFile::Read(XmlElement::Load(file)), {}};
  resourcesPath = Project().ResourcesFolder();
  // Stricter than OpenProject: one resource file that exists but cannot be read refuses the whole
  // level.
  for (const LevelProject::Resource kind : LevelProject::kResources)
    ReadIfPresent(resourcesPath, kind, read.resources);
  return read;
} catch (const Error& error) {
  Refuse(file, error);
  return std::nullopt;
}

void LoadModule::Refuse(const Path& file, const Error& error) {
  MessageWindow::Show(fmt::format("{} could not be opened", LevelNameOf(file)),
                      fmt::format("{}\n\nThe open level is as it was.", error.what()));
}

// Called before MakeNext, so the notice names the object about to be made. The percentage follows
// the kind of object and not the number made.
void LoadModule::ShowMaking(const LevelMaker& maker) {
  const auto* shown =
      FindBy(kProgressByElement, &std::pair<std::string_view, std::string_view>::first, maker.NextElement());
  loadProgressText->text = shown ? shown->second : kReadingProgress;
  // An object without a template leaves the previous name standing.
  if (!maker.NextTemplate().empty()) loadObjText->text = fmt::format("Load Object: {}", maker.NextTemplate());
}

// Ends both kinds of load. A null `read` means that the load was refused: the level stays, the
// notice is hidden, and the keys and the dropdown are set right again.
bool LoadModule::Finish(const Path& file, LevelFiles* read, LevelObjects objects) {
  Engine& engine = *Get<Engine>();
  if (read) {
    engine.currLevel = LevelNameOf(file);
    // Must precede UpdateLevelDropdown, which looks for this path among the files.
    Get<SaveModule>()->SetLevelFile(file);
    // ReadLevelFiles got through all the kinds of resource, so none counts as unread any more.
    Get<SaveModule>()->unreadResources.clear();
    loadProgressText->text = "100%";
    // The count is taken here because the next call moves the objects away.
    loadObjText->text = fmt::format("{}: {} objects", engine.currLevel, objects.size());
    Open(read->level, std::move(objects), std::move(read->resources));
    loadFileProcessWindow->Get<Timer>()->StartTimer();
  }
  loadFileProcessWindow->SetActive(read != nullptr);
  UpdateLevelDropdown();
  // Comes after Open, whose reset closes the windows and switches the keys off.
  engine.EnableHotkeys();
  _isLoading = false;
  return read != nullptr;
}

// Empties the level but keeps the holders under levelParent, which Open fills again. The lists of
// layers and ambience colours are left empty, so the caller has to supply new ones.
void LoadModule::ResetToDefault() {
  Engine& engine = *Get<Engine>();
  // Goes first, so that the selection is let go while its objects are still in the level.
  CloseLevelWindows();
  engine.editorTrash->ClearTrash();
  for (Object& holder : engine.levelParent->children()) Engine::RemoveAllChildsInParent(holder);
  engine.level().ambienceColors.clear();
  engine.levelLayers.clear();
  engine.currLevelLayer = engine.levelLayersPanel->currLayerText->text = GameObjectLayer::kBaseLayer;
  // Empties the three databases and refreshes the resource lists.
  TakeResources({});
}

LevelProject LoadModule::Project() const { return EditedProject(Get<Engine>()->projectName); }

/// Also switches the hot keys off, last, since a closing window switches them on.
void LoadModule::CloseLevelWindows() {
  Engine& engine = *Get<Engine>();
  engine.levelLayersPanel->HideWindow();
  engine.hierarchyWindow->HideWindow();
  engine.resourcesPanel->HidePanel();
  engine.deepSelector->Hide();
  engine.HideLevelInfo();
  engine.ClearSelection();
  engine.DisableHotkeys();
}

void LoadModule::Open(const LevelFile& level, LevelObjects objects, ProjectResources resources) {
  Engine& engine = *Get<Engine>();
  // Has to come before everything below, as it clears the very fields that are then set.
  ResetToDefault();

  Get<SaveModule>()->levelCreateDate = level.createDate;
  // The pose is set before the camera starts, because starting it reads angles for its yaw and
  // pitch.
  engine.cameraEditor->object().SetPose(level.cameraPosition, FromEuler(level.cameraEuler));
  engine.StartEditorCamera();
  engine.createObjId = FirstFreeId(level);
  engine.SetDummyFloorPosition(level.editorFloorY);
  engine.levelLayers = level.layers;
  engine.level().ambienceColors = level.ambienceColors;
  engine.level().currAmbienceColorIdent = level.currentAmbience;

  // Each object comes with the name of the holder it belongs under. Adopt takes ownership, so
  // `made` must not be used after it.
  for (auto& [group, made] : objects) {
    if (ShowDebug) Log::Info("Load Obj: {}", made->name);
    MakeIdle(engine.levelParent->At(group).Adopt(std::move(made)));
  }
  for (const LevelLayer& layer : level.layers) {
    // Objects are hidden only once they are all in place, since the switch works on those that are
    // on the layer at the time.
    if (!layer.show) engine.levelLayersPanel->SwitchEnabledForAllObjectsOnLayer(layer.layerName, false);
  }
  engine.levelLayersPanel->UpdateWindow();  // It may have been opened while the load was waiting.
  // Searches the level itself, so it too needs the objects to be adopted already.
  engine.level().teleports = PlacedStations(*engine.levelParent);
  // Replaces the empty resources that the reset left behind.
  TakeResources(std::move(resources));
}

void LoadModule::TakeResources(ProjectResources resources) {
  const Engine& engine = *Get<Engine>();
  engine.globalVarsBD->vars = std::move(resources.vars);
  engine.documentsBD->bd = std::move(resources.documents);
  engine.questsBD->bd = std::move(resources.quests);
  // Last, so that the panel lists the new contents and not the old.
  engine.resourcesPanel->UpdateLists();
}

}  // namespace vt
