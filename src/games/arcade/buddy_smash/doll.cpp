/*
 * Builds the doll out of capsules, seams and pictures, and makes the art and the stuffing effect
 * that other parts of the game share. Doll makes the torso first, sews the limbs and the head to
 * it, and records them all in PlayerData, through which other code reaches the face, the clothes
 * and the patches. The order in playerParts is a contract: AddPatches addresses the parts by
 * index, so the list must be complete before it runs. Pictures are layered by the order constants,
 * which leave gaps for clothes, patches and faces.
 */
#include "games/arcade/buddy_smash/props.h"

namespace dawdle::buddy_smash {
namespace {

namespace effects = kit::effects;

constexpr float kDollScale = 1.25f;
constexpr int kLegOrder = 10, kTorsoOrder = 20, kArmOrder = 30, kHeadOrder = 40;

/// Thuds when a body part lands hard.
class Bumper : public Component {
  void OnCollisionEnter2D(const Collision2D& collision) override {
    // Slow contacts stay silent, or a doll lying on the floor would thud all the time.
    if (collision.object->tag != "Wall" || collision.speed() < 14) return;
    const Ref<DamageReactionController> voice = DamageReactionController::Instance;
    // The volume grows with speed up to a cap: 27 gives 0.3, and from 54 on it stays at 0.6 before
    // ShareLoudness has its say.
    kit::PlaySound(Random::Pick(voice->punchSounds),
                   {.volume = voice->ShareLoudness(Clamp(collision.speed() / 90, 0, 0.6f)), .pitch = 0.7f});
  }
};

// Makes a limb as a child of the doll, with `at` and `size` in the doll's unscaled units. Callers
// then tune its balance force, show its cloth and sew it on.
Ref<Object> Part(Ref<Object> doll, std::string name, Vec2 size, Vec2 at, float mass, float degrees = 0) {
  const Ref<Object> part = doll->Create(std::move(name), Vec3(at, 0));
  part->SetLocalEuler({0, 0, degrees});
  part->tag = "Player";
  part->layer = kBuddyLayer;
  part->Add<CapsuleCollider2D>(size)->bounce = 0.25f;
  const auto body = part->Add<RigidBody2D>(mass);
  body->drag = 0.3f;
  body->angularDrag = 1;
  const auto righting = part->Add<balance>();
  // The part comes to rest at the angle it is built at, so a fresh doll is not twisted out of its
  // pose. The arms rest 40 degrees out.
  righting->restingAngle = degrees;
  righting->force = 5;
  part->Add<Bumper>();
  return part;
}

/// Joins `part` to the torso at `anchor` of its own space.
void Sew(Ref<Object> part, Ref<Object> torso, Vec2 anchor, float swing) {
  const auto seam = part->Add<Seam>();
  seam->connected = torso->Get<RigidBody2D>();
  seam->anchor = anchor;
  // Worked out from where the part stands now, so it must be placed and turned before it is sewn.
  // For the right leg at (1.3, -6.75) the anchor (0, 1.6) is the doll's (1.3, -5.15), which is
  // (1.3, -2.05) from the torso's centre.
  seam->socket = torso->ToLocal(part->ToWorld(Vec3(anchor, 0)));
  seam->limits = Limits{-swing, swing};
}

Ref<SpriteRenderer> Show(Ref<Object> part, std::string name, const Sprite& sprite, int order, Vec2 at = {}) {
  return kit::Cutout(part, std::move(name), sprite, Vec3(at, 0), order)->Get<SpriteRenderer>();
}

Ref<Object> Leg(Ref<Object> doll, Ref<Object> torso, std::string name, float side) {
  // `side` is -1 for left and 1 for right. It mirrors the place here and flips the picture below,
  // so one drawing serves both legs.
  const Ref<Object> leg = Part(doll, std::move(name), {2.3f, 4.9f}, {1.3f * side, -6.75f}, 2);
  leg->Get<balance>()->force = 18;
  Show(leg, "Cloth", Art("leg"), kLegOrder)->flipX = side < 0;
  Sew(leg, torso, {0, 1.6f}, 65);
  return leg;
}

Ref<Object> Arm(Ref<Object> doll, Ref<Object> torso, std::string name, float side) {
  // Turning the arm moves its anchor inward: at 40 degrees (0, 1.6) becomes about (-1.03, 1.23),
  // so the right arm is sewn at about (1.97, -1.52), inside the torso's upper side.
  const Ref<Object> arm = Part(doll, std::move(name), {1.7f, 4.5f}, {3 * side, -2.75f}, 0.6f, 40 * side);
  arm->Get<balance>()->force = 3;
  Show(arm, "Cloth", Art("arm"), kArmOrder)->flipX = side < 0;
  Sew(arm, torso, {0, 1.6f}, 130);
  return arm;
}

void AddFace(Ref<Object> head, Ref<PlayerData> data) {
  for (const float x : {-1.35f, 1.35f}) {
    // Open and crossed eyes are pushed in the same order, so one index means the same eye in both
    // lists.
    data->eyeDots.push_back(
        Show(head, "Eye", Art(x < 0 ? "eye_teal" : "eye_ink"), kHeadOrder + 2, {x, 0.1f})->object());
    data->eyeCross.push_back(Show(head, "Crossed Eye", Art("eye_cross"), kHeadOrder + 2, {x, 0.1f})->object());
    data->eyeCross.back()->SetActive(false);
  }
  const auto mouth = Show(head, "Mouth", Art("mouth_smile"), kHeadOrder + 2, {0, -1.45f});
  data->mouth = mouth->object();
  const auto animator = data->mouth->Add<Animator>();
  const auto babble = [&](const std::string& state, const Sprite& face) {
    // The inner lambda copies `face`, although it is a reference, because the sprite passed in is
    // gone once `babble` returns. `smile` is likewise the picture the mouth has now, not the one
    // it has when the state plays.
    animator->State(state, 0.9f, [=, smile = mouth->sprite](float t) {
      // The smile comes back at t = 1.
      mouth->sprite = t < 1 ? face : smile;
      // Four full waves fit between 0 and 1, stretching the mouth between 0.78 and 1.22 of its
      // height. The last wave ends at zero, so the mouth is left at its normal size.
      mouth->object()->SetLocalScale({1, 1 + 0.22f * std::sin(t * 4 * kTau), 1});
    });
  };
  babble("Exp Anim 1", Art("mouth_gasp"));
  babble("Exp Anim 2", Art("mouth_laugh"));
}

/// They circle over the head, on a ring seen almost edge on.
Ref<Object> DizzyStars(Ref<Object> head) {
  const ParticleSettings stars{.loop = true,
                               .rate = 12,
                               .shape = ParticleSettings::Shape::Ring,
                               .extents = Vec3(2.8f),
                               .local = true,
                               .lifetime = 1,
                               .speed = 0,
                               .size = {1.1f, 1.6f},
                               .spin = 160,
                               .colors = {Color::Hex(0xFFC22E), kit::kOrange},
                               .orbit = 260,
                               .sizeOverLife = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}},
                               .sprite = kit::art::Star()};
  const Ref<Object> ring = effects::Emitter(head, "Dizzy Stars", stars, {0, 3, 0})->object();
  ring->SetLocalEuler({20, 0, 0});
  return ring;
}

