#pragma once

#include "toys/satisfying/squeeze/squeezer_opt.h"

namespace dawdle::squeeze {

/// Dresses a squeezer's mesh: shades its dents softly, pulls a face, and lays the decals on it.
/// Add it after the squeezer and before the decal drawer.
class Skin : public Component {
 public:
  Ref<SqueezerOpt> squeezer;
  TexturePtr calmFace, squeezedFace;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void ShadeDents(Mesh& mesh);
  void FitDecals(const Mesh& mesh);

  MeshPtr _rest;
  std::vector<Vec3> _flatNormals;  ///< What the resting triangles give, unlike the sculpt's own smooth ones.
  std::vector<Vec3> _tilt, _blurred;
  uint64_t _shadedVersion = 0;
  std::shared_ptr<Mesh> _patch = std::make_shared<Mesh>();
};

}  // namespace dawdle::squeeze
