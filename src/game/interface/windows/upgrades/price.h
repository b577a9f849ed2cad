#pragma once

namespace vt {

class Text;

/// An amount of one of the bag's currencies.
struct Price {
  enum class Currency { Credit, Z, Spares };

  bool Affordable() const;
  /// Takes it from the bag; when the bag holds less, takes nothing and returns false.
  bool Pay() const;
  /// Writes the amount, in orange while it is out of reach.
  void ShowIn(Text& label) const;

  Currency currency;
  int amount;
};

}  // namespace vt
