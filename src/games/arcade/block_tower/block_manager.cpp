// The course of a game: turning, the countdown, the end, restarting and invaders.
#include "games/arcade/block_tower/block_manager.h"

namespace dawdle::block_tower {
namespace {

constexpr float kFadeRate = 10.0553f;

int StoredCount(const char* key) { return Store::GetInt(key, 0, 0, 1'000'000'000); }

}  // namespace

void BlockManager::OnStart() {
  scoreDisplay->text = "Score\n00";
  levelTimer->text = "READY!";
  // Made before any neighbour is looked up, as `GetSelectorTouch` returns it when its ray hits
  // nothing.
  blnk = Scene::Active().Create("Blank");
  Time::SetScale(1);
  // Handed out by position, so the object needs at least eight sources, in the order listed below;
  // with fewer, `at` throws.
  const auto sources = object()->GetAll<AudioSource>();
  size_t next = 0;
  for (auto* source :
       {&blockClear, &blockPop, &invaderHit, &blockSel1, &blockSel2, &blockSel3, &blockSel4, &blockSel5}) {
    *source = sources.at(next++);
  }
  InitBlocks();
  InitCube();
  Every("UpdateCountDown", 1, 1, [this] { UpdateCountDown(); });
  Screen::KeepAwake(true);
}

Sequence BlockManager::MoveCube(int startSide, int newSide, float rotateTime) {
  // Stays set through the turn and the fade after it. `DotsAhoy` drops no replacements meanwhile.
  cubeRotation = true;
  cubeSide = newSide;
  if (newSide != startSide) object()->Send("Turning");
  const Quat curRotation = Euler(0, GetAngleForCubeSide(startSide), 0);
  Quat newRotation = Euler(0, GetAngleForCubeSide(newSide), 0);
  // A quaternion and its negative are the same rotation, but blending towards the one with a
  // negative dot product would turn the long way round.
  if (glm::dot(curRotation, newRotation) < 0) newRotation = -newRotation;
  for (float i = 0; i < 1;) {
    // A time of zero finishes in one step and avoids dividing by it.
    i = rotateTime > 0 ? i + Time::Delta() / rotateTime : 1;
    const float s = SmoothStep(0, 1, i);
    // A weighted sum of two rotations is shorter than unit length, so it is normalized before use.
    object()->SetRotation(glm::normalize(curRotation * (1 - s) + newRotation * s));
    co_await NextFrame();
  }

  for (float i = 0; i < 1;) {
    // At this rate the fade takes about a tenth of a second.
    i += Time::Delta() * kFadeRate;
    // Walks the list afresh in each frame, as blocks may come and go during the wait.
    for (const Ref<Object>& each : blocks) {
      if (IsBlockInSide(each)) {
        SetAlpha(each, std::lerp(bgAlpha, cubeAlpha, Clamp01(i)));
      } else if (kit::MaterialOf(each).color.a != bgAlpha) {
        // Blocks already at `bgAlpha` are skipped, since starting them from `cubeAlpha` would make
        // them flash.
        SetAlpha(each, std::lerp(cubeAlpha, bgAlpha, Clamp01(i)));
      }
    }
    co_await NextFrame();
  }
  UpdateCubeSide();
  cubeRotation = false;
}

void BlockManager::UpdateCubeSide() {
  const int degrees = static_cast<int>(std::floor(object()->euler().y));
  // 0 degrees gives side 1 and 270 gives side 4. If rounding leaves 89, nothing matches and the
  // side set by `MoveCube` stands.
  if (degrees % 90 == 0 && degrees < 360) cubeSide = degrees / 90 + 1;
}

void BlockManager::UpdateCountDown() {
  // Counts down first, then rounds up and stops at zero, so the display never goes negative: 125
  // left reads 02:05.
  const int seconds = std::max(static_cast<int>(std::ceil(--countdown)), 0);
  if (seconds == 0) {
    TogglePause();
    // Stops the repeating call by its name, so the game ends once.
    CancelCalls("UpdateCountDown");
  }
  levelTimer->Show("{:02}:{:02}", seconds / 60, seconds % 60);
}

void BlockManager::TogglePause() {
  paused = true;
  confettiParticles->SetActive(true);
  gameOverDialogue->SetActive(true);
  Log::Debug("{}", score);
  Log::Debug("GameOver");
  // Saved before it is read back below, so a new record shows as the high score at once.
  if (score > StoredCount("HighScore")) {
    Store::SetInt("HighScore", score);
    highScoreInfoText->text = "New High Score";
  }
  highScoreText->Show(StoredCount("HighScore"));
  scoreText->Show(score);
}

void BlockManager::RestartLevel() {
  const int restarts = StoredCount("BlockAdData") + 1;
  Store::SetInt("BlockAdData", restarts);
  // Counted across reloads: the 1st and 3rd restarts reload directly, the 2nd and 4th go by way of
  // an advertisement.
  if (restarts % 2 == 1) return Scenes::Reload();
  RestartAfterInterstitial();
}

Sequence BlockManager::RestartAfterInterstitial() {
  Loading->SetActive(true);
  co_await Seconds(0.5f);
  if (AdsManager::Instance->CheckInterstitialIsAvailable()) {
    // The callback may come after this object is gone, so it holds a reference that it can test.
    AdsManager::Instance->ShowInterstitial([self = Ref(this)](const std::string& status) {
      if (self) self->OnInterstitialAdComplete(status);
    });
    // Not every network reports an ad that fails to open. This wait stands still under one that did open.
    co_await Seconds(0.25f);
  }
  OnInterstitialAdComplete("");
}

void BlockManager::OnInterstitialAdComplete(const std::string&) { After(1.5f, Scenes::Reload); }

void BlockManager::NewInvader() {
  const Vec2 cell = Random::Pick(_blockCoords), point = SetInvaderCoords(cell.x, cell.y);
  DropInvader(point.x, 19, point.y);
}

Vec2 BlockManager::SetInvaderCoords(float x, float z) {
  const auto outside = [](float edge) { return edge > 0 ? 3.7f : -2.7f; };
  const bool eitherWay = x == z;
  // Moves the cell 0.7 out past the edge it lies on: (3, 0) becomes (3.7, 0) and (0, -2) becomes
  // (0, -2.7). Where x equals z, either direction will do and chance picks one.
  const bool alongX = eitherWay ? Random::Int(0, 2) == 0 : x == 3 || (x == -2 && z != 3);
  return alongX ? Vec2(outside(x), z) : Vec2(x, outside(z));
}

void BlockManager::DropInvader(float x, float y, float z) {
  invaders.push_back(Spawn(invader, {x, y, z}, object()->rotation()));
}

void BlockManager::RemoveInvader(Ref<Object> gone) {
  if (gone && std::erase(invaders, gone) > 0) Destroy(gone);
}

void Invader::OnStep() {
  if (climb) Get<RigidBody>()->AddForce(kUp * 77);
}

void Invader::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "ground" && !land) {
    // Climbing starts at the first landing and lasts until a block strikes hard enough, with
    // `OnStep` pushing upwards meanwhile.
    land = climb = true;
    invaderLand->Play();
    Get<TrailRenderer>()->SetEnabled(false);
  }
  // Slow contact does not count as a blow, and `hit` lets just one through.
  if (collision.object->tag != "block" || hit || Length(collision.relativeVelocity) <= 1) return;
  climb = false;
  hit = true;
  // Unfrozen first, so that the push below can fling it the way the block was moving.
  Get<RigidBody>()->freeze = Freeze::None;
  Get<RigidBody>()->AddForce(collision.body->velocity * 100000);
  After(0.6f, [this] { manager->invaderHit->Play(); });
  After("nukeMe", 1.4f, [this] { nukeMe(); });
}

}  // namespace dawdle::block_tower
