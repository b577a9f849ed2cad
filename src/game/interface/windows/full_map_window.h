#pragma once

#include <string>

#include "game/interface/windows/document_pager.h"
#include "game/interface/windows/game_window.h"
#include "runtime/ui/pointer_handler.h"

namespace vt {

class Slider;
class Text;

/// The floor from above, with the cards, secrets and time so far; on a second tab, the documents read.
class FullMapWindow : public GameWindow {
public:
  static void Describe(Schema<FullMapWindow>& schema);

  /// Opens on the map, centred on the hero.
  void ShowWindow();
  void HideWindow();
  /// "Map" or "Documents".
  void SelectSection(const std::string& name);
  /// The opening clip calls this.
  void SetGameOnPaused();
  void ClearGamePaused();

  void UpdateMapSection();
  /// Half the height of what the map shows, in metres.
  void SetMapZoom(float value);
  void SetCameraOnPlayer();
  /// Drags the map along with the pointer.
  void SwipeMapCameraPosition(float dx, float dy);

  void UpdateDocumentSection();
  void SelectDocument(const Document& document, Object& button);
  void DocumentNextPage();
  void DocumentPreviousPage();

  Ref<Object> mapSection;
  Ref<Slider> sliderZoom;
  Ref<Object> keysContainer;
  Ref<Text> timeSpentText, secretsText;
  float moveCameraSpeed = 0.5f;  ///< Metres for each unit that the pointer moves.

  Ref<Object> documentSection;  ///< Has the `DocumentPager`.
  Ref<Object> documentsConent;
  Ref<Text> textDocument;
  Ref<Object> documentFab;

private:
  void OnFrame() override;

  void ShowSection(Object& section);
  void UpdateKeys();
  void UpdateTimeSpent();
  DocumentPager& Pager() const;
  PagedDocument ShownDocument() { return {_currDoc, _documentCurrPage, *textDocument}; }

  Ref<Object> _currDocumentButton;
  Document _currDoc;
  int _documentCurrPage = 0;
};

/// Lies over the map and pans it.
class FullMapMoveArea : public Component, public PointerHandler {
public:
  static void Describe(Schema<FullMapMoveArea>& schema);

  void OnPointerDown(PointerEvent& /*event*/) override { _dragProcess = true; }
  void OnPointerUp(PointerEvent& /*event*/) override { _dragProcess = false; }
  void OnDrag(PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  Ref<FullMapWindow> window;

private:
  void OnDisable() override { _dragProcess = false; }

  bool _dragProcess = false;
};

}  // namespace vt
