// A squishy ginger cat on a cushion. It sits about the origin, which is what it twists around.
#include <map>

#include "toys/satisfying/squeeze/skin.h"

namespace dawdle::squeeze {
namespace {

namespace sdf = kit::sdf;

constexpr Color kFur = Color::Hex(0xFBB268), kStripe = Color::Hex(0xF28C45), kBib = Color::Hex(0xFFF6E8);
constexpr Color kRose = Color::Hex(0xFF8FA3), kBrown = Color::Hex(0x4A3340);
// The cushion stands on kFloor and its top is 0.45 high in the middle and 0.62 near the rim, which
// is -1.95 to -1.78. kSeat lies between the two.
constexpr float kSeat = -1.85f, kFloor = kSeat - 0.55f;
/// The coat is printed from the front, on a square this wide.
constexpr float kPrintSize = 5;
constexpr int kPrintPixels = 900;

// The front faces -z, and mirrored parts are given for the +x side. DrawCoat and DrawFace paint by
// the same x and y, so a part that moves here needs its paint moved there: the ear hollow carved
// at (1.04, 1.68) gets its rose ellipse at (1.04, 1.69). The tail, the last limb, exists on one
// side only, and so does its pale tip in DrawCoat.
kit::Sculpt Cat() {
  kit::Sculpt cat;
  cat.Add(sdf::Ellipsoid({0, -0.72f, 0}, {1.62f, 1.2f, 1.3f}))
      .Add(sdf::Ellipsoid({0, 0.62f, -0.08f}, {1.52f, 1.14f, 1.2f}), 0.22f)
      .Add(sdf::Capsule({0.85f, 1.3f, -0.25f}, {1.11f, 1.9f, -0.25f}, 0.46f, 0.19f).Mirrored(), 0.15f)
      .Carve(sdf::Ellipsoid({1.04f, 1.68f, -0.66f}, {0.17f, 0.24f, 0.2f}).Mirrored(), 0.12f)
      .Add(sdf::Capsule({1.15f, -0.45f, -0.8f}, {0.72f, -0.66f, -1.2f}, 0.3f, 0.27f).Mirrored(), 0.08f)
      .Add(sdf::Ellipsoid({0.95f, -1.48f, -0.95f}, {0.42f, 0.42f, 0.42f}).Mirrored(), 0.1f)
      .Add(sdf::Limb({{1.2f, -1.45f, 0, 0.27f}, {1.72f, -1.25f, -0.1f, 0.24f}, {1.86f, -0.75f, -0.15f, 0.23f}}), 0.08f);
  return cat;
}

/// Merges the vertices of the back, which no twist brings into view, into a few. That also leaves a short way round,
/// so that a squeeze reaches every vertex within the squeezer's passes.
MeshPtr WithCoarseBack(const Mesh& fine) {
  constexpr float kHiddenFrom = 0.55f, kCell = 0.6f;
  Mesh mesh;
  std::vector<uint32_t> kept;
  std::map<std::array<float, 2>, uint32_t> keptInCell;
  for (size_t i = 0; i < fine.positions.size(); ++i) {
    const Vec3 p = fine.positions[i];
    const uint32_t next = mesh.positions.size();
    // Cells are columns along z: a back vertex at x 0.7 and y -0.1 falls in cell (1, -1) whatever
    // its depth.
    const std::array cell{std::floor(p.x / kCell), std::floor(p.y / kCell)};
    // A front vertex is always new. A back one takes the index stored for its cell, which is
    // `next` only if it is the first there. So if vertex 500 opened the cell, a later one gets 500
    // while `next` is higher, and is not added again.
    kept.push_back(p.z < kHiddenFrom ? next : keptInCell.try_emplace(cell, next).first->second);
    if (kept.back() != next) continue;
    mesh.positions.push_back(p);
    mesh.normals.push_back(fine.normals[i]);
    // A flat projection along z: x 0 gives 0.5 and x 2.5 gives 1. The tail, the widest part,
    // reaches about 2.09, so the cat fits in the print; a shape beyond 2.5 would leave it.
    mesh.uvs.push_back(Vec2(p) / kPrintSize + 0.5f);
  }
  for (size_t i = 0; i < fine.indices.size(); i += 3) {
    const uint32_t a = kept[fine.indices[i]], b = kept[fine.indices[i + 1]], c = kept[fine.indices[i + 2]];
    // Corners merged into one vertex leave a triangle without area, which is dropped.
    if (a != b && b != c && c != a) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  return kit::Share(std::move(mesh));
}

MeshPtr EvenCat(int triangles) { return Cat().Build({.triangles = triangles, .even = true, .occlusion = 0}); }

MeshPtr CatMesh() {
  return kit::Cached("SqueezeCat", [] {
    // WithCoarseBack copies positions, normals and uvs and nothing else, so occlusion has to be
    // worked out after it.
    return kit::Occluded(WithCoarseBack(*EvenCat(14400)), {.strength = 0.8f, .floor = kSeat, .extraTriangles = 0});
  });
}

constexpr float kPixelsPerUnit = kPrintPixels / kPrintSize;
// From the cat's units, with y up, to pixels, with y down and the origin in the middle of the
// print. At 180 pixels to a unit, (0, 0) lands on (450, 450) and (1, 1) on (630, 270).
Vec2 At(float x, float y) { return Vec2(x, -y) * kPixelsPerUnit + kPrintPixels / 2.f; }
Vec2 Radii(float x, float y) { return Vec2(x, y) * kPixelsPerUnit; }

void DrawCoat(kit::Sketch& s) {
  s.Background(kFur);
  s.Ellipse(At(0, -1.05f), Radii(0.88f, 0.8f)).Ellipse(At(0, 0.26f), Radii(0.62f, 0.42f)).Fill(kBib);
  s.Line({At(0, 1.8f), At(0, 1.18f)}).Stroke(kStripe, 28);
  s.Ellipse(At(1.9f, -0.62f), Radii(0.26f, 0.26f)).Fill(kBib);
  // `side` mirrors what is drawn here. Later strokes and fills cover earlier ones, so the order
  // within the loop matters.
  for (const float side : {-1.f, 1.f}) {
    s.Line({At(0.36f * side, 1.8f), At(0.3f * side, 1.32f)}).Stroke(kStripe, 25);
    for (const float y : {0.98f, 0.72f}) s.Line({At(1.6f * side, y + 0.06f), At(1.26f * side, y)}).Stroke(kStripe, 22);
    s.Ellipse(At(1.04f * side, 1.69f), Radii(0.15f, 0.22f), 22 * side).Fill(kRose);
    const Vec2 cheek = At(0.95f * side, 0.32f);
    s.Circle(cheek, 52).Fill(kit::Shading::Radial(cheek, 52, {kRose, kRose.WithAlpha(0.7f), kRose.WithAlpha(0)}));
    s.Ellipse(At(0.7f * side, -0.67f), Radii(0.26f, 0.25f))
        .Ellipse(At(0.97f * side, -1.5f), Radii(0.37f, 0.37f))
        .Fill(kBib);
    // Left unfilled on purpose of the loop below: the pad and its three toes are gathered first,
    // and one Fill paints them together.
    s.Ellipse(At(0.97f * side, -1.56f), Radii(0.16f, 0.125f));
    for (const float degrees : {45, 90, 135}) {
      const Vec2 toe = Vec2(0.97f * side, -1.55f) + Polar(degrees, 0.24f);
      s.Circle(At(toe.x, toe.y), 11);
    }
    s.Fill(kRose);
    // The whiskers spread outwards: they start at heights 0.34 and 0.25 and end at about 0.4 and
    // 0.18.
    for (const float y : {0.04f, -0.05f}) {
      s.Line({At(1.02f * side, 0.3f + y), At(1.36f * side, 0.3f + 2.4f * y)}).Stroke(kBrown.WithAlpha(0.7f), 5);
    }
  }
}

void DrawFace(kit::Sketch& s, bool squeezed) {
  // The open mouth goes down first, so that the pale ellipses and the bow drawn in the loop lie
  // over its upper part.
  if (squeezed) s.Ellipse(At(0, 0.2f), Radii(0.14f, 0.17f)).Fill(Color::Hex(0xF2607A)).Stroke(kBrown, 6);
  for (const float side : {-1.f, 1.f}) {
    const float x = 0.62f * side;
    if (squeezed) {
      // The middle point is the one nearest the nose, so the two shut eyes read as > and <.
      s.Line({At(x + 0.14f * side, 0.84f), At(x - 0.13f * side, 0.7f), At(x + 0.14f * side, 0.57f)}).Stroke(kBrown, 14);
      s.Ellipse(At(0.12f * side, 0.36f), Radii(0.13f, 0.085f)).Fill(kBib);
    } else {
      s.Ellipse(At(x, 0.7f), Radii(0.175f, 0.2f)).Fill(kBrown);
      // These offsets ignore `side`, so both eyes catch the light on the same side instead of
      // mirroring each other.
      s.Circle(At(x - 0.055f, 0.775f), 11).Circle(At(x + 0.06f, 0.62f), 5).Fill(kWhite);
    }
    s.Bow(At(0, 0.4f), At(0.1f * side, 0.17f), At(0.26f * side, 0.34f)).Stroke(kBrown, 8);
  }
  s.Polygon({At(-0.06f, 0.51f), At(0.06f, 0.51f), At(0, 0.44f)})
      .Fill(Color::Hex(0xF2607A))
      .Stroke(Color::Hex(0xF2607A), 11);
}

// `squeezed` is the picture's index, 0 for the calm face and 1 for the squeezed one. It is part of
// the name, which keeps the two drawings apart.
Sprite Print(int squeezed) {
  return kit::Drawn(fmt::format("squeeze/cat {}", squeezed), glm::ivec2(kPrintPixels), [=](kit::Sketch& s) {
    DrawCoat(s);
    DrawFace(s, squeezed);
  });
}

MeshPtr Cushion() {
  return kit::Cached("SqueezeCushion", [] {
    // Pairs of radius and height, from the axis underneath, round the rim and back to the axis on
    // top. Ending at 0.45, below the 0.62 before it, leaves a hollow for the cat.
    const kit::Outline profile{{0, 0},        {1.6f, 0},     {2.1f, 0.14f}, {2.2f, 0.36f},
                               {1.95f, 0.6f}, {1.3f, 0.62f}, {0, 0.45f}};
    const MeshPtr pad = kit::Lathe(profile, {.smooth = true, .flutes = 14, .fluteDepth = 0.07f, .detail = 0.8f});
    return kit::Recolored(pad, [](Vec3 p, Vec3) {
      // Darker out to a radius of 1 and lighter from 1.9 on; at 1.45 the colour is halfway
      // between.
      return Lerp(kit::kViolet.Darker(0.2f), kit::kViolet.Lighter(0.15f), SmoothStep(1, 1.9f, Length(Vec2(p.x, p.z))));
    });
  });
}

// The offset from the mark's centre is turned into the decal's frame and measured in decal sizes.
// Across, -1 to 1 maps to 0 to 1 on the texture, of which only the alpha is used; in depth the
// mark fades out between 1.5 and 2, so it doesn't show through on the far side.
ShaderPtr BlushShader() {
  static const ShaderPtr shader = Shader::Create(R"(
    uniform sampler2D _MainTex;
    uniform float _DecalSize, _DecalPower;
    uniform vec4 _MousePosition;
    uniform mat4 _NormalMatrix;
    vec4 Surface(vec4 color) {
      vec3 p = (_NormalMatrix * vec4(vLocal - _MousePosition.xyz, 0.0)).xyz / _DecalSize;
      float mark = texture(_MainTex, p.xy * 0.5 + 0.5).a * (1.0 - smoothstep(1.5, 2.0, abs(p.z)));
      return vec4(1.0, 0.38, 0.54, mark * _DecalPower);
    })");
  return shader;
}

TexturePtr BlushMark() {
  // The edges are given in reverse, so the mark is full near the centre and gone at 0.48, just
  // inside the texture's border at 0.5. No square outline shows.
  return Texture::Generate(64, 64,
                           [](Vec2 uv) { return kWhite.WithAlpha(SmoothStep(0.48f, 0.05f, Length(uv - 0.5f))); });
}

void Tune(SqueezerOpt& squeezer) {
  squeezer.pressureSpeed = 18;
  squeezer.returnSpeed = 3;
  squeezer.pressureRadius = 0.46f;
  squeezer.moveRadiusMult = 2.2f;
  squeezer.pressureDeep = 0.95f;
  squeezer.pressureDeepAttenuation = 0.4f;
  squeezer.maxMoveDistance = 2.2f;
  squeezer.toVertex = 22;
  squeezer.moveSpeedMult = 0.6f;
  squeezer.rotationAngleLimit = {8, 20, 5};
  squeezer.decalMaxAlpha = 0.45f;
  squeezer.decalSizeMult = 1.25f;
  // DecalFade runs both fades on the appear time. With these values a mark at full power holds for
  // 0.32 seconds after its release and then fades over the last 0.18.
  squeezer.decalAppearTime = 0.18f;
  squeezer.decalDisappearTime = 0.5f;
  for (const AudioClip& squish : kit::sound::Variants(kit::sound::Squish, 5)) {
    // The clip is captured by copy, because the template outlives the loop variable.
    squeezer.soundsPrefabs.push_back(
        [squish](Parent parent) { return kit::Source(parent, "Squish", squish)->object(); });
  }
}

void Build(Scene& scene) {
  const auto stage = kit::Stage(scene, {.backdrop = kit::Backdrop::Mint,
                                        .width = 5,
                                        .target = {0, -0.25f, 0},
                                        .pitch = 13,
                                        .groundAt = kFloor,
                                        .fieldOfView = 44,
                                        .light = Vec3(0.42f, -0.62f, 0.66f)});
  kit::MixCeiling(scene.Create("Mix"));  // Quick squeezes overlap their squelches.
  kit::Solid(scene, "Cushion", Cushion(), kit::Felt(), {0, kFloor, -0.1f});

  const std::vector<Sprite> prints = kit::Pictures(2, Print);
  const Material coat =
      kit::Silicone().WithGloss(0.6f).WithTexture(prints[0].texture).WithEmission(Color::Hex(0x483026));
  const auto cat = kit::Solid(scene, "Cat", CatMesh(), coat);
  // The collider gets a lighter build of the same shape, since it needs neither the print nor the
  // fine front.
  cat->Add<MeshCollider>(EvenCat(1500));

  const auto controller = cat->Add<TouchController>();
  // The order of these matters: Skin has to update between the squeezer and DecalDrawer, which
  // empties the queue Skin fits its patch to.
  const auto squeezer = cat->Add<SqueezerOpt>();
  const auto skin = cat->Add<Skin>();
  const auto decals = cat->Add<DecalDrawer>();
  controller->camera = squeezer->camera = stage.camera;
  // Skin::OnWake already reads the squeezer's mesh, so this has to be set before the skin wakes.
  controller->squeezer = skin->squeezer = squeezer;
  squeezer->meshFilter = cat->Get<MeshRenderer>();
  // Taken while the mesh is at rest, because Skin measures the depth of a dent from the cached
  // positions.
  squeezer->verticesCache = BuildVertexCache(*squeezer->SharedMesh());
  squeezer->decalDrawer = decals;
  Tune(*squeezer);
  skin->calmFace = prints[0].texture;
  skin->squeezedFace = prints[1].texture;
  decals->decalShader = BlushShader();
  decals->decalTexture = BlushMark();

  kit::HintHand(kit::Hud(scene), "Hand", Place::Center({20, -220}), {.gesture = kit::HintGesture::Hold});
}

// Constructed during static initialisation, so nothing here has to call Build itself.
const Registration kSqueeze({.scene = "Squeeze",
                             .title = "Squishy Cat",
                             .categories = {Category::Satisfying, Category::Fidget},
                             .color = kit::kOrange,
                             .build = Build,
                             .showcase = true,
                             .icon = {.center = {0.5f, 0.49f}, .size = 1}});

}  // namespace
}  // namespace dawdle::squeeze
