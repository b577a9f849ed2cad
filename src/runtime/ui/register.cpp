/*
 * Passes the interface's component classes to `Register`; `Layout` is not among them, being
 * abstract, so only its `Row`, `Column` and `Grid` are listed.
 */
#include "runtime/ui/register.h"

#include "runtime/scene/schema.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/image.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/layout.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/toggle.h"
#include "runtime/ui/typed_text.h"

namespace vt {

void RegisterUi() {
  Register<Canvas, Rect, Row, Column, Grid, Mask, OpacityGroup, Image>();
  Register<Button, Toggle, Slider, ScrollView, Scrollbar>();
  Register<Text, TypedText, InputField, Dropdown>();
}

}  // namespace vt
