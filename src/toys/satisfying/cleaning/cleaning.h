// Dragging a cleaning tool across a dirty surface. The tool's tip leaves a trail while it is inside a draw area, and a
// trigger that travels with the tool counts each piece of dirt once.
#pragma once

#include <limits>

#include "shell/shell.h"

namespace dawdle::cleaning {

inline constexpr const char* kDirtTag = "Player";
inline constexpr const char* kVacuumScene = "vacumActivity";
inline constexpr const char* kMirrorScene = "MirrorClean";
inline constexpr float kPointerDepth = 10;  ///< From the main camera, where the tool is held.

/// The picture `element` of the SVG `file` in the cleaning art, drawn `pixels` wide.
Sprite Art(const std::string& file, const std::string& element, int pixels);

/// The drag and the trail that both tools share.
class CleaningTool : public Component {
 public:
  Template line;  ///< A trail: an object with a `LineRenderer`.
  Ref<Object> lineParent;
  Ref<Object> startingPoint;  ///< The tip, where the trail is drawn.
  float startWidth = 1, endWidth = 1;
  float threshold = 0.001f;  ///< World units the tip must move to add a point.
  Ref<Object> lineDrawArea;  ///< Its children "BL" and "TR" are the corners.

  std::vector<Vec3> linePoints;
  Ref<LineRenderer> lineRenderer;
  Ref<Camera> thisCamera;
  int lineCount = 0;  ///< Points already written to `lineRenderer`.
  Vec3 lastPos{std::numeric_limits<float>::max()};
  Ref<Object> currLine;
  bool isDrawLine = false;
  Vec3 offset;  ///< Tool less the touched point.
  Vec3 BL, TR;
  bool initLine = false;  ///< A trail exists for this pass inside the area.

  void InitLine();
  void DrawLine();
  void UpdateLine();
  void ResetLine();

 protected:
  void OnWake() override { thisCamera = Camera::Main(); }
  /// Reads the corners of the draw area.
  void ReadArea();
  Vec3 PointerWorld() const;
  /// Follows the finger, and draws or ends the trail by where the tool is. Plays "cream_s" as a trail begins.
  void FollowAndTrace();
  /// Ends the pass: a later one starts a trail of its own.
  void EndPass();
};

/// A spray bottle that becomes a wiper. It goes back where it was picked up when let go.
class kr_DragDrop2D : public CleaningTool {
 public:
  Ref<Object> Bottel;  ///< Has an `Animator`; its first child is the spray.
  Ref<Object> wiper;
  Ref<AudioSource> vacuumAudioSource, vacuumAudioSource1;

  /// Fade both sources in and out; nothing here starts them.
  Sequence PlaySound();
  Sequence StopSound();

 private:
  void OnStart() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
};

/// A vacuum cleaner whose head swivels with the drag, kept inside a fixed rectangle.
class DragDrop2D : public CleaningTool {
 public:
  static constexpr Vec2 kMin{-3.3f, -4.1f}, kMax{0.9f, 4.1f};  ///< Where the tool may go, in the world.

  Ref<Object> Head, HeadShadow;
  Ref<ParticleSystem> dust;  ///< Plays while the trail is drawn.
  Ref<AudioSource> vacuumSound;
  float rotate_speed = 0;

  /// Straightens the head, ends the trail and fades the sound out.
  void PointerUp();
  Sequence PlaySound();
  Sequence StopSound();

 private:
  void OnStart() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override { PointerUp(); }
};

/// Two stages on the mirror: spray until 70 pieces, then wipe until 280. The skip button jumps to the second.
class kr_Completecheck : public Component {
 public:
  static constexpr int kSecondStage = 70, kSkipCount = 84, kEnd = 280;

  int triggeredObjs = 0;
  std::vector<Ref<Object>> completeobj;  ///< Only its length counts.
  Ref<Object> nextObj;                   ///< Its children go when the second stage begins.
  Ref<Object> secondColliders;
  Ref<Object> bottel, Wiprer;
  std::vector<Ref<Object>> dust1, dust2;
  Ref<Object> CleanerBtn;
  int remaining = 0;
  Ref<ParticleSystem> sparkle;  ///< Over the clean mirror. Optional.
  AudioClip finished;           ///< Optional.

  /// The skip button.
  void nextStep();
  void new_scene();
  Sequence secondWorking();
  Sequence EndWorking();

 private:
  void OnStart() override;
  void OnTriggerEnter2D(Ref<Collider2D> other) override;
  void BeginSecondStage();
};

/// One stage: the rug is clean at 83 pieces.
class CompleteCheck : public Component {
 public:
  static constexpr int kEnd = 83;
  static inline bool CompletionCheck = false;  ///< The toy has ended.

  int triggeredObjs = 0;
  std::vector<Ref<Object>> completeobj;
  Ref<DragDrop2D> dragDrop2D;
  Ref<Object> vacuumObject, dustImage;
  int remaining = 0;
  Ref<ParticleSystem> sparkle;  ///< Over the clean rug. Optional.
  AudioClip finished;           ///< Optional.

  void new_scene();

 private:
  void OnStart() override;
  void OnTriggerEnter2D(Ref<Collider2D> other) override;
};

}  // namespace dawdle::cleaning
