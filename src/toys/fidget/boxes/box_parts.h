// The pieces that the fidget boxes are made of: the shell, faces to mount on, and the parts that sit in them.
#pragma once

#include "shell/shell.h"

namespace dawdle::boxes {

/// A frame on a face of a box, at `distance` along `outward` (a world axis), whose local +y points out of the face.
Ref<Object> FaceFrame(Ref<Object> box, std::string name, Vec3 outward, float distance);

/// A domed cap standing on y = 0 that fills a round well of `radius`.
MeshPtr DomeCap(float radius, float height);
/// A flat-topped key of that footprint, standing on y = 0.
MeshPtr KeyCap(Vec2 size, float height);
/// A thin slab with round corners, lying on y = 0: a face plate or a window.
MeshPtr Plate(Vec2 size, float thickness, float corner);
/// A rocker along x, standing on y = 0 with its pivot there, raised at both ends.
MeshPtr RockerCap(Vec2 size, float height);
/// A knurled dial about the y axis, centred.
MeshPtr KnurledDial(float radius, float thickness);
/// A rim and a floor, lying on y = 0, to sink a round part into.
MeshPtr RoundWell(float radius);
/// The same, for an oblong part.
MeshPtr OblongWell(Vec2 size);
/// A small marker dot, so that a turning part is seen to turn.
MeshPtr Dot(float radius);

/// `base` with a shader that multiplies its colour by the property "_Color", white until something sets it.
Material Tinted(Material base);

/// An object on `parent` that carries `mesh` and a box collider around it.
Ref<Object> Part(Parent parent, std::string name, MeshPtr mesh, Material material, Vec3 at = {}, Vec3 euler = {});

/// Plastic clicks of a few sizes, for the sources named "Cal", "Cal0" and so on.
AudioClip ClickOf(int variant, float pitch = 1);

using Effect = AudioClip (*)(int variant, float pitch);

/// A source on `object` whose four takes of `effect`, from take `first` on, are played at random by `kit::PlayTake`.
Ref<AudioSource> Varied(Ref<Object> object, Effect effect, int first = 0, float pitch = 1,
                        kit::SourceOptions options = {});
/// The same on a new object called `name`.
Ref<AudioSource> Varied(Parent parent, std::string name, Effect effect, int first = 0, float pitch = 1,
                        kit::SourceOptions options = {});

/// A hand that shows how to turn a box, until the first touch. It starts at `spot`, in fractions of the screen from
/// the top left, which should show bare shell.
void TurnHint(Scene& scene, Vec2 spot, Vec2 path = {320, 0});

}  // namespace dawdle::boxes
