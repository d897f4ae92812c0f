// Where an object is. World transforms are worked out when asked for and kept until something above moves.
#include "platform/scene/object.h"

namespace dawdle {

// Keeps the rule that below a marked object all are marked. `Recompute` upholds it by refreshing
// the parent before it clears its own mark.
void Object::MarkMoved() {
  // Whatever is below a moved object is marked already.
  if (_moved) return;
  _moved = true;
  for (Object* child : _children) child->MarkMoved();
}

void Object::Recompute() const {
  const glm::mat3 turn = glm::mat3_cast(_localRotation);
  const Mat4 local(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0), Vec4(turn[2] * _localScale.z, 0),
                   Vec4(_localPosition, 1));
  // The parent's `matrix()` must come first: it brings up to date the `_parent->_rotation` read
  // next.
  _matrix = _parent ? _parent->matrix() * local : local;
  _rotation = _parent ? _parent->_rotation * _localRotation : _localRotation;
  _moved = false;
  ++_transformVersion;
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return;
  // Kept at unit length, so that the conjugate can serve as the inverse in `ToLocal`.
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Vec3 Object::worldScale() const {
  if (!_parent) return _localScale;
  // `rotation()` also refreshes `_matrix`. Measuring each column along its turned axis keeps the
  // sign: unrotated, a parent scale of 2 and a child scale of -3 give -6.
  const glm::mat3 turn = glm::mat3_cast(rotation());
  return {glm::dot(turn[0], Vec3(_matrix[0])), glm::dot(turn[1], Vec3(_matrix[1])),
          glm::dot(turn[2], Vec3(_matrix[2]))};
}

// Undoes each level from the root down: position, then rotation, then scale. For a root at x = 1
// with scale 2, the world point x = 5 becomes (5 - 1) / 2 = 2.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  Vec3 local =
      glm::conjugate(_localRotation) * ((_parent ? _parent->ToLocal(worldPoint) : worldPoint) - _localPosition);
  // An axis scaled to nothing has no inverse.
  for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
  return local;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  SetPosition(point + AngleAxis(degrees, axis) * (position() - point));
  RotateWorld(axis, degrees);
}

}  // namespace dawdle
