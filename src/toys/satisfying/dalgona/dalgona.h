// Two ways to free a shape from honeycomb candy: tracing its outline, and scraping away what surrounds it.
#pragma once

#include "shell/shell.h"

namespace dawdle::dalgona {

inline constexpr int kLives = 3;

class DalgonaSounds : public Component {
 public:
  static inline Ref<DalgonaSounds> Instance;

  Ref<AudioSource> MainSound;
  std::vector<AudioClip> RubSound;
  Ref<Object> BreakSound;

  void Rubbing();
  void Breaking() { BreakSound->Get<AudioSource>()->Play(); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { MainSound = Get<AudioSource>(); }
};

/// Serves the flat biscuits in turn. With none listed it only provides the finish particles.
class DalgonaManager : public Component {
 public:
  static inline Ref<DalgonaManager> Instance;

  std::vector<Template> dalgonaBiscuits;  ///< Each with its own needle, and a tween "Out" on its root.
  Template finishParticles;

  void OnCandyCompleted();
  void ShowNextBiscuit();
  void SpawnNextCandy();
  void ShowFinishParticles();

 private:
  void OnWake() override;
  int StoredIndex() const;

  Ref<Object> _currentBiscuit, _finishParticle;
};

/// The tip of the flat biscuit's needle. Its parent is what the finger drags.
class NeedleController : public Component {
 public:
  static constexpr Vec3 kRest{0.41f, -1.49f, 0};

  int numberOfSides = 0;
  Ref<TrailRenderer> trail;

  static float DragValue() { return _dragValue; }
  static void SetDragValue(float value);
  static void OnNeedleDrag();
  void OnFingerUp();
  void ShowNextCandy() { DalgonaManager::Instance->ShowNextBiscuit(); }

  int cracks() const { return _numberOfCracks; }
  int sidesDone() const { return _numberOfSides; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(Ref<Collider2D> other) override;
  void OnTriggerStay2D(Ref<Collider2D> other) override;
  void OnTriggerExit2D(Ref<Collider2D> other) override;
  void Crack(Ref<Collider2D> piece);
  void TouchSide(Ref<Object> collider);
  void FreeSide();
  void PutAway();

  static inline PerRun<bool> _isNeedleInsideBiscuit;
  static inline PerRun<float> _dragValue;  ///< Frames in which a needle moved.

  Ref<Object> _freckle;        ///< The side last entered,
  Ref<Object> _crackCollider;  ///< and through which of its two colliders.
  int _numberOfCracks = 0;
  int _numberOfSides = 0;
  Ref<Object> _myParent;
  Vec3 lastPosition;
};

/// The counters of the layered candy.
class StaticDecals : public Component {
 public:
  static inline int breakpoint = 0, count = 0;  ///< Hits on the inner shape.
  static inline int fracturecount = 0;          ///< Pieces broken away.

  static void Clear() { breakpoint = count = fracturecount = 0; }

 private:
  void OnWake() override { Clear(); }
};

/// Keeps the chooser's place from one candy to the next.
struct GameManagerDalgona {
  Vec3 PstDalgona;
  bool ManagePst = false;

  static GameManagerDalgona& Instance();
};

/// The scraping tip of the layered candy's needle. A piece goes through the tags "layer1" to "layer3", then breaks.
class DalgonaCandy : public Component {
 public:
  static constexpr Vec3 kRest{0.526f, -0.89f, -1.554f};
  static inline Ref<DalgonaCandy> Instance;

  Ref<Object> needle;
  std::vector<Ref<Object>> Fractures;
  Ref<ParticleSystem> particle;
  Ref<Object> crack, crack1, crack2;
  Material layer2mat, layer3mat;
  Ref<Object> Outer;
  Ref<Text> timertext;
  Ref<Slider> progressSlider;
  Ref<Object> ModelController;
  bool gameend = false;
  Event<Ref<Object>> onBreak;  ///< With a piece that is about to go.

  void DisplayTime(float seconds);
  void MaxProgress();
  void OnCompletion();
  Sequence CompletePanel();
  void ResumeGame();

 private:
  void OnEnable() override { Instance = this; }
  void OnCollisionEnter(const Collision& collision) override;
  void Scratch(Ref<Object> piece, const char* tag, const Material& material);
  void BreakAway(Ref<Object> piece);
  void HitInnerShape();
  bool Cleared() const;
};

/// Shows the chosen layered candy, and counts its lives.
class ModelSwitch : public Component {
 public:
  static inline Ref<ModelSwitch> Instance;

  std::vector<Ref<Object>> models;
  int Count = kLives;
  Ref<Text> TextLife;
  Ref<Object> MainPanel;

  void PlayWithModel(int Select);
  void CountText();
  int StoredModel() const { return Store::GetInt("DalgonaCount", 0, 0, std::ssize(models) - 1); }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void Show(int model);
};

}  // namespace dawdle::dalgona
