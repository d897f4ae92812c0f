// The board of `BlockManager`: its blocks, the touches on them, and the chains.
#include "games/arcade/block_tower/block_manager.h"

namespace dawdle::block_tower {
namespace {

constexpr float kLayerGap = 1.25f, kRefillHeight = 9, kTurnSeconds = 0.161f;

// Null if the touch meets nothing, something without a body, or a body not tagged as a block.
Ref<Object> BlockAt(Vec2 screenPosition) {
  const auto hit = Physics::Pick(screenPosition);
  return hit && hit->body && hit->body->object()->tag == "block" ? hit->body->object() : nullptr;
}

std::string Grouped(int number) {
  std::string digits = std::to_string(number);
  // Works from the right: 1234567 gets a comma at 4, then at 1, giving 1,234,567. Stopping above 0
  // keeps 123 from gaining a leading comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

}  // namespace

void BlockManager::InitBlocks() {
  for (int layer = 0; layer < 6; ++layer) {
    for (const Vec2 cell : _blockCoords) DropRandomBlock(cell.x, 1 + layer * kLayerGap, cell.y);
  }
  // Turns from side 1 to itself in no time, which leaves just the fade that sets that side off
  // from the others.
  MoveCube(1, 1, 0);
}

void BlockManager::DropBlock(float x, float y, float z, Color color, const std::string& blockTag) {
  const Ref<Object> dropped = Spawn(block, {x, y, z}, object()->rotation());
  dropped->Get<BlockPuzzle>()->blockColor = blockTag;
  blocks.push_back(dropped);
  kit::MaterialOf(dropped).color = color;
  // Comes after the colour, whose assignment overwrites the alpha as well.
  SetAlpha(dropped, cubeAlpha);
}

void BlockManager::DropRandomBlock(float x, float y, float z) {
  // Kept out of the call below, because it also sets `_currentBlockTag` and the order in which
  // arguments are evaluated is unspecified.
  const Color color = RandColor();
  DropBlock(x, y, z, color, _currentBlockTag);
}

// Blocks can only move up and down, so two that appeared inside each other would never come apart.
float BlockManager::FreeRefillHeight(Vec3 column) const {
  // With a block at 8.5 in the column, the new one starts at 9.75. Two links from one column are
  // thus stacked, since the first replacement is already in `blocks` when the second is placed.
  float height = kRefillHeight;
  for (const Ref<Object>& other : blocks) {
    const Vec3 at = other->position();
    if (at.x == column.x && at.z == column.z) height = std::max(height, at.y + kLayerGap);
  }
  return height;
}

// Never gives the same colour twice running, so it needs at least two. One index serves both
// lists, whose entries must match up.
Color BlockManager::RandColor() {
  const int before = lastColorIndex;
  while (lastColorIndex == before) lastColorIndex = Random::Int(0, static_cast<int>(blockColors.size()));
  _currentBlockTag = blockTags.at(lastColorIndex);
  return blockColors.at(lastColorIndex);
}

bool BlockManager::IsBlockInSide(Ref<Object> candidate) const {
  // The comparisons are exact, so they rely on blocks keeping the x and z they were dropped at. A
  // block at x = -2, z = -2 belongs to sides 1 and 2.
  const Vec3 at = candidate->position();
  return (cubeSide == 1 && at.z == -2) || (cubeSide == 2 && at.x == -2) || (cubeSide == 3 && at.z == 3) ||
         (cubeSide == 4 && at.x == 3);
}

void BlockManager::RemoveBlock(Ref<Object> gone) {
  // Destroys a block only while it is still listed, so a second call for it does nothing.
  if (gone && std::erase(blocks, gone) > 0) Destroy(gone);
}

void BlockManager::OnUpdate() {
  if (InputBlockedOrPanelOpen() || IsPointerOverUIObject() || paused) return;
  // `_touchStart` marks a gesture under way, and `_touchBlock` tells a chain from a swipe. A chain
  // that ends early clears both, so the rest of that stroke is ignored until a new touch begins.
  for (const Touch& touch : Input::Touches()) {
    if (touch.began() && !_touchStart) BeginGesture(touch);
    if (touch.ended() && _touchStart && !_touchBlock) Swipe(touch);
    if (touch.moved() && _touchStart && _touchBlock && !dotstring.empty()) Trace(touch);
    if (touch.ended() && _touchStart && _touchBlock) DotsAhoy();
  }
}

void BlockManager::BeginGesture(const Touch& touch) {
  _firstTouch = touch;
  _touchStart = true;
  const Ref<Object> touched = BlockAt(touch.position);
  if (!touched || !IsBlockInSide(touched)) return;
  _touchBlock = touched;
  VibrateMedium();
  // The touch still counts as one on a block, but the chain stays empty, which is why `OnUpdate`
  // checks `dotstring` before tracing.
  if (!IsDotString(touched)) return;
  dotstring.push_back(touched);
  SetAlpha(touched, selAlpha);
}

void BlockManager::Swipe(const Touch& touch) {
  const bool right = touch.position.x > _firstTouch.position.x;
  // Sides run from 1 to 4 and wrap round: a swipe right goes from 1 to 2 and from 4 to 1, a swipe
  // left from 1 to 4 and from 2 to 1.
  MoveCube(cubeSide, (cubeSide + (right ? 0 : 2)) % 4 + 1, kTurnSeconds);
  _touchStart = false;
}

void BlockManager::Trace(const Touch& touch) {
  const Ref<Object> touched = BlockAt(touch.position);
  if (!touched || touched == dotstring.back()) return;
  // Going back over an earlier link finishes the chain, just as lifting the finger does.
  if (InChain(touched)) {
    Log::Debug("Dot a Hoy");
    DotsAhoy();
  } else {
    VibrateMedium();
    Log::Debug("New Dot");
    NewDots(touched);
  }
}

Ref<Object> BlockManager::GetSelectorTouch(Ref<Object> cursor, Vec3 hDirection) const {
  const auto hit = Physics::Raycast({cursor->position(), object()->DirectionToWorld(hDirection)}, {.maxDistance = 1});
  // A miss gives the blank object instead of null, so callers can read its tag unchecked.
  return hit ? hit->object : blnk;
}

bool BlockManager::AnyNeighbour(Ref<Object> selection, const std::function<bool(Ref<Object>)>& test) const {
  return std::ranges::any_of(std::array{kUp, kDown, kRight, kLeft}, [&](Vec3 direction) {
    const Ref<Object> neighbour = GetSelectorTouch(selection, direction);
    return neighbour->tag == "block" && test(neighbour);
  });
}

bool BlockManager::IsDotString(Ref<Object> selection) const {
  // Compares opacity, not colour: the touched block needs a neighbour as opaque as itself.
  const float alpha = kit::MaterialOf(selection).color.a;
  return AnyNeighbour(selection, [&](Ref<Object> other) { return kit::MaterialOf(other).color.a == alpha; });
}

bool BlockManager::IsDot(Ref<Object> selection) const {
  return AnyNeighbour(selection, [this](Ref<Object> other) { return InChain(other); });
}

void BlockManager::NewDots(Ref<Object> selection) try {
  // A block of another colour ends the chain, and what was gathered so far is cleared if it has
  // two links or more.
  if (selection->Get<BlockPuzzle>()->blockColor != dotstring.at(0)->Get<BlockPuzzle>()->blockColor) {
    Log::Debug("Inside different Dot");
    DotsAhoy();
    return;
  }
  if (InChain(selection)) return;
  if (!IsDot(selection)) {
    DotsAhoy();
    return;
  }
  dotstring.push_back(selection);
  SetAlpha(selection, selAlpha);
  const std::array notes{blockSel1, blockSel2, blockSel3, blockSel4, blockSel5};
  // The second link plays the first note and the sixth the last, which longer chains repeat. The
  // chain has its first link before this runs, so the subtraction cannot wrap below zero.
  notes.at(std::min(dotstring.size() - 2, notes.size() - 1))->Play();
} catch (const std::exception& fault) {
  Log::Error("Exception : {}", fault.what());
}

bool BlockManager::DotsAhoy() try {
  if (dotstring.size() > 1) {
    for (const Ref<Object>& link : dotstring) {
      if (cubeRotation) break;
      const Vec3 at = link->position();
      // Replacements are dropped before the chain is removed, while the links' positions can still
      // be read.
      DropRandomBlock(at.x, FreeRefillHeight(at), at.z);
      VibrateHeavy();
    }
    ClearBlocks(dotstring);
    After(0.25f, [this] { blockPop->Play(); });
  } else {
    // A lone link is not cleared; it just loses its highlight.
    for (const Ref<Object>& link : dotstring) SetAlpha(link, cubeAlpha);
  }
  dotstring.clear();
  _touchBlock = nullptr;
  _touchStart = false;
  return true;
} catch (const std::exception& fault) {
  Log::Error("Exception: {}", fault.what());
  return false;
}

bool BlockManager::ClearBlocks(const std::vector<Ref<Object>>& matches) {
  if (matches.empty()) return false;
  for (const Ref<Object>& match : matches) {
    match->Send("Cleared");
    RemoveBlock(match);
    // Each block earns ten times the chain's length, so 3 blocks give 90 and 5 give 250.
    score += 10 * static_cast<int>(matches.size());
  }
  scoreDisplay->text = "Score\n" + Grouped(score);
  return true;
}

Sequence BlockPuzzle::nukeBlock() {
  co_await Seconds(0.2f);
  // Goes through the manager, so that `blocks` does not keep a reference to a destroyed block.
  Scene::FindWithTag("manager")->Get<BlockManager>()->RemoveBlock(object());
}

}  // namespace dawdle::block_tower
