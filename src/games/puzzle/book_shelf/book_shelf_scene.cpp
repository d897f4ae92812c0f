// Eight books in a little bookcase, whose spines make one picture when they stand in order.
#include "games/puzzle/book_shelf/book_shelf.h"

namespace dawdle::book_shelf {
namespace {

constexpr int kBooks = 8, kGripLayer = 9;
constexpr float kPitch = 0.5f, kHeight = 3, kDepth = 1.1f, kFront = -kDepth / 2;
constexpr std::array kPictures{"dog", "whale", "train"};

/// Two books touch once the held one is past halfway, which leaves it clear of the other's new home.
constexpr float kTouchWidth = 0.44f * kPitch;

// Centres the row on x = 0: place 0 gives (0 - 3.5) * 0.5 = -1.75 and place 7 gives 1.75.
float HomeX(int place) { return (place - (kBooks - 1) / 2.f) * kPitch; }
// Four heights repeat along the row, 2.9, 3, 2.84 and 2.95, and none is above `kHeight`.
float HeightOf(int book) { return kHeight - std::array{0.1f, 0.f, 0.16f, 0.05f}.at(book % 4); }

/// Slides the held book after the finger, and lets its model glide wherever the rules put it.
class BookDrag : public Component {
 public:
  Ref<Object> model;

 private:
  // Starts the glide where the book stands, or the model would fly in from the origin.
  void OnStart() override { _shown = object()->position(); }
  void OnUpdate() override {
    const Vec3 at = object()->position();
    const float finger = Camera::Main()->ScreenToPlane(Input::PointerPosition(), {0, 0, kFront}).x;
    if (!Get<BookMovement>()->isSelectedBook) return _grip.reset();
    // Taken once per hold, so that the book does not jump to centre itself under the finger.
    // Touched 0.1 right of its middle, it keeps an offset of -0.1.
    if (!_grip) _grip = at.x - finger;
    // No further in a frame than the books are thick to each other, so that none is skipped.
    const float x = MoveTowards(at.x, Clamp(finger + *_grip, HomeX(0), HomeX(kBooks - 1)), kTouchWidth);
    // Only x follows the finger; y and z keep what `BookShelfController::Pick` gave them. A book
    // at -0.25 whose finger leaps to the far end gets to -0.03 in this frame, a step of 0.22.
    object()->SetPosition({x, at.y, at.z});
  }
  void OnLateUpdate() override {
    const auto book = Get<BookMovement>();
    // `_home` starts at 0, where no book has its home, so the first frame looks like an exchange;
    // the time limit keeps that silent. The `std::exchange` stands first in the condition so that
    // `_home` is brought up to date even then.
    if (std::exchange(_home, book->defaultPosition.x) != book->defaultPosition.x && Time::SinceSceneLoad() > 0.2f) {
      Get<AudioSource>()->Play();
    }
    // Only the model is pulled out this far. The colliders stay in the row, where the held book
    // can still touch its neighbours.
    const Vec3 pulledOut = book->isSelectedBook ? Vec3(0, 0.1f, -0.4f) : Vec3(0);
    _shown = Lerp(_shown, object()->position() + pulledOut, 22 * Time::Delta());
    // The model is a child of the book and would jump along with it, so its world position is set
    // anew in each frame.
    model->SetPosition(_shown);
  }

