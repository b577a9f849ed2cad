/*
 * Saves the open level and the project's shared resource files. SaveLocalFile sends a level
 * without a name to the name window, whose button checks the name, stores it with the level's path
 * and calls SaveLocalFile again. WriteFiles tries each file separately and gathers the errors as
 * text; an empty text counts as success and starts the timer of the notice. The level's document
 * is put together by CreateXmlData from the engine, the main camera and the placed objects.
 */
#include "editor/frame/save_module.h"

#include "editor/frame/engine.h"
#include "editor/frame/load_module.h"
#include "editor/frame/message_window.h"
#include "editor/frame/project_folder.h"
#include "game/level_file/level_objects.h"
#include "game/state/quests_bd.h"
#include "game/world/behaviours/timers.h"
#include "game/world/floor/level_engine.h"
#include "runtime/core/lists.h"
#include "runtime/core/strings.h"
#include "runtime/device/device.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// Why a new level cannot have that name; empty when it can.
std::string ObjectionTo(std::string_view name, const LevelProject& project) {
  if (Trim(name).empty()) return "Type a name for the level.";
  if (!Files::IsPlainName(name)) return "A name cannot be a path.";
  // Names are compared without folder or extension, so a level in a subfolder also blocks its name
  // for a new one.
  const std::vector<Path> levels = ListLevels(project);
  if (FindBy(levels, LevelNameOf, name)) return "Another level has this name.";
  return {};
}

}  // namespace

void SaveModule::Describe(Schema<SaveModule>& schema) {
  schema.Field<&SaveModule::inputSaveFileNameWindow>("inputSaveFileNameWindow");
  schema.Field<&SaveModule::saveFileProcessWindow>("saveFileProcessWindow");
  schema.Method<&SaveModule::SaveLocalFile>("SaveLocalFile")
      .Method<&SaveModule::HideInputWindow>("HideInputWindow");
  schema.Method<&SaveModule::ButtonSaveFromInputWindow>("ButtonSaveFromInputWindow");
}

void SaveModule::SaveLocalFile() {
  if (Get<Engine>()->currLevel.empty()) return ShowInputWindow();

  const std::string failures = WriteFiles();
  // A notice still showing from an earlier save is hidden when this one fails.
  saveFileProcessWindow->SetActive(failures.empty());
  if (failures.empty())
    saveFileProcessWindow->Get<Timer>()->StartTimer();
  else
    MessageWindow::Show("Not everything was saved", std::string(Trim(failures)));
}

void SaveModule::ButtonSaveFromInputWindow() {
  Engine& engine = *Get<Engine>();
  const LevelProject project = EditedProject(engine.projectName);
  const std::string name = inputSaveFileNameWindow->At<InputField>("//Input").text();
  if (std::string objection = ObjectionTo(name, project); !objection.empty())
    return ShowInputWindow(std::move(objection));

  HideInputWindow();
  // Both the name and the path have to be set before SaveLocalFile runs: with an empty currLevel
  // it would only open the window again.
  engine.currLevel = name;
  SetLevelFile(project.LevelPath(name));
  SaveLocalFile();
  // A name under which nothing could be written is asked for again.
  if (!Files::Exists(LevelFilePath())) engine.currLevel.clear();
  // Comes after the save, so that the new file is there to be listed.
  Get<LoadModule>()->UpdateLevelDropdown();
}

// Without a name the result is an empty path, not the folder with a bare extension.
Path SaveModule::LevelFilePath() const {
  return saveFileName.empty() ? Path()
                              : savePath / (saveFileName + std::string(LevelProject::kLevelExtension));
}

void SaveModule::SetLevelFile(const Path& file) {
  // The extension is dropped here, and LevelFilePath puts it back.
  savePath = file.parent_path();
  saveFileName = LevelNameOf(file);
}

void SaveModule::ShowInputWindow(std::string refusal) {
  // Hotkeys are off while a name is typed; HideInputWindow turns them on again, so the window has
  // to be closed through it.
  Get<Engine>()->DisableHotkeys();
  Text& error = inputSaveFileNameWindow->At<Text>("//ERROR");
  // Has to read the refusal before the next line moves it away.
  error.object().SetActive(!refusal.empty());
  error.text = std::move(refusal);
  inputSaveFileNameWindow->Show();
  Interface::Focus(&inputSaveFileNameWindow->At<InputField>("//Input"));
}

void SaveModule::HideInputWindow() {
  inputSaveFileNameWindow->Hide();
  Get<Engine>()->EnableHotkeys();
}

XmlElement SaveModule::CreateXmlData() {
  // Only a level without a date is stamped, so later saves keep the first one.
  if (levelCreateDate.empty()) levelCreateDate = DateStamp(Device::Now());
  const Engine& engine = *Get<Engine>();
  const Object& view = Camera::Main()->object();
  LevelFile level{.createDate = levelCreateDate,
                  .cameraPosition = view.position(),
                  .cameraEuler = SteadyAngles(view.euler()),
                  .nextObjectId = engine.createObjId,
                  .editorFloorY = engine.editorFloorY,
                  .currentAmbience = engine.level().currAmbienceColorIdent,
                  .layers = engine.levelLayers,
                  .ambienceColors = engine.level().ambienceColors};
  RecordLevelObjects(*engine.levelParent, level);
  return level.Write();
}

std::string SaveModule::WriteFiles() {
  const Engine& engine = *Get<Engine>();
  std::string failures;
  // Turns an Error into a line of the result, so that one file that fails does not keep the others
  // from being written.
  const auto attempt = [&](FunctionRef<void()> write) {
    try {
      write();
    } catch (const Error& error) {
      (failures += error.what()) += '\n';
    }
  };

  const ProjectResources resources{engine.globalVarsBD->vars, engine.documentsBD->bd, engine.questsBD->bd};
  for (const LevelProject::Resource kind : LevelProject::kResources) {
    attempt([&] {
      // Stands inside the attempt because EditedProject can itself fail while it copies the
      // project.
      savePathResources = EditedProject(engine.projectName).ResourcesFolder();
      // Failing here, instead of skipping the file quietly, brings it into the message that
      // SaveLocalFile shows.
      if (unreadResources.contains(kind)) {
        Fail("{}: left as it is, since it could not be read",
             LevelProject::ResourcePath(savePathResources, kind).string());
      }
      LevelProject::SaveResource(savePathResources, kind, resources);
    });
  }
  // The document is complete before SaveProjectFile starts, so an Error while gathering it leaves
  // the level's file untouched.
  attempt([&] { SaveProjectFile(LevelFilePath(), CreateXmlData()); });
  return failures;
}

}  // namespace vt
