#pragma once

namespace dawdle {

/// Short pulses on the device's rumble motor, if it has one.
class Haptics {
 public:
  enum class Strength { Light, Medium, Heavy };

  static void Pulse(Strength strength);
  /// How many pulses have been fired in this run, felt or not.
  static int pulsesFired();
  static int pulsesFired(Strength strength);
};

}  // namespace dawdle
