// Toy pipes ride a conveyor belt; a tap makes one fall apart into its lengths and joints.
#pragma once

#include "kit/sound/varied_source.h"
#include "shell/shell.h"

namespace dawdle::drop_toys {

inline constexpr const char* kPipeTag = "obj";

/// Puts a new pipe at the head of the belt again and again, and breaks the one that is tapped.
class PipeCreating : public Component {
 public:
  static constexpr float SCROLL_SPEED = 0.03f;  ///< Of the belt's texture, for a belt that has one.

  Ref<Object> PipeParent;             ///< Carries the pipes along; something else moves it.
  Ref<Object> Sound;                  ///< Its audio source plays the break.
  std::vector<Template> pipes;        ///< Each: a collider tagged `kPipeTag` over child segments with rigid bodies.
  std::function<void(Vec3)> onBreak;  ///< The scene's show of a break, at the pipe's middle.

  static constexpr float kSpawnY = 0.7f, kSpawnZ = 12, kSpawnHalfWidth = 2.75f;
  static constexpr float kBoardingDelay = 0.9f;  ///< Seconds from a pipe's making to its boarding the belt.
  static constexpr float kRide = 10;             ///< Seconds on the belt before it is gone.

  Sequence PipeGenerate();

 private:
  void OnStart() override { PipeGenerate(); }
  void OnUpdate() override;
  void Break(Ref<Object> pipe, Ref<Collider> collider);

  int _made = 0;
};

/// Moves `PipeParent` and the belt's ribs along -z, and carries along whatever lies on the belt.
class ConveyorBelt : public Component {
 public:
  Ref<Object> load;    ///< Moves without end.
  Ref<Object> ribs;    ///< Moves by one `ribSpacing` and starts again, so the surface seems endless.
  float speed = 1.6f;  ///< World units a second.
  float ribSpacing = 1;

 private:
  void OnUpdate() override;
  void OnCollisionStay(const Collision& collision) override;
};

}  // namespace dawdle::drop_toys
