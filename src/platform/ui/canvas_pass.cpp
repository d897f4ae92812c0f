// Hands the canvases to the renderer.
#include "platform/render/hasher.h"
#include "platform/render/screen_pass.h"
#include "platform/scene/frame.h"
#include "platform/ui/painter.h"
#include "platform/ui/queries.h"
#include "platform/ui/tree.h"

namespace dawdle {
namespace {

// Read when the lists are rebuilt, so a change shows from the next Prepare on.
PerRun<bool> canvasesHidden;

class CanvasPass final : public ScreenPass {
 public:
  // Records both lists afresh, and the two draw methods replay them, so it has to run before they
  // do. The result is a hash of both lists, by which a caller can tell whether the picture
  // changed.
  uint64_t Prepare(int width, int height) override {
    Clear();
    for (const Ref<Canvas>& canvas : tree::CanvasesInOrder()) {
      // Hiding spares the canvases behind the scene.
      if (canvasesHidden && !canvas->behindScene) continue;
      Painter painter(canvas->behindScene ? _behind : _front, Vec2(width, height));
      tree::Walk(*canvas, tree::Purpose::Sight, [&](const tree::Node& node) {
        painter.MoveTo(node.toScreen, node.clip, node.alpha);
        for (Graphic* graphic : node.drawn()) Guarded(graphic, [&] { graphic->Paint(painter, node.area); });
      });
    }
    Hasher hasher;
    hasher.Add(_behind.Fingerprint(), _front.Fingerprint());
    return hasher.value();
  }

  int DrawBehind(int width, int height) override { return _behind.Draw(width, height); }
  int Draw(int width, int height) override { return _front.Draw(width, height); }

  void Clear() {
    _behind.Clear();
    _front.Clear();
  }

 private:
  // Two lists, because the 3D scene is drawn between them.
  DrawList _behind, _front;
} pass;

const Hook kInstall(Phase::Startup, [] { ScreenPass::Install(&pass); });
// Without this the lists would hold on to the old scene's content until the next Prepare.
const Hook kLetGoOfTextures(Phase::SceneLeft, [] { pass.Clear(); });

}  // namespace

void Ui::SetHidden(bool hidden) { canvasesHidden = hidden; }

}  // namespace dawdle
