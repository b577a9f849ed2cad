/*
 * Finds, reads and writes the files of a project: its levels, and the lists of variables,
 * documents and quests that the levels share. LevelProject builds the paths; loading parses a file
 * into an XML tree and then into records, and saving builds a tree and ends in SaveProjectFile.
 * The Exchange overloads pair attributes with fields for both directions, and FileOf and WithList
 * pick the file and the list that go with a Resource.
 */
#include "game/level_file/level_project.h"

#include "game/level_file/attributes.h"
#include "runtime/core/paths.h"

namespace vt {

static void Exchange(Attributes attributes, GlobalVar& var) {
  using enum GlobalVar::VarType;
  // Type has to come before the values: on reading, the kind just taken from the file decides
  // which value is looked for. An Int variable takes IntValue, and its other two fields stay as
  // they were.
  attributes("Ident", var.ident)("Type", var.varType);
  // All three values are written; only the one of the variable's kind is read.
  const bool all = !attributes.reading();
  if (all || var.varType == String) attributes("StringValue", var.stringValue);
  if (all || var.varType == Int) attributes("IntValue", var.intValue);
  if (all || var.varType == Float) attributes("FloatValue", var.floatValue);
}

// The pages are missing here because they are elements of their own, which LoadList and SaveList
// handle.
static void Exchange(Attributes attributes, DocumentBdItem& item) {
  attributes("Ident", item.ident)("Heads", item.document.head);
}

static void Exchange(Attributes attributes, QOLTLocalizatorTextList& page) { attributes("PagesText", page); }

static void Exchange(Attributes attributes, LevelQuest& quest) {
  // A type that this version does not know is kept as it is.
  int type = static_cast<int>(quest.questType);
  attributes("Ident", quest.questIdent)("Type", type);
  quest.questType = static_cast<LevelQuest::QuestType>(type);
  attributes("QuestText", quest.questText)("QuestTextToComplete", quest.questTextToComplete);
  attributes("TargetProgress", quest.targetProgress)("EventAfterComplete", quest.eventAfterComplete);
}

namespace {

/// A resource file: its name, its root and the element of its entries.
struct ResourceFile {
  std::string_view name, root, entry;
};

// The enum's value is the row number, so the rows must keep the order of Resource: Documents is 1
// and gives "Documents.vlpd".
constexpr ResourceFile FileOf(LevelProject::Resource kind) {
  constexpr ResourceFile kFiles[] = {{"GlobalVars.vlpv", "GLOBAL_VARS", "Var"},
                                     {"Documents.vlpd", "DOCUMENTS", "Document"},
                                     {"Quests.vlpq", "QUESTS", "Quest"}};
  return kFiles[static_cast<int>(kind)];
}

constexpr std::string_view kPage = "DocumentPage";

// Returns the name it was given, so that the check can stand inside the expression that builds a
// path and throws before there is one.
std::string_view Checked(std::string_view name) {
  if (!Files::IsPlainName(name)) Fail("\"{}\" cannot be the name of a file", name);
  return name;
}

// Entries are appended in the order of the file, and elements with other names are passed over. A
// page goes to a document that is already in the list, so the Document element has to be visited
// before its pages.
template <class Entry>
std::vector<Entry> LoadList(const Path& folder, ResourceFile file) {
  std::vector<Entry> list;
  VisitElements(XmlElement::Load(folder / file.name), file.root, [&](const XmlElement& element) {
    if (element.name == file.entry) ReadRecord(element, list);
    if constexpr (std::is_same_v<Entry, DocumentBdItem>) {
      if (element.name == kPage) ReadRecord(element, OwnerOf(element, list).document.pages);
    }
  });
  return list;
}

template <class Entry>
void SaveList(const Path& folder, ResourceFile file, const std::vector<Entry>& list) {
  XmlElement root{.name = std::string(file.root)};
  for (const Entry& entry : list) {
    // Only documents use the returned element, to hang their pages under it; for variables and
    // quests that branch is not compiled.
    [[maybe_unused]] XmlElement& element = WriteRecord(root, file.entry, entry);
    if constexpr (std::is_same_v<Entry, DocumentBdItem>) {
      for (const QOLTLocalizatorTextList& page : entry.document.pages) WriteRecord(element, kPage, page);
    }
  }
  SaveProjectFile(folder / file.name, root);
}

/// Hands `use` the list that a resource file holds.
void WithList(LevelProject::Resource kind, auto& resources, auto use) {
  // The callable is compiled for all three lists whatever the kind, so it has to be generic. A new
  // Resource needs a case here, a row in FileOf and a place in kResources.
  switch (kind) {
    case LevelProject::Resource::Vars: return use(resources.vars);
    case LevelProject::Resource::Documents: return use(resources.documents);
    case LevelProject::Resource::Quests: return use(resources.quests);
  }
}

}  // namespace

LevelProject LevelProject::Packed() { return {Paths::Built(), kMainStory}; }

// Both conditions count: a project folder in the data folder is ignored unless that folder was
// redirected, and a redirected one without the project falls back to the packed copy.
LevelProject LevelProject::Played() {
  const LevelProject edited(Paths::Data(), kMainStory);
  return Paths::DataIsRedirected() && Files::Exists(edited.folder()) ? edited : Packed();
}

LevelProject::LevelProject(const Path& baseFolder, std::string_view projectName)
    : _folder(baseFolder / "LEVEL_EDITOR/PROJECTS" / Checked(projectName)) {}

Path LevelProject::LevelPath(std::string_view levelName) const {
  // The extension is appended to the name, so "Intro" gives LEVELS/Intro.vlpl under the project's
  // folder.
  return LevelsFolder() / std::string(Checked(levelName)).append(kLevelExtension);
}

Path LevelProject::ResourcePath(const Path& resourcesFolder, Resource kind) {
  return resourcesFolder / FileOf(kind).name;
}

LevelFile LevelProject::LoadLevel(std::string_view levelName) const {
  return LevelFile::Read(XmlElement::Load(LevelPath(levelName)));
}

void LevelProject::SaveLevel(std::string_view levelName, const LevelFile& level) const {
  SaveProjectFile(LevelPath(levelName), level.Write());
}

ProjectResources LevelProject::LoadResources() const {
  ProjectResources resources;
  for (const Resource kind : kResources) LoadResource(ResourcesFolder(), kind, resources);
  return resources;
}

void LevelProject::SaveResources(const ProjectResources& resources) const {
  // The files are written one after another. If the second fails, the first is already replaced
  // and the third is not written.
  for (const Resource kind : kResources) SaveResource(ResourcesFolder(), kind, resources);
}

void LevelProject::LoadResource(const Path& resourcesFolder, Resource kind, ProjectResources& resources) {
  WithList(kind, resources, [&]<class Entry>(std::vector<Entry>& list) {
    // The list is assigned only after the file has been read in full, so an error leaves the old
    // entries in place.
    list = LoadList<Entry>(resourcesFolder, FileOf(kind));
  });
}

void LevelProject::SaveResource(const Path& resourcesFolder, Resource kind,
                                const ProjectResources& resources) {
  WithList(kind, resources, [&](const auto& list) { SaveList(resourcesFolder, FileOf(kind), list); });
}

void SaveProjectFile(const Path& file, const XmlElement& root) {
  if (const std::error_code error = Files::Write(file, root.Print()))
    Fail("{}: {}", file.string(), error.message());
}

}  // namespace vt
