#pragma once

#include "platform/core/per_run.h"

namespace dawdle {

/// Counters that go from one scene to the next. All are back at zero in each run of the app.
struct GameManagerFx {
  /// `GameManagerFx::Instance->Fxcount`.
  static PerRun<GameManagerFx> Instance;

  int childindex = 0;  ///< Dimples snapped on the current simple-dimple board.
  int Fxcount = 0;     ///< The model that the effect activities show.
  int CheckAd = 0;     ///< Ends of the hand-trading duel since its last interstitial.
};

inline PerRun<GameManagerFx> GameManagerFx::Instance;

}  // namespace dawdle
