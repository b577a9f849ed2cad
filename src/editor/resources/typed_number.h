#pragma once

namespace vt {

class InputField;

/// Takes the number typed into a field, where a comma does for the point. Any other text changes nothing.
/// Either way, the field then shows what is stored.
void ReadNumber(InputField& input, int& stored);
void ReadNumber(InputField& input, float& stored);

}  // namespace vt
