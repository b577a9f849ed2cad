// What the people of floor 1 have to say. They keep no state: the quests and the story's step decide.
#pragma once

#include <string_view>

#include "runtime/scene/component.h"

namespace vt {

/// Chooses the words of the `Npc` beside it.
class Survivor : public Component {
public:
  static void Describe(Schema<Survivor>& schema);

  virtual void OnNpcInteract() = 0;

protected:
  void HideMarker() const;
};

/// One who cheers the hero on while the power is out, and asks a favour once it is back.
class FavourGiver : public Survivor {
public:
  static void Describe(Schema<FavourGiver>& schema);

  /// Scenes may still send this.
  void PlayAnimation(std::string_view /*name*/) {}

protected:
  /// The favour's dialogue has three branches: the request, a reminder and the thanks.
  void Talk(std::string_view smallTalk, std::string_view favourDialogue, std::string_view favourQuest) const;
};

/// Leads the survivors, and misses a photo album.
class VessaMorrick : public FavourGiver {
public:
  void OnNpcInteract() override { Talk("vessa_1", "vessa_2", "ab_album"); }
};

/// Studies psi, and misses his tools.
class TeodorHalvik : public FavourGiver {
public:
  void OnNpcInteract() override { Talk("teodor_1", "teodor_2", "pickaxe_toolcase"); }
};

/// Keeps the rocket in repair.
class IlvaneQuarle : public Survivor {
public:
  void OnNpcInteract() override;
};

/// Wants revenge when his brother has died, and has nothing to say otherwise.
class MarekBrennik : public Survivor {
public:
  void OnNpcInteract() override;
  bool KeshIsLive() const;
};

/// Rests after his rescue.
class KeshBrennik : public Survivor {
public:
  void OnNpcInteract() override {}
};

}  // namespace vt
