// The two loading overlays, with their looks. Each covers its parent, stops touches and starts hidden.
#pragma once

#include "shell/loading/loading.h"
#include "shell/loading/loading_screen.h"

namespace dawdle {

/// Its bar fills in `seconds`.
Ref<Loading> LoadingPanel(Parent parent, std::string name, float seconds);
Ref<LoadingScreen> LoadingScreenPanel(Parent parent, std::string name);

}  // namespace dawdle
