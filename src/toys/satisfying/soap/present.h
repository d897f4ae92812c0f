// The gift box, and the coins that fly from it across the screen.
#pragma once

#include "toys/satisfying/soap/game_controller.h"

namespace dawdle::soap {

/// On an object with a collider, and an animator whose states are named after `AnimNames`.
class PresentAnimator : public Component {
 public:
  enum class presentStates { Idle, MouseOver, Opening, Closing };
  enum class AnimNames { Idle, Breath, Jump, Open, Explode, Close };

  /// The particle effects of one state.
  struct Effects {
    std::vector<Template> templates;
    bool preload = true;
    float delay = 0;
    bool loop = false;
    std::vector<Ref<ParticleSystem>> pool;
  };

  Ref<Object> FXRoot;  ///< Holds the effects; the box itself if empty.
  std::vector<Template> ContainedItems;
  bool IsPreloadContainedItems = true;
  std::vector<Ref<Object>> containedItemsPool;
  AnimNames IdleAnim = AnimNames::Idle, MouseOverAnim = AnimNames::Idle, ClickedAnim = AnimNames::Idle;
  Effects IdleFX, MouseOverFX, ClickedFX, CloseBackFX;
  Event<> IdleHandler, MouseOverHandler, OpeningHandler, ClosingHandler;
  bool EnableMouseOver = false;
  float MouseOverFadeOut = 0.5f;
  bool EnableClick = false;
  bool EnableCloseBack = false, ClickToCloseBack = false, AutoCloseBack = false;
  float CloseBackDelay = 1;

  presentStates presentState() const { return _presentState; }
  void SetPresentState(presentStates state);

  void PreloadFX(Effects& effects);
  static void StopFX(const Effects& effects);
  Sequence PlayFX(Effects* effects);
  void PreloadGameObjects(const std::vector<Template>& templates, std::vector<Ref<Object>>& pool);
  void ActivateGameObjects(const std::vector<Template>& templates, std::vector<Ref<Object>>& pool);
  Sequence CloseBackDelayed();

  // For the animations to call.
  void IsOpened();
  void IsClosed() { SetPresentState(presentStates::Idle); }

 private:
  void OnStart() override;
  void OnPointerEnter() override { OnPointerOver(); }
  void OnPointerOver() override;
  void OnPointerExit() override;
  void OnPointerDown() override;

  presentStates _presentState = presentStates::Idle;
};

/// Lets its object's particles burst, then draws them to a control. Each that arrives is a coin.
class ParticleControlScript : public Component {
 public:
  Ref<GameControllerSoap> gameController;
  int coinsCount = 0;                             ///< Any further particles are left alone.
  Ref<AudioSource> releaseCoinsSound, coinSound;  ///< Optional.
  float pTime = 1;                                ///< Seconds that a particle takes to the target.

  void PlayControlledParticles(Vec3 pos, Ref<UiRect> targetUI, bool isRewardVideo, bool lvlComplete, bool isMoreCoins);

 private:
  struct Coin {
    Vec2 start;
    bool arrived = false;
  };

  Sequence Fly(Ref<UiRect> targetUI);
  void Steer(Particle& particle, Coin& coin, Vec2 target);

  bool fountainSoundPlayed = false;
  bool isLvlComplete = false;
};

/// Draws its object's particles on the canvas. Their lengths are logical pixels.
class UIParticleSystem : public Graphic {
 public:
  /// Animates a particle through tiles of the texture.
  struct TextureSheet {
    glm::ivec2 tiles{1, 1};
    int cycles = 1;
    std::optional<int> row;  ///< Keeps to that one.
  };

  TexturePtr particleTexture;
  Sprite particleSprite;
  std::optional<TextureSheet> textureSheet;

  TexturePtr mainTexture() const { return particleTexture ? particleTexture : particleSprite.texture; }
  /// False without a particle system.
  bool Initialize();
  void PlayParticleSystem() { _particleSystem->Play(); }
  void Paint(Painter& painter, const Rect& area) override;

 private:
  void OnWake() override { SetEnabled(Initialize()); }
  Rect RegionOf(const Particle& particle) const;

  Ref<ParticleSystem> _particleSystem;
  Rect _uv;
};

class Rotator : public Component {
 public:
  Vec3 rotationSpeed;  ///< Degrees a second about its own axes.

 private:
  void OnUpdate() override { object()->RotateLocal(rotationSpeed * Time::Delta()); }
};

}  // namespace dawdle::soap
