/*
 * Runs the present, the coins that fly out of it and the drawing of particles within the UI.
 * PresentAnimator is a state machine: pointer events and timers go through SetPresentState, which
 * swaps effects, plays an animation and then notifies listeners. ParticleControlScript waits for a
 * burst to spread, steers each particle to a UI target, pays a coin on arrival and finally has the
 * game controller clear the present. UIParticleSystem takes over the drawing of a particle system,
 * for which Initialize has to succeed before Paint shows anything.
 */
#include "toys/satisfying/soap/present.h"

#include "platform/ui/painter.h"

namespace dawdle::soap {
namespace {

const char* NameOf(PresentAnimator::AnimNames animation) {
  // Indexed by the enum's value, so the names have to keep the order of AnimNames; a value beyond
  // them makes at() throw.
  return std::array{"Idle", "Breath", "Jump", "Open", "Explode", "Close"}.at(static_cast<int>(animation));
}

}  // namespace

void PresentAnimator::OnStart() {
  for (Effects* effects : {&IdleFX, &MouseOverFX, &ClickedFX, &CloseBackFX}) {
    if (effects->preload) PreloadFX(*effects);
  }
  if (IsPreloadContainedItems) PreloadGameObjects(ContainedItems, containedItemsPool);
  SetPresentState(presentStates::Idle);
}

// The handler is called last, so listeners find the new state set and the animation under way.
void PresentAnimator::SetPresentState(presentStates state) {
  _presentState = state;
  const auto animator = Get<Animator>();
  switch (state) {
    case presentStates::Idle:
      StopFX(MouseOverFX);
      StopFX(CloseBackFX);
      animator->CrossFade(NameOf(IdleAnim), MouseOverFadeOut);
      PlayFX(&IdleFX);
      return IdleHandler();
    case presentStates::MouseOver:
      StopFX(IdleFX);
      StopFX(CloseBackFX);
      animator->Play(NameOf(MouseOverAnim));
      PlayFX(&MouseOverFX);
      return MouseOverHandler();
    case presentStates::Opening:
      StopFX(IdleFX);
      StopFX(MouseOverFX);
      animator->Play(NameOf(ClickedAnim));
      PlayFX(&ClickedFX);
      return OpeningHandler();
    case presentStates::Closing:
      StopFX(ClickedFX);
      animator->Play(NameOf(AnimNames::Close));
      PlayFX(&CloseBackFX);
      return ClosingHandler();
  }
}

void PresentAnimator::OnPointerOver() {
  if (EnableMouseOver && _presentState == presentStates::Idle) SetPresentState(presentStates::MouseOver);
}

void PresentAnimator::OnPointerExit() {
  if (EnableMouseOver && _presentState == presentStates::MouseOver) SetPresentState(presentStates::Idle);
}

void PresentAnimator::OnPointerDown() {
  if (!EnableClick) return;
  // A press opens the present from every other state, even while it is closing.
  if (_presentState != presentStates::Opening) {
    SetPresentState(presentStates::Opening);
  } else if (EnableCloseBack && ClickToCloseBack) {
    SetPresentState(presentStates::Closing);
  }
}

void PresentAnimator::PreloadFX(Effects& effects) {
  // PlayFX calls this each time, so the filled pool is what keeps it from spawning a second set.
  // Effects that were not preloaded are spawned at their first use.
  if (!effects.pool.empty()) return;
  for (const Template& effect : effects.templates) {
    if (!effect) continue;
    const Ref<Object> copy = Spawn(effect, FXRoot ? FXRoot : object());
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    effects.pool.push_back(copy->Get<ParticleSystem>());
    effects.pool.back()->settings.loop = effects.loop;
  }
}

void PresentAnimator::StopFX(const Effects& effects) {
  for (const auto& system : effects.pool) {
    if (system) system->Stop();
  }
}

// Takes a pointer because the sequence goes on using the effects after the delay, and because the
// address tells whether these are the ClickedFX, the ones that come with a bang.
Sequence PresentAnimator::PlayFX(Effects* effects) {
  PreloadFX(*effects);
  if (effects->delay > 0) co_await Seconds(effects->delay);
  for (const auto& system : effects->pool) {
    if (!system) continue;
    system->Play();
    if (effects != &ClickedFX || !SoundsButton::state) continue;
    if (const Ref<Object> bang = Scene::Find("Present Explode")) bang->Get<AudioSource>()->Play();
  }
}

void PresentAnimator::PreloadGameObjects(const std::vector<Template>& templates, std::vector<Ref<Object>>& pool) {
  if (templates.empty()) return;
  pool.clear();
  for (const Template& item : templates) {
    if (!item) continue;
    pool.push_back(Spawn(item, {}, {}, object()));
    pool.back()->SetActive(false);
  }
}

void PresentAnimator::ActivateGameObjects(const std::vector<Template>& templates, std::vector<Ref<Object>>& pool) {
  // Without preloading, the items are spawned at the first opening; later openings switch the same
  // ones on again.
  if (pool.empty()) PreloadGameObjects(templates, pool);
  for (const Ref<Object>& item : pool) item->SetActive(true);
}

void PresentAnimator::IsOpened() {
  ActivateGameObjects(ContainedItems, containedItemsPool);
  CloseBackDelayed();
}

Sequence PresentAnimator::CloseBackDelayed() {
  if (!EnableCloseBack || !AutoCloseBack) co_return;
  if (CloseBackDelay > 0) co_await Seconds(CloseBackDelay);
  SetPresentState(presentStates::Closing);
}

// The unnamed flags have no effect; lvlComplete only leads to a log line.
void ParticleControlScript::PlayControlledParticles(Vec3 pos, Ref<UiRect> targetUI, bool, bool lvlComplete, bool) {
  isLvlComplete = lvlComplete;
  object()->SetPosition(pos);
  Fly(targetUI);
}

Sequence ParticleControlScript::Fly(Ref<UiRect> targetUI) {
  const auto system = Get<ParticleSystem>();
  fountainSoundPlayed = false;
  if (releaseCoinsSound) releaseCoinsSound->Play();
  system->Play();
  // Gives the burst a second to spread, so that the start positions noted below lie apart.
  co_await Seconds(1);

  std::vector<Coin> coins;
  for (const Particle& particle : system->particles) {
    if (std::ssize(coins) < coinsCount) coins.push_back({Vec2(particle.position)});
  }
  for (float timer = 0; system->playing();) {
    // Coins and particles are paired by index. The number of particles can change during the
    // flight, so the shorter list sets the bound.
    for (size_t i = 0; i < std::min(coins.size(), system->particles.size()); ++i) {
      Steer(system->particles[i], coins[i], Vec2(targetUI->object()->position()));
    }
    // The timer runs at half speed, so it passes 0.5 after about one second. The loop then goes on
    // until the system no longer counts as playing.
    timer += Time::Delta() / 2;
    if (timer > 0.5f) {
      system->Stop();
      gameController->UpdateCoins();
      if (isLvlComplete) Log::Debug("Open");
    }
    co_await NextFrame();
  }
  gameController->UpdateCoins();
  Log::Debug("Finished");
  // A flight of stars ends here just as one of coins does: the present is removed and
  // SetNextLevel1 spawns a soap.
  gameController->HidePresentStuff();
}

void ParticleControlScript::Steer(Particle& particle, Coin& coin, Vec2 target) {
  const Vec2 from(particle.position);
  // The speed comes from the whole way, not from what is left, so near and far coins all take
  // about pTime seconds. With a distance of 6 and a pTime of 0.5 that is 12 a second, or 0.2 in a
  // frame of 1/60 second.
  particle.position = Vec3(MoveTowards(from, target, Distance(coin.start, target) / pTime * Time::Delta()), 0);
  particle.velocity = {};  // Or it would drift off the target between frames.
  if (Distance(from, target) >= 0.05f) return;
  particle.color.a = 0;
  // The particle may stay at the target for many frames, each of which comes this far; the flag
  // makes it pay once.
  if (std::exchange(coin.arrived, true)) return;
  ++GameControllerSoap::COINS;
  gameController->UpdateCoins();
  // Fly clears the flag at its start, so the first arrival of each flight sounds and the others
  // stay silent.
  if (!std::exchange(fountainSoundPlayed, true) && coinSound) coinSound->Play();
}

bool UIParticleSystem::Initialize() {
  if (!_particleSystem) {
    _particleSystem = Get<ParticleSystem>();
    if (!_particleSystem) return false;
    if (const TexturePtr& own = _particleSystem->settings.material.texture) particleTexture = own;
    // From here on Paint draws the particles, so the system must not draw them a second time
    // itself.
    _particleSystem->drawn = false;
  }
  // Worked out on every call, since the texture or the sprite may have been replaced. A texture is
  // used whole and takes precedence over the sprite's region.
  _uv = particleTexture ? Rect{Vec2(0), Vec2(1)} : particleSprite.region;
  return true;
}

Rect UIParticleSystem::RegionOf(const Particle& particle) const {
  if (!textureSheet) return _uv;
  const auto [tiles, cycles, row] = *textureSheet;
  const float progress = Repeat(particle.age / particle.lifetime * cycles, 1);
  const int frames = tiles.x * tiles.y;
  // With 4 by 2 tiles and progress 0.6, the whole sheet gives int(0.6 * 8) = 4, the first tile of
  // the second row. With row 1 given, it is int(0.6 * 4) + 4 = 6, the third tile of that row. The
  // remainder keeps a row beyond the sheet within it.
  const int frame = (static_cast<int>(progress * (row ? tiles.x : frames)) + row.value_or(0) * tiles.x) % frames;
  const Vec2 tile(frame % tiles.x, frame / tiles.x);
  return {tile / Vec2(tiles), (tile + Vec2(1)) / Vec2(tiles)};
}

void UIParticleSystem::Paint(Painter& painter, const Rect&) {
  if (!_particleSystem) return;
  for (const Particle& particle : _particleSystem->particles) {
    // Painting happens in the object's own space, so positions kept in world space are converted
    // first.
    const Vec2 center(_particleSystem->settings.local ? particle.position : object()->ToLocal(particle.position));
    // Both vectors are half the particle's size long and at right angles, so adding and
    // subtracting them gives the corners of the turned square.
    const Vec2 right = Polar(-particle.rotation, _particleSystem->SizeOf(particle) / 2), up(-right.y, right.x);
    painter.Quad({center - right - up, center - right + up, center + right + up, center + right - up},
                 {.texture = mainTexture(), .region = RegionOf(particle)}, _particleSystem->ColorOf(particle));
  }
}

}  // namespace dawdle::soap
