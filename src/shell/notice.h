#pragma once

#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/place.h"

namespace dawdle {

/// A line on a dark pill, unseen until its object's tween "No" is restarted, which shows it for two seconds.
Ref<Object> Notice(Parent parent, std::string name, const Place& place, std::string text);

}  // namespace dawdle
