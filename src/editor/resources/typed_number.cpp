#include "editor/resources/typed_number.h"

#include "runtime/core/strings.h"
#include "runtime/ui/input_field.h"

namespace vt {

void ReadNumber(InputField& input, int& stored) {
  stored = ToInt(input.text()).value_or(stored);
  input.SetTextSilently(ToText(stored));
}

void ReadNumber(InputField& input, float& stored) {
  // A field shows fewer digits than a file may hold, and merely visiting it must not round them off.
  if (input.text() == ToText(stored)) return;
  stored = ToFloat(ReplaceAll(input.text(), ",", ".")).value_or(stored);
  input.SetTextSilently(ToText(stored));
}

}  // namespace vt
