// A desk stapler: each press puts a staple through the sheet under it; a sheet with two staples is taken away and a
// fresh one slides in.
#pragma once

#include "shell/shell.h"

namespace dawdle::mechanisms {

inline constexpr const char* kStaplerTag = "stapler";
inline constexpr const char* kPaperTag = "paper";
inline constexpr const char* kUntagged = "Untagged";

class staplercontroller;

/// Brings the sheets and puts the staples in them.
class activitycontroller : public Component {
 public:
  Template paper;                         ///< A sheet.
  Ref<staplercontroller> staplercontrol;  ///< Disabled until the first tap.
  Template pin;                           ///< A staple.
  int staplercounter = 0;                 ///< Staples in the current sheet: 0 or 1.
  Ref<Object> PAGER;                      ///< Retagged `kPaperTag` when a sheet leaves.
  Ref<Object> PAPER;                      ///< The current sheet.
  Ref<Object> PIN;                        ///< The last staple made.
  Ref<Object> stapler;                    ///< Tagged `kStaplerTag` while it may be pressed.
  std::vector<Material> papermaterial;    ///< At least four; the first four are used.
  bool isActive = true;
  bool firsttime = true;

  // Where things go, in the world.
  static constexpr Vec3 kSheetEnters{-6.19f, -0.74f, 0.3f}, kFirstPlace{-2.5f, -0.74f, 0.31f};
  static constexpr Vec3 kSecondPlace{-0.53f, -0.74f, 0.51f}, kSheetLeaves{-6, -0.78f, 3.12f};
  static constexpr Vec3 kStapleAt{-1.55f, -0.78f, 1.47f};
  static constexpr float kSheetScale = 0.7f;

  Sequence Pininstaller();

 private:
  void OnStart() override { NewSheet(); }
  void OnUpdate() override;
  void OnDisable() override { StopSequences(); }
  void NewSheet();
};

/// Works the stapler's arm and its inner plate.
class staplercontroller : public Component {
 public:
  Ref<Object> stapler;       ///< The upper arm.
  Ref<Object> staplerinner;  ///< The inner plate.
  /// Takes of the press, one of which becomes the sound manager's `staplesound` at each press. Optional.
  std::vector<AudioClip> pressTakes;

  static constexpr float kPressed = 15.75f, kRest = 349.25f, kInnerLag = 355.61f;  ///< Degrees about z.

  /// The press, without untagging the stapler.
  void Firsttimecaller();
  Sequence ReCaller();

 private:
  void OnUpdate() override;
  void OnDisable() override { StopSequences(); }
  void Press();
};

}  // namespace dawdle::mechanisms
