/*
 * Builds the table of layers from its XML file on first use and finds layers by name. Reading
 * takes two passes: the first gives each number its name and its masks, the second resolves the
 * layers that each one meets. A layer can therefore name a partner that is listed further down.
 */
#include "runtime/physics/layer_table.h"

#include <algorithm>

#include "runtime/core/paths.h"
#include "runtime/core/strings.h"
#include "runtime/core/xml.h"

namespace vt {
namespace {

LayerTable Read(const XmlElement& root) {
  LayerTable table;
  for (const XmlElement& entry : root.children) {
    const int layer = entry.Int("number");
    // The range is tested first, so that a bad number never indexes the names.
    if (layer < 0 || layer >= kLayerCount || !table.names[layer].empty())
      entry.Reject("the layer's number is taken or out of range");
    table.names[layer] = entry.Required("name");
    if (entry.Find("swept") && entry.Bool("swept")) table.swept |= MaskOf(layer);

    const std::string navigation = entry.Text("navigation");
    if (navigation == "ground") {
      table.ground |= MaskOf(layer);
    } else if (navigation == "blocking") {
      table.blocking |= MaskOf(layer);
    } else if (!navigation.empty()) {
      entry.Reject("navigation is either \"ground\" or \"blocking\"");
    }
  }

  for (const XmlElement& entry : root.children) {
    const int layer = entry.Int("number");
    const std::string partners = entry.Text("meets");
    entry.Reading([&] {
      for (const std::string_view name : Words(partners)) {
        const int partner = table.Find(name);
        // One mention is enough for both sides: if layer 2 names layer 5, bit 5 is set for 2 and
        // bit 2 for 5.
        table.meets[layer] |= MaskOf(partner);
        table.meets[partner] |= MaskOf(layer);
      }
    });
  }
  return table;
}

}  // namespace

const LayerTable& LayerTable::Get() {
  static const LayerTable table = Read(XmlElement::Load(Paths::Content() / "layers.xml"));
  return table;
}

int LayerTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail("there is no layer \"{}\"", name);
  return static_cast<int>(found - names.begin());
}

}  // namespace vt
