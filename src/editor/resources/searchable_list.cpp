/*
 * Adds a search filter, a counted header, reordering and an edit window to the plain row list.
 * Reload closes the window, rebuilds the rows, then filters and counts them. Opening and closing
 * the window also switches the editor's hot keys.
 */
#include "editor/resources/searchable_list.h"

#include "editor/frame/engine.h"
#include "runtime/core/strings.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/rect.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

constexpr Vec2 kShortSize{400, 300};
constexpr Vec2 kTallSize{400, 650};

}  // namespace

void SearchableList::Describe(Schema<SearchableList>& schema) {
  using Self = SearchableList;
  schema.Field<&Self::content>("content").Field<&Self::inputSearch>("inputSearch");
  schema.Method<&Self::ChangeInputSearch>("ChangeInputSearch")
      .Method<&Self::ClickOnElement>("ClickOnElement");
  schema.Method<&Self::MaximizeMinimizeDialoguesList>("MaximizeMinimizeDialoguesList");
  schema.Method<&Self::MoveElementInContentUP>("MoveElementInContentUP");
  schema.Method<&Self::MoveElementInContentDOWN>("MoveElementInContentDOWN");
}

void SearchableList::Reload() {
  // Closing comes first, so that Forget drops the edited row before the rows are replaced.
  HideWindow();
  RowList::Reload();
  ChangeInputSearch();
  UpdateHead();
}

void SearchableList::OnDisable() {
  HideWindow();
  inputSearch->SetText("");
}

void SearchableList::UpdateHead() {
  At<Text>("Header/Text").text = fmt::format("{} [{}]", _title, content->childCount());
}

void SearchableList::ChangeInputSearch() {
  const std::string wanted = ToLower(inputSearch->text());
  // Empty search text is found at the start of any name, so it shows every row. Hidden rows stay
  // in place and still count as siblings.
  for (Object& row : content->children()) row.SetActive(ToLower(row.name).find(wanted) != std::string::npos);
}

void SearchableList::MaximizeMinimizeDialoguesList() {
  maximized = !maximized;
  Get<Rect>()->size = maximized ? kTallSize : kShortSize;
  At("Header/ButtonMaxiMini/IconMaxi").SetActive(!maximized);
  At("Header/ButtonMaxiMini/IconMini").SetActive(maximized);
}

void SearchableList::Move(Object& row, int step) {
  const int from = row.siblingIndex();
  const int to = from + step;
  // Swap is asked last, with both places known to exist, and a refusal leaves the row where it
  // was. It must run before the row moves, because it may look up rows by their old places.
  if (to < 0 || to >= content->childCount() || !Swap(from, to)) return;
  row.SetSiblingIndex(to);
  RevealRow(row);
}

void SearchableList::Label(Object& row, const std::string& ident) {
  // The filter compares row names, so the name changes together with the visible text.
  row.At<Text>("_name").text = row.name = ident;
}

void SearchableList::AddRow() {
  RowList::AddRow();
  UpdateHead();
}

void SearchableList::ShowWindow() {
  window->Show();
  Engine::Instance()->DisableHotkeys();
}

void SearchableList::HideWindow() {
  // A window that is already closed must not switch on hot keys that something else has turned
  // off.
  if (!window->active()) return;
  window->Hide();
  Forget();
  // The panel may be disabled when there is no engine left, so its absence is tolerated here.
  if (const Ref<Engine> engine = Engine::Instance()) engine->EnableHotkeys();
}

}  // namespace vt
