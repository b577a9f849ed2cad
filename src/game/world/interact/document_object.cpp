/*
 * Shows a document in the reader under its own camera and records that it has been read.
 * OnInteract opens the view and marks the document as used, and OnEndInteract gives the view back.
 * SetUsed alone restyles the marks, so they change the same way whoever calls it.
 */
#include "game/world/interact/document_object.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/document_reader.h"
#include "game/state/achievements_bd.h"
#include "game/state/documents_bd.h"
#include "game/world/interact/close_up.h"
#include "runtime/core/lists.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr CloseUp kDocumentView{.locksHero = false, .turnsHero = false, .stopsMiniMap = false};
constexpr Color kReadTint{1, 1, 1, 0.3f};

}  // namespace

void DocumentObject::Describe(Schema<DocumentObject>& schema) {
  using T = DocumentObject;
  schema.Base<InteractObject>()
      .Field<&T::documentIdent>("documentIdent")
      .Field<&T::miniMapElement>("miniMapElement");
  schema.Field<&T::visualMarkerSpriteRenderer>("visualMarkerSpriteRenderer");
  schema.Field<&T::visualMarkerAlreadyReadedSprite>("visualMarkerAlreadyReadedSprite");
  schema.Field<&T::cameraParent>("cameraParent").Field<&T::gizmo>("gizmo");
}

void DocumentObject::PrepareObject() { gizmo->Hide(); }

void DocumentObject::OnInteract() {
  // Comes first, so that a refused reading changes nothing.
  if (RefuseWhileAttacked()) return;
  GameUI::Instance()->documentReader->ShowReader(*this);
  kDocumentView.Open(object(), *cameraParent);

  // An ident that the database lacks is passed over, and the document still opens.
  if (DocumentBdItem* entry = FindBy(DocumentsBD::Instance()->bd, &DocumentBdItem::ident, documentIdent)) {
    entry->alreadyReaded = true;
  }
  // Tested before SetUsed below, so that reading the document again adds no progress.
  if (!_alreadyUsed) AchievementsBD::Instance()->AddAchievementsProgress("documents", 1);
  // Hidden only while the close view is open; OnEndInteract shows it again.
  visualMarkerSpriteRenderer->object().Hide();
  SetUsed();
}

void DocumentObject::OnEndInteract() {
  kDocumentView.Close(*cameraParent);
  visualMarkerSpriteRenderer->object().Show();
}

void DocumentObject::SetUsed() {
  InteractObject::SetUsed();
  miniMapElement->Child(0).Hide();
  visualMarkerSpriteRenderer->sprite = visualMarkerAlreadyReadedSprite;
  visualMarkerSpriteRenderer->color = kReadTint;
}

}  // namespace vt
