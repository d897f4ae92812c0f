// A toy shark with its mouth open: press its teeth one by one, and one of them makes the jaw snap shut.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::drop_toys {

inline constexpr const char* kToothTag = "tooth";

/// Presses the tooth under a released finger, and closes the jaw on the fatal one.
class SharkController : public Component {
 public:
  /// The trigger of the jaw animator that shuts the mouth.
  static inline const std::string Fell = "fell";

  int toothNumbers = 0;          ///< Teeth in the mouth.
  int trigger = 0;               ///< The press that closes the jaw, 1 to `toothNumbers` - 1; drawn on the first frame.
  int count = 0;                 ///< Teeth pressed.
  Ref<Object> head;              ///< Carries the jaw animator.
  Template particles;            ///< Made on each pressed tooth.
  Ref<AudioSource> audioSource;  ///< Heard just after the jaw closes.
  Ref<AudioSource> bigButton;    ///< A tooth going down.
  Ref<AudioSource> closeMouth;   ///< The jaw.

  static constexpr float kToothTravel = -0.03f;  ///< Local y, relative.

  void SoundPlay();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Press(Ref<Object> tooth);
  Sequence ReloadSoon();
};

}  // namespace dawdle::drop_toys
