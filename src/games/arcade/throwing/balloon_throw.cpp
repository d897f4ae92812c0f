/*
 * Carries a water balloon from the swipe to the stain it leaves. A launch starts the wobble and
 * the spin, asks the spawner for the next balloon and gives this one two seconds to live; entering
 * the "inside" trigger ends it sooner, with a splash and a spray. Splashes go to DryingPaint,
 * which keeps the newest eight as sprites and copies the oldest into the camera's backdrop
 * picture.
 */
#include "games/arcade/throwing/balloon_throw.h"

namespace dawdle::throwing {

void SpawnBall_PaperThrow::OnStart() {
  ShowHintOnce(*GameManager::Indicator);
  localBall = dawdle::Spawn(ball, object()->position());
}

void SwipeScript_PaperThrow::OnStart() {
  DrawColor();
  kit::MaterialOf(balloon).color = Splashcolor.at(i);
}

void SwipeScript_PaperThrow::OnUpdate() {
  const std::optional<Touch> touch = FollowFinger();
  if (!touch || !touch->ended() || !Launch(touch->position)) return;
  balloonAnimator->SetEnabled(true);
  Get<RigidBody>()->AddRelativeTorque(Vec3{Random::Int(200, 400), Random::Int(200, 400), Random::Int(200, 400)});
  kit::PlaySource("sounds1");
  SpawnBall_PaperThrow::Instance->SpawnSoon();
  Destroy(object(), 2);
}

void SwipeScript_PaperThrow::OnTriggerEnter(Ref<Collider> other) {
  if (other->object()->tag != "inside") return;
  SplashPos = object()->position();
  VibrateMedium();
  Scene::Find("sounds")->Get<AudioSource>()->Play(Random::Pick(sounds));
  SpriteSpawn();
  Destroy(object());
}

void SwipeScript_PaperThrow::SpriteSpawn() {
  const Ref<SpriteRenderer> splash = SpawnSplash();
  // The shared counter rises with each splash, so a later one sorts above an earlier one.
  splash->sortingOrder = (*GameManager::BalloonPositionValue)++;
  Scene::Find<DryingPaint>()->Add(splash);

  const Ref<Object> spray = Spawn(particles, SplashPos);
  for (const Ref<Object>& part : {spray, spray->child(0)}) {
    const auto system = part->Get<ParticleSystem>();
    system->settings.colors = {Splashcolor.at(i)};
    system->sortingOrder = splash->sortingOrder + 1;
  }
  Destroy(spray, 2);
}

void DryingPaint::Add(Ref<SpriteRenderer> splash) {
  _wet.push_back(splash);
  if (_wet.size() <= kMostWet) return;
  // The oldest dries first, so paint in the picture is older than the splashes still in front of
  // it.
  Dry(*_wet.front());
  Destroy(_wet.front()->object());
  _wet.pop_front();
}

void DryingPaint::Dry(const SpriteRenderer& splash) {
  const Ref<Camera> camera = Get<Camera>();
  Texture& wall = *camera->backdropPicture;
  const Vec2 size(wall.width(), wall.height());
  const Bounds box = splash.bounds();
  // These corners stay unclamped for the sampling below; only the loop's range is clamped. With
  // low.x = -50 and high.x = 150, pixel 0 samples at 50.5 / 200, about a quarter across, so an
  // overhanging splash is cut off and not squeezed.
  const Vec2 low = Vec2(camera->WorldToViewport(box.min)) * size, high = Vec2(camera->WorldToViewport(box.max)) * size;
  const glm::ivec2 from(glm::clamp(low, Vec2(0), size)), to(glm::clamp(high, Vec2(0), size));
  if (from.x >= to.x || from.y >= to.y) return;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Color paint = splash.sprite.texture->Sample((Vec2(x, y) + 0.5f - low) / (high - low)) * splash.color;
      // The paint's alpha serves only as the blend weight; blending towards an opaque color keeps
      // an opaque wall opaque.
      if (paint.a > 0) wall.SetPixel(x, y, Lerp(wall.GetPixel(x, y), paint.WithAlpha(1), paint.a));
    }
  }
  wall.Changed({from.x, from.y, to.x - from.x, to.y - from.y});
}

}  // namespace dawdle::throwing
