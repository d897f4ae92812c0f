#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace dawdle {

/// Plays each scene at random, all in one run of the app, and prints a table of what it cost.
void Bench(const DriverOptions& options, const std::vector<std::string>& scenes);

}  // namespace dawdle
