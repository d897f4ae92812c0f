/*
 * Two cutting toys and the mesh cutter share this code but no state. In the first, holding the
 * pointer runs the blade's tween and its sound, while trigger contacts are counted to decide
 * between launching a piece and replacing the food. In the second, each tap starts a timed
 * sequence that drops the knife, frees one slice and moves on. After the last slice it hands over
 * to the ending, which reloads the scene.
 */
#include "toys/satisfying/food_cutting/food_cutting.h"

#include "platform/geometry/mesh_slicer.h"

namespace dawdle::food_cutting {
namespace {

/// The blades' scrape, on the manager's music source: level with the other loops, under the slices.
constexpr float kBladeMusicVolume = 0.7f;
constexpr float kPieceMass = 2;        ///< Heavy enough that the launch lands it on the plate.
constexpr float kCameraStep = 0.2f;    ///< Toward the food at each cut, one slice's thickness.
// An absolute position, not read from the camera at the start, so it has to match the z at which
// the scene places it.
constexpr float kCameraHome = -7.18f;  ///< Its local z before the first cut.
constexpr float kKnifeLift = 40;       ///< Degrees about z, with the knife up.
constexpr float kKick = 50;            ///< Force and torque that tip a cut slice away.

}  // namespace

// Each pass cuts the lower part off what is left. The last pass makes no cut and takes the whole
// remainder, however long: with start -1, thickness 0.2 and ten slices, the cuts run from -0.8 to
// 0.8 and the tenth slice keeps all beyond 0.8.
std::vector<Slice> EvenSlices(MeshPtr rest, int count, float start, float thickness, Vec3 axis) {
  std::vector<Slice> slices;
  for (int cut = 1; cut <= count; ++cut) {
    MeshPtr slice = rest;
    if (cut < count) {
      const auto hull = SliceMesh(*rest, axis * (start + cut * thickness), axis, 1);
      slice = hull->lower;
      rest = hull->upper;
    }
    const Vec3 middle = slice->bounds().center();
    // Moves a copy, since with a count of 1 the slice is the caller's own mesh.
    auto centred = std::make_shared<Mesh>(*slice);
    for (Vec3& position : centred->positions) position -= middle;
    slices.emplace_back(centred, middle);
  }
  return slices;
}

// The spinning blade.

void Orvek_PiecesCollisionDetector::OnUpdate() {
  if (InputBlocked() || Ui::PointerOverControl()) return;
  if (Input::PointerDown()) {
    rotator->Get<TweenController>()->SetEnabled(true);
    if (SoundOn()) {
      // Anywhere in the loop, so that no two holds begin alike.
      const Ref<AudioSource> blades = FoodCutterSoundManager::instance->BackgroundmusicSource;
      blades->volume = kBladeMusicVolume;
      blades->PlayFrom(Random::Float(0, blades->clip.length()));
    }
    if (handIndicator) handIndicator->SetActive(false);
  }
  if (Input::PointerUp()) {
    rotator->Get<TweenController>()->SetEnabled(false);
    FoodCutterSoundManager::instance->StopBackgroundMusic();
  }
}

void Orvek_PiecesCollisionDetector::OnTriggerEnter(Ref<Collider> other) {
  ++count;
  // With a piece number of 5, contacts one to four launch a piece each, and the fifth swaps the
  // food and starts the count again.
  if (count < (activeModel == 0 ? carrotPiecesNum : cucumberPiecesNum)) {
    LaunchPiece();
    if (Random::Int(0, 2) == 0 && SoundOn()) {
      const auto sounds = FoodCutterSoundManager::instance;
      sounds->PlayIndependentSound(sounds->sliceSound);
    }
  } else {
    // The old food goes before the new one is spawned under the same parent, or this loop would
    // remove both.
    for (const Ref<Object>& food : foodParent->children()) Destroy(food);
    activeModel = activeModel == 0 ? 1 : 0;
    count = 0;
    dawdle::Spawn(activeModel == 0 ? carrotPrefab : cucumberPrefab, foodInitPos->position(), Quat(), foodParent);
  }
  Destroy(other->object());
}

// Start and direction are separate draws, so a piece may leave one point along another's forward
// axis.
void Orvek_PiecesCollisionDetector::LaunchPiece() {
  const Ref<Object> from = pieceInitPos.at(Random::Int(0, 3));
  const Ref<Object> piece =
      dawdle::Spawn(activeModel == 0 ? carrotPiecePrefab : cucumberPiecePrefab, from->position(), Quat());
  const auto body = piece->Add<RigidBody>(kPieceMass);
  body->AddForce(Random::Pick(pieceInitPos)->forward() * static_cast<float>(Random::Int(140, 210)));
  VibrateMedium();
}

Sequence Orvek_DestroyPieces::Fade() {
  co_await Seconds(1);
  // Body and box go together: a body without its box would fall through whatever it rests on.
  if (const auto body = Get<RigidBody>()) Destroy(Ref<Component>(body));
  if (const auto box = Get<BoxCollider>()) Destroy(Ref<Component>(box));
  co_await Seconds(3);
  Tween::Scale(object(), 0, 10);
  // Slightly longer than the shrinking, so the tween ends before its object is destroyed.
  co_await Seconds(10.1f);
  Destroy(object());
}

void eventAddition::knifesingle() {
  houseKnifeCarrot->SetActive(true);
  houseKnifeCucumber->SetActive(true);
  bigKnifeCarrot->SetActive(false);
  bigKnifeCucumber->SetActive(false);
}

void eventAddition::bigKnifeSingle() {
  houseKnifeCarrot->SetActive(false);
  houseKnifeCucumber->SetActive(false);
  bigKnifeCarrot->SetActive(true);
  bigKnifeCucumber->SetActive(true);
}

// The hinged knife.

void KnifeManager::OnStart() {
  knifeButton->onClick.Clear();
  knifeButton->onClick.Listen(this, &KnifeManager::KnifeCutting);
  panel->SetActive(true);
  knifeStartingPos = object()->localPosition();
  for (const Ref<Object>& slice : fruit) {
    const auto box = slice->Get<BoxCollider>();
    // Entries run parallel to the slices, so the list must start empty. A slice centred at z 2.3
    // and 0.2 thick gives 2.4. The knife must already stand at the first slice's far face, as cuts
    // move it only to later entries.
    knifeOffset.push_back(slice->position().z + box->bounds().size().z / 2);
    slice->Get<MeshCollider>()->SetEnabled(true);
  }
}

void KnifeManager::KnifeCutting() {
  // A tap while the knife is still on its way would cut a slice twice over, run past the last, or end it all twice.
  if (!object()->activeInHierarchy() || _cutting || _completed) return;
  Cut();
}

Sequence KnifeManager::Cut() {
  if (fruitPieceIndex >= static_cast<int>(fruit.size())) co_return;
  // Set before the first wait, so that a tap during the cut is turned away.
  _cutting = true;
  panel->SetActive(false);
  VibrateMedium();
  finalCuttingSound->Play();
  const Ref<Object> camera = Camera::Main()->object();
  // The step starts from where the camera is now. It takes 0.2 s and a cut with another to follow
  // 0.3 s, so steps add up in full: from -7.18, three cuts reach -6.58.
  Tween::LocalZ(camera, camera->localPosition().z + kCameraStep, 0.2f);
  Tween::LocalY(object(), knifeDownPos, 0.1f);
  Tween::LocalRotate(object(), {0, 0, 0}, 0.1f);
  co_await Seconds(0.1f);

  Tween::LocalY(object(), knifeUpPos, 0.1f);
  Tween::LocalRotate(object(), {0, 0, kKnifeLift}, 0.1f);
  const auto slice = fruit.at(fruitPieceIndex)->Get<RigidBody>();
  slice->useGravity = true;
  // Must precede the torque and force, which a kinematic body ignores.
  slice->isKinematic = false;
  const float r = static_cast<float>(Random::Int(0, 2)), r2 = static_cast<float>(Random::Int(0, 2));
  slice->AddTorque({kKick * r, kKick, kKick});
  slice->AddForce({kKick * r2, kKick, -kKick});
  co_await Seconds(0.1f);

  if (fruitPieceIndex + 1 < static_cast<int>(fruit.size())) {
    // A world z, like the stored offsets, whereas the knife's lift is local.
    Tween::Z(object(), knifeOffset.at(fruitPieceIndex + 1), 0.1f);
    ++fruitPieceIndex;
    co_await Seconds(0.1f);
    _cutting = false;
  } else {
    // The cutting flag stays set here, so no further tap gets through before the reload.
    CuttingCompleted();
  }
}

Sequence KnifeManager::CuttingCompleted() {
  if (_completed) co_return;
  _completed = true;
  Tween::LocalZ(Camera::Main()->object(), kCameraHome, 0.5f);
  Tween::LocalMove(object(), knifeStartingPos, 0.5f);
  Tween::LocalRotate(object(), {0, 0, kKnifeLift}, 0.1f);
  knifeButton->interactable = false;
  co_await Seconds(0.5f);
  Tween::LocalX(itemsParts, movementOffset, 1);
  // Outlasts the 1 s slide, so the food has finished moving when the scene reloads.
  co_await Seconds(1.2f);
  Scenes::Reload();
}

}  // namespace dawdle::food_cutting