  // Distance from the finger to the book's middle; empty while the book is not held.
  std::optional<float> _grip;
  float _home = 0;
  Vec3 _shown;
};

/// Material 0 is the spine, with its strip of the picture; 1 is the covers and pages.
MeshPtr BookMesh(int book) {
  return kit::Cached({"BookShelfBook", book}, [book] {
    const float height = HeightOf(book), middle = height / 2;
    const MeshPtr spine =
        kit::Placed(kit::RoundedBox({0.49f, height, 0.2f}, 0.06f), {.at = {0, middle, kFront + 0.1f}});
    // Each spine takes an eighth of the picture's width: for book 0, x from -0.25 to 0.25 becomes
    // 0 to 0.125. The height is divided by `kHeight`, not by the book's own, so that the picture
    // runs on level across books of different heights.
    const auto strip = [=](Vec3 p) { return Vec2((HomeX(book) + p.x) / (kBooks * kPitch) + 0.5f, p.y / kHeight); };
    kit::Assembly whole;
    whole.Add(kit::Remapped(spine, strip))
        .AddPair(kit::RoundedBox({0.06f, height, kDepth - 0.1f}, 0.02f, 0.4f),
                 {.at = {0.21f, middle, 0.05f}, .color = kit::Rainbow(book), .material = 1})
        .Add(kit::RoundedBox({0.38f, height - 0.12f, kDepth - 0.2f}, 0.02f, 0.4f),
             {.at = {0, middle, 0.04f}, .color = kit::kCream, .material = 1})
        .Add(kit::Cylinder(0.16f, 0.03f, 0.012f, 0.5f),
             {.at = {0, 0.25f, kFront}, .turn = {90, 0, 0}, .color = kit::kCream, .material = 1});
    // One band keeps its height on every book, while the other two are measured from the top and
    // follow the book's size.
    for (const float y : {0.5f, height - 0.14f, height - 0.24f}) {
      whole.Add(kit::RoundedBox({0.46f, 0.04f, 0.05f}, 0.018f, 0.3f),
                {.at = {0, y, kFront}, .color = kit::kGold, .material = 1});
    }
    return whole.Build();
  });
}

MeshPtr CaseMesh() {
  return kit::Cached("BookShelfCase", [] {
    constexpr Color kPaint = Color::Hex(0x5CC3BE);
    kit::Assembly bookcase;
    bookcase.AddPair(kit::RoundedBox({0.2f, 4.5f, 1.4f}, 0.07f), {.at = {2.15f, 1.15f, 0}, .color = kPaint})
        .Add(kit::RoundedBox({4.3f, 4.4f, 0.1f}), {.at = {0, 1.15f, 0.65f}, .color = kPaint.Lighter(0.3f)})
        .AddPair(kit::RoundedBox({1.98f, 0.74f, 1.3f}, 0.07f), {.at = {1.02f, -0.6f, 0}, .color = kit::kCream})
        .AddPair(kit::Sphere(0.12f, 0.6f), {.at = {1.02f, -0.6f, -0.74f}, .color = kit::kCoral})
        .AddPair(kit::Cone(0.1f, 0.18f, 0.45f, 0.04f, 0.5f), {.at = {1.85f, -1.38f, -0.4f}, .material = 1})
        .AddPair(kit::Cone(0.1f, 0.18f, 0.45f, 0.04f, 0.5f), {.at = {1.85f, -1.38f, 0.45f}, .material = 1});
    for (const float y : {-1.1f, -0.1f, 3.42f}) {
      // The middle board fits between the sides, and its upper face is at y = 0, where the books
      // stand. The other two are wide enough to cover the sides, whose outer faces are at 2.25.
      // The top one ends at 3.52, the height at which `Build` puts the ornaments.
      bookcase.Add(kit::RoundedBox({y == -0.1f ? 4.2f : 4.66f, 0.2f, 1.46f}, 0.07f), {.at = kUp * y, .material = 1});
    }
    return bookcase.Build();
  });
}

/// A pot plant, an alarm clock and a pile of books, which stand on top.
MeshPtr OrnamentsMesh() {
  return kit::Cached("BookShelfOrnaments", [] {
    // Raised within its own mesh, so that the turns below tilt the leaf about a point under its
    // middle and the leaves fan out.
    const MeshPtr leaf = kit::Placed(kit::Ellipsoid({0.14f, 0.42f, 0.06f}, 0.5f), {.at = kUp * 0.38f});
    kit::Assembly plant, clock, all;
    plant
        .Add(kit::Lathe({{0, 0}, {0.27f, 0}, {0.35f, 0.42f}, {0.41f, 0.42f}, {0.41f, 0.58f}, {0, 0.58f}},
                        {.detail = 0.6f}),
             {.color = kit::kCoral})
        .AddAround(7, leaf, {.at = kUp * 0.52f, .turn = {48, 0, 0}, .color = Color::Hex(0x4CBF84)})
        .AddAround(3, leaf, {.at = kUp * 0.55f, .turn = {14, 0, 0}, .color = kit::kMint});
    clock.Add(kit::Cylinder(0.42f, 0.3f, 0.1f, 0.7f), {.turn = {90, 0, 0}, .color = kit::kYellow})
        .Add(kit::Disc(0.31f), {.at = {0, 0, -0.16f}})
        .Add(kit::Tube({{0, 0.23f, -0.17f}, {0, 0, -0.17f}, {0.15f, -0.08f, -0.17f}}, 0.022f, {.detail = 0.5f}),
             {.color = kit::kInk})
        .AddPair(kit::Ellipsoid({0.17f, 0.1f, 0.15f}, 0.5f),
                 {.at = {0.26f, 0.43f, 0}, .turn = {0, 0, -32}, .color = kit::kOrange})
        .AddPair(kit::Sphere(0.07f, 0.4f), {.at = {0.24f, -0.4f, 0}, .color = kit::kOrange});
    // The clock's feet reach 0.4 + 0.07 below its centre, so at 0.91 they rest at 0.44, the top of
    // the two books made below.
    all.Add(plant.Build(), {.at = {-1.45f, 0, -0.1f}}).Add(clock.Build(), {.at = {1.25f, 0.91f, -0.2f}});
    for (const int i : {0, 1}) {
      const Vec3 at(1.2f + 0.08f * i, 0.11f + 0.22f * i, -0.1f);
      all.Add(kit::RoundedBox({1.5f - 0.2f * i, 0.22f, 0.9f}, 0.05f), {.at = at, .color = kit::Rainbow(6 + i)})
          .Add(kit::RoundedBox({1.36f - 0.2f * i, 0.12f, 0.9f}, 0.02f, 0.3f),
               {.at = at + Vec3(0.03f, 0, -0.01f), .color = kit::kCream});
    }
    return all.Build();
  });
}

void AddBook(Ref<BookShelfController> shelf, int index) {
  // `CheckGameCompleted` joins these names, and the books are created in the solved order.
  const Ref<Object> book = shelf->bookHolder->Create(std::to_string(index + 1));
  book->SetPosition({HomeX(index), 0, 0});
  // Undoes the half turn of the holder, so that the spine faces the player. Position and rotation
  // are set in world space for the same reason.
  book->SetRotation({});
  book->tag = "Book";
  book->Add<RigidBody>()->isKinematic = true;
  // The narrow box that decides when two books touch. The grip below is as wide as the whole book
  // and serves for picking it up.
  book->Add<BoxCollider>(Vec3(kTouchWidth, kHeight, 0.8f), kUp * kHeight / 2)->isTrigger = true;
  const Ref<Object> grip = book->Create("Grip", kUp * kHeight / 2);
  grip->tag = "Book";
  grip->layer = kGripLayer;
  grip->Add<BoxCollider>(Vec3(kPitch, kHeight, kDepth))->isTrigger = true;
  // Has to follow `SetPosition`, since it records the local place that results. Through the turned
  // holder, book 0 at x = -1.75 has a local x of 1.75.
  book->Add<BookMovement>()->defaultPosition = book->localPosition();
  // `BookDrag` plays this when the book's home changes.
  kit::Source(book, kit::sound::Paper(index % 3), {.volume = 0.35f});

  const Ref<Object> model = kit::Solid(book, "Model", BookMesh(index), shelf->booksMaterial);
  model->Get<MeshRenderer>()->moreMaterials = {kit::Matte()};
  // The label's disc stands out 0.015 from the front of the spine, so at 0.03 the number clears
  // it.
  model->Create("Number", {0, 0.25f, kFront - 0.03f})->Add<WorldText>(book->name, 0.26f, kit::kInk);
  book->Add<BookDrag>()->model = model;
  shelf->books.push_back(book);
  shelf->spines.push_back(model->Get<MeshRenderer>());
}

void Build(Scene& scene) {
  kit::Stage(scene, {.backdrop = kit::Backdrop::Peach,
                     .width = 5.35f,
                     .target = {0, 1.4f, 0},
                     .pitch = 9,
                     .groundAt = -1.6f,
                     .light = Vec3(0.1f, -0.42f, 1)});
  kit::Solid(scene, "Bookcase", CaseMesh(), kit::Silicone())->Get<MeshRenderer>()->moreMaterials = {kit::Wood()};
  kit::Solid(scene, "Ornaments", OrnamentsMesh(), kit::Plastic(), kUp * 3.52f);
  Physics::IgnoreLayers(kGripLayer, kGripLayer);
  // Grips are there for the pointer's ray. If they met the books' own boxes, a held book could
  // change places after 0.5 - 0.25 - 0.11 = 0.14 of its way instead of 0.28.
  Physics::IgnoreLayers(kGripLayer, 0);

  const auto shelf = scene.Create("Shelf")->Add<BookShelfController>();
  shelf->bookHolder = scene.Create("Books");
  shelf->bookHolder->SetEuler({0, 180, 0});  // Its +z is toward the player.
  shelf->booksMaterial = kit::Matte();
  shelf->randomTextures = kit::Pictures(kPictures.size(), [](int i) {
    return kit::Svg(fmt::format("book_shelf/{}.svg", kPictures.at(i)), {.pixels = 800});
  });
  // Comes after the holder and the material are set, because `AddBook` uses both.
  for (int book = 0; book < kBooks; ++book) AddBook(shelf, book);
  shelf->confettiParticle = kit::effects::ScreenConfettiWhenShown("Confetti");
  shelf->audioSource = kit::Source(shelf->object(), AudioClip());
  shelf->bookPicks = kit::sound::Variants(kit::sound::CardFlip, 3);
  shelf->bookDrops = kit::sound::Variants(kit::sound::Knock, 4, 0.8f);
  shelf->completed = kit::sound::Fanfare();

  const Ref<Object> hud = kit::Hud(scene);
  kit::HintHand(hud, "Hint", Place::Center({-150, -60}), {.path = {{300, 0}}});
  shelf->fadeImage = kit::Plate(hud, "Fade", Place::Fill(), kit::kCream.WithAlpha(0));
  Tween::Fade(shelf->fadeImage, 0, 0.35f).From(1).Preset("OUT");
  // Closes the circle of the game: once the plate covers the screen the scene loads again, and
  // `OnStart` uncovers it with "OUT". The controller restarts both tweens by these names.
  Tween::Fade(shelf->fadeImage, 1, 0.5f).From(0.f).OnComplete([=] { shelf->OnSceneLoad(); }).Preset("IN");
}

const Registration kBookShelf({.scene = "BookShelf",
                               .title = "Book Shelf",
                               .categories = {Category::Puzzle},
                               .color = kit::kTeal,
                               .build = Build,
                               .icon = {.center = {0.5f, 0.47f}, .size = 1.32f, .wait = 0.4f}});

}  // namespace
}  // namespace dawdle::book_shelf
