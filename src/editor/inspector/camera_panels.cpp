// The panels of what holds or switches a view.

#include "editor/frame/camera_editor.h"
#include "editor/frame/engine.h"
#include "editor/inspector/inspector.h"
#include "editor/inspector/kind_panel.h"
#include "editor/inspector/register.h"
#include "game/state/documents_bd.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/interact/document_object.h"

namespace vt {
namespace {

// Gives the viewpoint the position and rotation of the editor's camera, then refreshes the gizmo
// and the inspector, which would otherwise still show the old pose. An object has to be selected,
// since its position is read for the gizmo.
void TakePoseOfCamera(Object& viewpoint) {
  Engine& engine = *Engine::Instance();
  const Object& rig = engine.cameraEditor->object();
  viewpoint.SetPose(rig.position(), rig.rotation());
  // The viewpoint may be the selected object itself.
  engine.gizmoGo->SetPosition(engine.selectedGo->position());
  engine.inspector->ShowInspector();
}

// The reverse of TakePoseOfCamera: the viewpoint stays and the camera moves. Initialize comes
// after the pose is set, so that the camera starts from the new one.
void LookFrom(const Object& viewpoint) {
  CameraEditor& camera = *Engine::Instance()->cameraEditor;
  camera.object().SetPose(viewpoint.position(), viewpoint.rotation());
  camera.Initialize();
}

}  // namespace

// Here the viewpoint is the component's own object, so taking the camera's pose moves the camera
// point itself.
class InspectorCameraPoint : public KindPanel<CameraPoint> {
public:
  static void Describe(Schema<InspectorCameraPoint>& schema) {
    Controls(schema)
        .Bind<&CameraPoint::ident>("inputIdent", "SetIdent")
        .Setter<&InspectorCameraPoint::SetPointPositionFromCamera>("SetPointPositionFromCamera")
        .Setter<&InspectorCameraPoint::SetCameraPositionFromPoint>("SetCameraPositionFromPoint");
  }

private:
  void SetPointPositionFromCamera() { TakePoseOfCamera(component->object()); }
  void SetCameraPositionFromPoint() { LookFrom(component->object()); }
};

class InspectorCameraSwitcher : public KindPanel<CameraSwitcher> {
public:
  static void Describe(Schema<InspectorCameraSwitcher>& schema) {
    Controls(schema)
        .Bind<&CameraSwitcher::type>("dropdownType", "SetType")
        .Bind<&CameraSwitcher::cameraPointIdent>("inputIdent", "SetIdent")
        .Bind<&CameraSwitcher::cameraPoint2Ident>("inputIdent2", "SetIdent2");
  }

private:
  // The second identifier can be edited for any type but FreeFixed. Locking the line leaves the
  // stored identifier as it is.
  void Fill() override { Line("inputIdent2").Lock(component->type == CameraSwitcher::Type::FreeFixed); }
};

// Unlike with a camera point, the buttons act on the object's cameraParent, which has to be set.
class InspectorDocumentObject : public KindPanel<DocumentObject> {
public:
  static void Describe(Schema<InspectorDocumentObject>& schema) {
    Controls(schema)
        .Setter<&InspectorDocumentObject::SetIdent>("SetIdent")
        .Setter<&InspectorDocumentObject::SetPointPositionFromCamera>("SetPointPositionFromCamera")
        .Setter<&InspectorDocumentObject::SetCameraPositionFromPoint>("SetCameraPositionFromPoint");
  }

private:
  void Fill() override {
    // Built anew at each Fill, so the list follows the project's documents. With documents "a" and
    // "b" it reads "- NONE -", "a", "b".
    std::vector<std::string> idents{"- NONE -"};
    for (const DocumentBdItem& document : Engine::Instance()->documentsBD->bd)
      idents.push_back(document.ident);
    Line("dropdownIdent").ShowList(std::move(idents), component->documentIdent);
  }

  // Stores the chosen document by its name, not by its row, so the link does not depend on the
  // order of the list.
  void SetIdent() { component->documentIdent = Line("dropdownIdent").ChosenName(); }
  void SetPointPositionFromCamera() { TakePoseOfCamera(*component->cameraParent); }
  void SetCameraPositionFromPoint() { LookFrom(*component->cameraParent); }
};

void RegisterCameraPanels() {
  Register<InspectorCameraPoint, InspectorCameraSwitcher, InspectorDocumentObject>();
}

}  // namespace vt
