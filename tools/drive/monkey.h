#pragma once

#include "drive/driver.h"

namespace dawdle {

struct MonkeyOptions {
  float seconds = 10;
  /// Also presses the overlay's buttons and the back key, and backgrounds the app.
  bool roams = true;
};

/// Plays a scene at random, going back to it whenever it is left. The driver's seed decides every move.
void Monkey(Driver& driver, const std::string& scene, const MonkeyOptions& options);

}  // namespace dawdle
