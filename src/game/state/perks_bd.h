#pragma once

#include <vector>

#include "runtime/scene/component.h"

namespace vt {

class PlayerPerk;

/// The perks that the hero can learn.
class PerksBD : public Singleton<PerksBD> {
public:
  static void Describe(Schema<PerksBD>& schema);

  /// Empty for an unknown ident.
  Ref<PlayerPerk> GetPerk(std::string_view ident) const;
  Ref<PlayerPerk> GetPerk(int index) const { return perks.at(index); }

  std::vector<Ref<PlayerPerk>> perks;
};

}  // namespace vt
