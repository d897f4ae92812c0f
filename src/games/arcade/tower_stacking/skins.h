// The looks that the storeys can have, and the carousel on which they are bought and chosen.
#pragma once

#include "shell/shell.h"

namespace dawdle::tower_stacking {

inline constexpr int kCharacterSelectionUILayer = 8;

/// Outlives the scene; the first one stays.
class CharacterManager : public Component {
 public:
  static constexpr const char* CURRENT_CHARACTER_KEY = "TRELM_CURRENT_CHARACTER";
  static inline Ref<CharacterManager> Instance;

  std::vector<Template> characters;

  /// The nearest skin if what is stored is out of range.
  int CurrentCharacterIndex() const;
  static int StoredCharacterIndex(int count);
  void SetCurrentCharacterIndex(int index) { Store::SetInt(CURRENT_CHARACTER_KEY, index); }
  const Template& current() const { return characters.at(CurrentCharacterIndex()); }

 private:
  void OnWake() override;
};

/// On every copy of a skin.
class Character : public Component {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;  ///< In upper case it is the skin's store key, so it must equal no other key.
  int price = 0;
  bool isFree = false;
  Ref<Object> decorationHolder;
  std::vector<Template> blockDecorations;  ///< Each copy wears one.

  bool IsUnlocked() const { return isFree || Store::GetInt(characterName) == 1; }
  /// False if it is locked and costs too much.
  bool Unlock();

 private:
  void OnWake() override;
};

class CharacterScroller : public Component {
 public:
  enum class ScrollerStyle { Line, Circle };

  static inline Ref<CharacterScroller> Instance;

  Ref<Object> characterScrollerCamera;
  ScrollerStyle scrollerStyle = ScrollerStyle::Line;
  float minScale = 1, maxScale = 1.5f;
  float characterSpace = 3, moveForwardAmount = 2;  ///< Of the line.
  float characterScrollerRadius = 100;              ///< Of the circle.
  float swipeThresholdX = 5, scrollSpeedFactor = 0.25f, snapTime = 0.3f;
  float rotateSpeed = 30, resetRotateSpeed = 180;  ///< Degrees a second.
  Vec3 centerPoint;                                ///< In the object's own space.
  Vec3 originalScale{1}, originalRotation;
  Ref<Text> totalCoins, priceText;
  Ref<Image> priceImg;
  Ref<Button> selectButon, unlockButton, lockButton;

  std::vector<Ref<Object>> listCharacter;
  Ref<Object> currentCharacter;

  void UnlockCharacter();
  void SelectCharacter();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  bool circle() const { return scrollerStyle == ScrollerStyle::Circle; }
  Ref<Object> MakeDisplayCopy(int index);
  void FollowSwipe();
  void ShowOffer();
  void ScaleByNearness(Ref<Object> tf, float nearness) const;
  void MoveAndScale(Ref<Object> tf, Vec3 moveVector) const;
  void MoveAndScaleCircleVer(Ref<Object> tf, int index) const;
  void TurnCircle(float radians);
  Ref<Object> FindCharacterNearestToCenter() const;
  Ref<Object> FindCharacterNearestToCenterCircleVer() const;
  Sequence SnapAndRotate(float snapDistance);
  Sequence SnapAndRotateCircleVer();
  void SpinAfterSnap();
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool resetRotation);
  Sequence CRRotateCharacter(Ref<Object> charTf);
  Sequence CRResetCharacterRotation(Ref<Object> charTf);

  Ref<Object> lastCurrentCharacter;
  Sequence rotateCoroutine, _snap;
  Vec2 startPos;
  double startTime = 0;
  bool hasMoved = false;
  float characterAngleSpace = 1, currentAngle = 0;  ///< Radians.
};

}  // namespace dawdle::tower_stacking