void AddPatches(Ref<PlayerData> data) {
  struct Patch {
    int part;
    Vec2 at;
    float degrees;
  };
  // `part` is an index into playerParts: the left and right leg are 0 and 1, the arms 2 and 3, the
  // head 4 and the torso 5. The order of the rows is the order of buddyPatches.
  constexpr Patch kPatches[] = {{4, {1.9f, 1.5f}, -25}, {5, {-1.2f, -1.1f}, 15},  {1, {0, -0.1f}, -15},
                                {2, {0, -0.3f}, 70},    {4, {-2.1f, -1.4f}, -30}, {5, {1.2f, 0.3f}, -20},
                                {0, {0, -0.2f}, 20},    {3, {0, -0.4f}, 10},      {4, {-1.5f, 1.7f}, 20},
                                {5, {0.9f, -1.7f}, 30}, {4, {0.2f, 2}, -10}};
  // Indexed like playerParts, with 2 added below. A patch on the torso gets 22, over the dress at
  // 21. The head starts one lower, so its patches get 41, over the cloth at 40 but under the eyes
  // at 42 and the cap at 43.
  constexpr std::array kOrders{kLegOrder, kLegOrder, kArmOrder, kArmOrder, kHeadOrder - 1, kTorsoOrder};
  constexpr std::array kPictures{"plaster", "patch_dots", "patch_check"};
  for (const auto& [part, at, degrees] : kPatches) {
    // The list grows by one each time round, so its size cycles through the three pictures, and
    // the fourth patch is a plaster again.
    const Sprite picture = Art(kPictures.at(data->buddyPatches.size() % kPictures.size()));
    const Ref<Object> patch = Show(data->playerParts.at(part), "Patch", picture, kOrders.at(part) + 2, at)->object();
    patch->SetLocalEuler({0, 0, degrees});
    patch->SetActive(false);
    data->buddyPatches.push_back(patch);
  }
}

}  // namespace

