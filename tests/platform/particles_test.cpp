/*
 * Runs particle systems for a set number of frames and checks count, place, bounce and clean-up.
 * Make builds a system from settings alone, and a frame lasts 1/60 second, so the expected numbers
 * follow from rates and lifetimes. The last test compares rendered images with an empty one to see
 * whether an effect shows.
 */
#include "kit/effects/effects.h"
#include "platform/engine.h"
#include "support/engine_test.h"

namespace dawdle {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  static Ref<ParticleSystem> Make(ParticleSettings settings) {
    return scene().Create("Particles")->Add<ParticleSystem>(std::move(settings));
  }
};

TEST_F(ParticlesTest, EmitsItsRateAndBurstsOnceHoweverOftenItIsPlayedMeanwhile) {
  const auto system = Make({.duration = 0.5f, .rate = 20, .bursts = {{0, 3}, {0.25f, 4}}, .lifetime = 2});
  // Were Play to restart a running system, the burst at time 0 would come again each frame. The
  // right total is 20 * 0.5 + 3 + 4 = 17.
  for (int frame = 0; frame < 20; ++frame) system->Play(), Frames(1);
  Frames(40);
  EXPECT_EQ(system->particles.size(), 17u);
  EXPECT_FALSE(system->emitting());
  // That makes 155 frames or 2.58 seconds; the last particles, born by 0.5 with a lifetime of 2,
  // are gone by 2.5.
  Frames(95);
  EXPECT_FALSE(system->playing());
}

TEST_F(ParticlesTest, OnlyLocalParticlesFollowTheirObject) {
  for (bool local : {false, true}) {
    // Without speed a particle stays where it was born, so only the object's move can shift the
    // bounds.
    const auto system = Make({.bursts = {{0, 1}}, .local = local, .speed = 0});
    Frames(1);
    system->object()->SetPosition({5, 0, 0});
    EXPECT_NEAR(system->bounds().center().x, local ? 5 : 0, 1e-4);
  }
}

TEST_F(ParticlesTest, BouncesOffCollidersAndReportsIt) {
  struct Counter : Component {
    int hits = 0;
    void OnParticleCollision(Ref<Object> other) override { hits += other->name == "Table"; }
  };
  scene().Create("Table", {0, -1.5f, 0})->Add<BoxCollider>(Vec3(9, 1, 9));
  const auto system = Make({.bursts = {{0, 1}}, .direction = kDown, .spread = 0, .speed = 7, .collide = true});
  const auto counter = system->object()->Add<Counter>();
  Frames(20);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_GT(system->particles.at(0).position.y, -1);
  // The table's top is at y = -1. The particle strikes it at 7 and keeps 0.3 of that speed.
  EXPECT_NEAR(system->particles.at(0).velocity.y, 2.1f, 1e-3);
}

TEST_F(ParticlesTest, OneCallEffectsAreSeenAndLeaveNothingBehind) {
  using namespace kit::effects;
  scene().Create("Camera", {0, 0, -6})->Add<Camera>();
  ScreenConfetti();  // Makes the canvas, which stays.
  Frames(200);
  // Counted once the first confetti has ended, so the baseline includes the lasting canvas but no
  // effect.
  const int objects = Scene::ObjectCount();
  const TexturePtr empty = Renderer::Capture(108, 192);

  std::vector<std::function<void()>> effects{ScreenConfetti, [] { ScreenBurst(Screen::kCenter, Stars()); }};
  for (auto recipe : {Confetti, Sparks, Dust, Splash, Stars, Glints, Crumbs, Ripple}) {
    // The recipe is captured by value because the effects run after this loop has ended.
    effects.push_back([=] { Burst({}, recipe({})); });
  }
  for (size_t i = 0; i < effects.size(); ++i) {
    effects[i]();
    Frames(10);
    EXPECT_FALSE(std::ranges::equal(Renderer::Capture(108, 192)->pixels(), empty->pixels())) << "effect " << i;
    Frames(200);
    EXPECT_EQ(Scene::ObjectCount(), objects) << "effect " << i;
  }
}

}  // namespace
}  // namespace dawdle
