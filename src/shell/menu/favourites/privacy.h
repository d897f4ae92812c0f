/*
 * Gives the menu's link row a plain function that opens the configured privacy policy page.
 */
#pragma once

#include "platform/net/links.h"
#include "platform/scene/scene.h"
#include "services/settings.h"

namespace dawdle {

class Privacy : public Component {
 public:
  static void Pri() { Links::Open(Settings::Current().links.privacyPolicy); }
};

/// Does nothing.
class HideBanner : public Component {};

}  // namespace dawdle
