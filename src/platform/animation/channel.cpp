/*
 * Makes channels for an object's position, rotation and scale, each a pair of functions that read
 * and write the property as a `Vec4`. `Mix` blends two such values, and `Alpha` narrows a colour
 * channel to its last number.
 */
#include "platform/animation/channel.h"

#include "platform/animation/curve.h"

namespace dawdle {
namespace {

/// An index for the name of a vector channel: 0, 1 or 2 for a single axis, else 3.
int AxisIndex(glm::bvec3 axes) { return axes.x + axes.y + axes.z == 1 ? axes.y + 2 * axes.z : 3; }

}  // namespace

Channel Channel::Position(Ref<Object> object, Space space, glm::bvec3 axes) {
  constexpr std::string_view kNames[] = {"x", "y", "z", "position"};
  auto read = [=] { return space == Space::World ? object->position() : object->localPosition(); };
  auto write = [=](Vec4 value) {
    // Reads the current position and replaces only the chosen axes, so one channel can move x
    // while another moves y. Axes (0, 1, 0) give the name "y", and two or three axes give
    // "position".
    const Vec3 position = glm::mix(read(), Vec3(value), axes);
    space == Space::World ? object->SetPosition(position) : object->SetLocalPosition(position);
  };
  return {object, [=] { return Pack(read()); }, write, kNames[AxisIndex(axes)]};
}

Channel Channel::Rotation(Ref<Object> object, Space space) {
  auto read = [=] { return Pack(space == Space::World ? object->rotation() : object->localRotation()); };
  auto write = [=](Vec4 value) {
    space == Space::World ? object->SetRotation(Unpack<Quat>(value)) : object->SetLocalRotation(Unpack<Quat>(value));
  };
  return {object, read, write, "rotation", true};
}

Channel Channel::Scale(Ref<Object> object, glm::bvec3 axes) {
  constexpr std::string_view kNames[] = {"scale x", "scale y", "scale z", "scale"};
  return {object, [=] { return Pack(object->localScale()); },
          [=](Vec4 value) { object->SetLocalScale(glm::mix(object->localScale(), Vec3(value), axes)); },
          kNames[AxisIndex(axes)]};
}

// Copies both functions into the new channel, because the colour channel it is called on may be a
// temporary. Each write reads the colour again and so keeps changes made to it meanwhile.
Channel Channel::Alpha() const {
  return {subject, [get = get] { return Vec4(get().w); },
          [get = get, set = set](Vec4 value) { set(Vec4(Vec3(get()), value.x)); }, "alpha"};
}

Vec4 Channel::Mix(Vec4 a, Vec4 b, float t) const {
  // Slerp turns at an even speed, which mixing the four numbers one by one would not. Other values
  // run past the ends: from 2 to 4, a `t` of 1.5 gives 5.
  return isRotation ? Pack(glm::slerp(Unpack<Quat>(a), Unpack<Quat>(b), t)) : Interpolate(a, b, t);
}

}  // namespace dawdle
