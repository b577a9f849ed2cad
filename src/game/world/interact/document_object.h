#pragma once

#include "game/world/interact/interact_object.h"
#include "runtime/render/sprite.h"

namespace vt {

class SpriteView;

/// A document that lies in the floor and can be read any number of times.
class DocumentObject : public InteractObject {
public:
  static void Describe(Schema<DocumentObject>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;

  std::string documentIdent;
  Ref<Object> miniMapElement;  ///< Its first child says that the document is unread.
  Ref<SpriteView> visualMarkerSpriteRenderer;
  Sprite visualMarkerAlreadyReadedSprite;
  Ref<Object> cameraParent;
  Ref<Object> gizmo;  ///< Seen only in the editor.

private:
  bool OffersButton() const override { return true; }
};

}  // namespace vt