Sprite Art(const std::string& name) {
  Sprite sprite = kit::Svg("buddy_smash/" + name + ".svg");
  // A picture as many pixels wide as the screen then spans kViewWidth units, so art drawn at
  // screen size shows at that size before any scaling.
  sprite.pixelsPerUnit = Screen::kSize.x / kViewWidth;
  return sprite;
}

Sprite ItemArt(const std::string& item) {
  // Drops the first word: "Buddy Party Hat" becomes "Party Hat" and then the file "party_hat". A
  // name without a space is kept whole, because npos + 1 is 0.
  std::string file = item.substr(item.find(' ') + 1);
  for (char& letter : file) letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  return Art(file);
}

Template Stuffing(int count) {
  ParticleSettings fluff = effects::Stars({.color = kWhite, .scale = 4, .count = count, .flat = true});
  fluff.sprite = Art("fluff");
  fluff.size = {0.9f, 1.6f};
  fluff.gravity = {0, -14, 0};
  // Half as many stars as tufts, rounded down: Stuffing(8) gives four.
  const ParticleSettings stars =
      effects::Stars({.color = kit::kYellow, .scale = 4.5f, .count = count / 2, .flat = true});
  // The settings are copied into the template, so the art is looked up once and not at each puff.
  return [=](Parent parent) {
    const Ref<Object> puff = parent.Create("Stuffing")->Add<ParticleSystem>(fluff)->object();
    // A child of the fluff, so that removing the puff takes the stars with it.
    puff->Create("Stars")->Add<ParticleSystem>(stars);
    return puff;
  };
}

Ref<Object> Doll(Parent parent) {
  const Ref<Object> doll = parent.Create(kBuddyName);
  // All sizes and places below are in units before this scale.
  doll->SetLocalScale(kDollScale);
  const auto data = doll->Add<PlayerData>();

  // The torso comes first, as the first part is the one that a knock-out leaves slack.
  const Ref<Object> torso = Part(doll, "Spine", {4.8f, 5.7f}, {0, -3.1f}, 2);
  torso->Get<balance>()->force = 11;
  Show(torso, "Cloth", Art("torso"), kTorsoOrder);
  // Without a picture until the shop puts a dress on, and the cap below is the same.
  data->dress = Show(torso, "Dress", {}, kTorsoOrder + 1);
  doll->Add<Stitches>()->torso = torso;
  // A braced list is evaluated from left to right, so the limbs are created in the order of their
  // indices.
  data->playerParts = {Leg(doll, torso, "Left Leg", -1), Leg(doll, torso, "Right Leg", 1),
                       Arm(doll, torso, "Left Arm", -1), Arm(doll, torso, "Right Arm", 1)};

  const Ref<Object> head = Part(doll, "Head", {6.7f, 5.8f}, {0, 2.1f}, 1);
  // The neck lies at the doll's (0, -0.4), which is 2.7 above the torso's centre and just inside
  // its top at 2.85.
  Sew(head, torso, {0, -2.5f}, 35);
  effects::Emitter(head, "Arrival Glints",
                   effects::Stream(effects::Glints({.color = kit::kYellow, .scale = 5, .flat = true}), 24));
  effects::Emitter(head, "Arrival Stars", effects::Stream(effects::Stars({.scale = 6, .flat = true}), 14));
  Show(head, "Cloth", Art("head"), kHeadOrder, {0, 0.4f});
  data->cap = Show(head, "Cap", {}, kHeadOrder + 3, {0, 3.5f});
  data->StunnedCirclingStarsParticle = DizzyStars(head);
  AddFace(head, data);
  // Puts the head at 4 and the torso at 5, which AddPatches counts on.
  data->playerParts.insert(data->playerParts.end(), {head, torso});
  AddPatches(data);
  return doll;
}

}  // namespace dawdle::buddy_smash
