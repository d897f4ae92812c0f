#pragma once

#include <string_view>

namespace dawdle {

class Driver;

/// Runs a play, one step a line. Throws `DriveError` as "source:line: what" at the first step that fails.
void RunScript(Driver& driver, std::string_view script, std::string_view source);

}  // namespace dawdle
