#pragma once

namespace dawdle {

/// How a change is paced: `In` starts slowly, `Out` ends slowly. Back and Elastic overshoot.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 at `t` <= 0 and exactly 1 at `t` >= 1.
float Eased(Ease ease, float t);

}  // namespace dawdle
