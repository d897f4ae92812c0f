#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace dawdle {

/// An activity that a card can speak of.
struct Recommendation {
  std::string scene;
  std::string title;
  std::function<Sprite()> icon;
};

/// For this run, has the stand-in ad network show cards that go through `activities` in turn, leaving out the one that
/// is being played. A full-screen card is closed by its button "AdClose" or the back key, a small one by "BannerClose".
void InstallAdCards(std::vector<Recommendation> activities);

}  // namespace dawdle
