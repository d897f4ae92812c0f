// The pictures that breathe along, each in a round window.
#pragma once

#include "shell/shell.h"

namespace dawdle::breathing {

inline constexpr float kWindowSize = 860;

enum class Motif { Lotus, Moon, Balloon, Globe, Jellyfish };

class Figure : public Component {
 public:
  float fullness = 0;  ///< Of the lungs, 0..1.
  float cycle = 0;     ///< How much of the breath has passed, 0..1.
  std::function<void(const Figure&)> pose;

 private:
  void OnEnable() override { pose(*this); }
  void OnLateUpdate() override { pose(*this); }
};

/// Its object's `Image` is the window.
Ref<Figure> AddFigure(Parent parent, Place place, Motif motif, Color top, Color bottom);

}  // namespace dawdle::breathing
