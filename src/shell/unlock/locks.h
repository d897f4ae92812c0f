#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace dawdle {

namespace kit {
class Chooser;
}

/// Covers each of these screen controls with a padlock, "Lock " + the item's name, that takes its taps until a
/// rewarded video has been watched for it. The panel ("Watch", "Close") shows the item's picture or colour under
/// "Unlock this " + `noun`. Call it from the scene's builder, as often as needed; item names must differ in a scene.
void AddLocks(const std::vector<Ref<Object>>& items, const std::string& noun = "toy");
/// The same for some choices of a chooser row: `AddLocks(row, {3, 4})`.
void AddLocks(Ref<kit::Chooser> chooser, const std::vector<int>& choices, const std::string& noun = "toy");

/// Whether `AddLocks` covered this item and it has not been unlocked: for code that moves on to an item by itself.
bool IsLocked(Ref<Object> item);

}  // namespace dawdle
