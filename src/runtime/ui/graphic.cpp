/*
 * Registers with the schema the colour and pointer blocking that all graphics share.
 */
#include "runtime/ui/graphic.h"

#include "runtime/scene/schema.h"

namespace vt {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field<&Graphic::color>("color").Field<&Graphic::blocksPointer>("blocksPointer");
}

}  // namespace vt
