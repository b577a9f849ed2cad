#pragma once

#include "runtime/core/files.h"

/// Where the programs find and keep things.
namespace vt::Paths {

/// The executable's folder, which also holds what the build makes: sounds and the packed floors.
const Path& Built();

/// The authored content: the nearest "content" folder beside or above the executable.
const Path& Content();

/// Saves, preferences and everything else that is written.
const Path& Data();

/// Keeps all that is written inside `folder`.
void SetData(const Path& folder);

/// Whether `SetData` has replaced the usual data folder.
bool DataIsRedirected();

}  // namespace vt::Paths
