#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace dawdle {

/// A labelled contact sheet of the scenes at rest.
void WriteSheet(const DriverOptions& options, const std::vector<std::string>& scenes, const std::string& path);
/// Redraws an activity's icon in the assets from the scene itself.
void WriteIcon(DriverOptions options, const std::string& scene);

}  // namespace dawdle
