/*
 * A mark lives for one frame: DrawDecal queues it, and OnUpdate empties the queue as it draws.
 * DecalCoroutineLoop therefore queues the mark of its touch again on each frame, through the rise,
 * the hold and the fall. VertexDrawer drains its own queue the same way, after drawing the mesh in
 * its base material.
 */
#include "toys/satisfying/squeeze/decals.h"

namespace dawdle::squeeze {

void DecalDrawer::DrawDecal(Vec3 point, const Mat4& normalMatrix, float power) {
  Material material{.lit = false, .blend = Blend::Alpha, .shader = decalShader};
  material.Set("_MainTex", decalTexture);
  material.Set("_DecalSize", size);
  decalsData.push_back({point, normalMatrix, std::move(material), power});
}

void DecalDrawer::OnUpdate() {
  for (DecalDrawData& decal : std::exchange(decalsData, {})) {
    decal.material.Set("_MousePosition", Vec4(decal.position, 0));
    decal.material.Set("_DecalPower", decal.power);
    decal.material.Set("_NormalMatrix", decal.normalMatrix);
    Renderer::DrawMesh(mesh, position, Euler(rotation), std::move(decal.material), layer);
  }
}

Sequence DecalCoroutine::DecalCoroutineLoop(Component& owner, std::shared_ptr<DecalCoroutine> self) {
  Decal& decal = self->decal;
  auto draw = [&](float power) { self->decalDrawer->DrawDecal(decal.localPosition, decal.normalMatrix, power); };

  for (float timer = self->decalAppearTime; timer > 0 && !self->needToHide; timer -= Time::Delta()) {
    // The power is stored as well as drawn, because the fall below takes its length from it.
    draw(decal.power = self->Rising(timer));
    co_await NextFrame();
  }
  while (!self->needToHide) {
    draw(self->decalMaxAlpha);
    co_await NextFrame();
  }
  // A touch hidden at half of decalMaxAlpha gets half of decalDisappearTime.
  for (float timer = self->TimeToFall(decal.power); timer > 0; timer -= Time::Delta()) {
    draw(decal.power = self->Falling(timer));
    co_await NextFrame();
  }
  draw(0);
}

void VertexDrawer::OnUpdate() {
  Draw(initMaterial);
  for (VertexDrawData& marker : std::exchange(vertexData, {})) {
    marker.material.Set("_Position", Vec4(marker.position, 0));
    marker.material.Set("_Normal", Vec4(marker.normal, 0));
    Draw(marker.material);
  }
}

}  // namespace dawdle::squeeze
