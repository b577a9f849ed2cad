#pragma once

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

class Button;
class FullMapCamera;
class MiniMapCamera;
class Teleport;

/// Lets the player choose, on the map, among the teleport stations that are switched on. The game runs on.
class TeleportWindow : public Component {
public:
  static void Describe(Schema<TeleportWindow>& schema);

  void ShowWindow(Teleport& current);
  void UpdateWindow();
  void HideWindow();

  /// `index` is the station's place in the floor's registry.
  void SelectTeleport(int index, Object& button);
  void ConfirmTeleport();
  /// The teleport effect calls this when it covers the screen.
  void TeleportProcess();

  Ref<Object> content;
  Ref<Button> confirmButton;
  Ref<Object> teleportProcessFx;  ///< Lies outside the window, since it outlasts it.
  Ref<Object> teleportButtonFab;

private:
  void OnFrame() override;

  void AddButton(int index, Teleport& station);

  Ref<MiniMapCamera> miniCamera;
  Ref<FullMapCamera> fullCamera;
  Ref<Teleport> _currTeleport;
  Ref<Teleport> _selected;
  Ref<Teleport> _destination;  ///< From the confirmation until the hero arrives.
  Ref<Object> _activeButton;

  bool _moveAimProcess = false;
  float _moveAimValue = 0;
  Vec3 _fromPosition{0};
  Vec3 _targetPosition{0};
};

}  // namespace vt
