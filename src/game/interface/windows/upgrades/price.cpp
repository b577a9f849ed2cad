/*
 * Compares, takes and displays amounts in one of the bag's three currencies.
 */
#include "game/interface/windows/upgrades/price.h"

#include "game/kit/widgets/qolt_common.h"
#include "game/state/bag.h"
#include "runtime/core/strings.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// Returns a reference into the bag, so that Pay can subtract from it directly.
int& Balance(Price::Currency currency) {
  Bag& bag = *Bag::Instance();
  if (currency == Price::Currency::Credit) return bag.credit;
  return currency == Price::Currency::Z ? bag.z : bag.spares;
}

}  // namespace

bool Price::Affordable() const { return Balance(currency) >= amount; }

bool Price::Pay() const {
  // A balance equal to the price is enough: 50 out of 50 leaves 0.
  if (!Affordable()) return false;
  Balance(currency) -= amount;
  return true;
}

void Price::ShowIn(Text& label) const {
  label.text = ToText(amount);
  label.color = Affordable() ? kWhite : QOLTCommon::ColorOrange;
}

}  // namespace vt
