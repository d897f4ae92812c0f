#pragma once

#include <vector>

#include "kit/palette.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace dawdle {

/// The catalogue's background, stored as "Theme".
class Themes : public Component {
 public:
  static inline Ref<Themes> Instance;
  static inline PerRun<bool> IsChangingTheme;

  std::vector<kit::Backdrop> themes;
  Ref<Camera> currentTheme;  ///< Shows it as its backdrop, which also fills the window's margins.

  void ChangeTheme();
  static void PrivacyPolicy();
  static void TermOfUse();

 private:
  void OnWake() override;
  int StoredIndex() const;
  void Show(int index);
};

}  // namespace dawdle
