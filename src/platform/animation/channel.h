#pragma once

#include <functional>
#include <string_view>

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace dawdle {

/// The object or component that something animates and ends with. Any handle, or `this`, converts to it.
struct Subject {
  Subject() = default;
  Subject(Ref<Object> target) : target(target), object(target) {}
  template <std::derived_from<Component> T>
  Subject(Ref<T> component) : target(component), object(component ? component->object() : nullptr) {}
  Subject(Component* component) : Subject(Ref<Component>(component)) {}

  Ref<Referable> target;
  Ref<Object> object;  ///< The target itself, or the object it is on.
};

/// One property that tweens and animations can read and write, as up to four numbers.
struct Channel {
  enum class Space { World, Local };

  Subject subject;
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  std::string_view name;    ///< Two channels of one object with one name write the same thing. May be empty.
  bool isRotation = false;  ///< Its numbers are a quaternion, and amounts given to it are Euler angles.

  /// `axes` has 1 for each coordinate that is written.
  static Channel Position(Ref<Object> object, Space space, glm::bvec3 axes = glm::bvec3(true));
  static Channel Rotation(Ref<Object> object, Space space);
  static Channel Scale(Ref<Object> object, glm::bvec3 axes = glm::bvec3(true));
  static Channel BlendWeight(Ref<Object> object, int shape);
  /// A number, vector or colour field of a component.
  template <class T, class Base, class Value>
  static Channel Field(Ref<T> component, Value Base::*field) {
    return {component, [=] { return Pack((*component).*field); },
            [=](Vec4 value) { (*component).*field = Unpack<Value>(value); }};
  }

  /// The component's `color`, else its `material.color`.
  template <std::derived_from<Component> T>
  static Channel ColorOf(Ref<T> component) {
    auto color = [component]() -> Color& {
      if constexpr (requires { component->color; }) {
        return component->color;
      } else {
        return component->material.color;
      }
    };
    return {component, [=] { return Pack(color()); }, [=](Vec4 value) { color() = Unpack<Color>(value); }, "color"};
  }
  /// That of the object's sprite, mesh, image or text. Throws if it has none.
  static Channel ColorOf(Ref<Object> object);
  /// The component's `alpha`, else that of its colour.
  template <std::derived_from<Component> T>
  static Channel AlphaOf(Ref<T> component) {
    if constexpr (requires { component->alpha; }) {
      return {component, [=] { return Vec4(component->alpha); },
              [=](Vec4 value) { component->alpha = Clamp01(value.x); }, "alpha"};
    } else {
      return ColorOf(component).Alpha();
    }
  }
  /// That of the object's canvas group, else of its colour.
  static Channel AlphaOf(Ref<Object> object);

  /// The numbers to `set` for an amount as a scene writes it.
  Vec4 Encode(Vec4 amount) const { return isRotation ? Pack(Euler(Vec3(amount))) : amount; }
  /// Goes on beyond either end; rotations take the shortest way.
  Vec4 Mix(Vec4 a, Vec4 b, float t) const;

  static Vec4 Pack(float value) { return Vec4(value); }
  static Vec4 Pack(Vec2 value) { return Vec4(value, 0, 0); }
  static Vec4 Pack(Vec3 value) { return Vec4(value, 0); }
  static Vec4 Pack(Quat value) { return {value.x, value.y, value.z, value.w}; }
  static Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
  template <class T>
  static T Unpack(Vec4 v) {
    if constexpr (std::same_as<T, Color>) {
      return {Clamp01(v.x), Clamp01(v.y), Clamp01(v.z), Clamp01(v.w)};
    } else if constexpr (std::same_as<T, Quat>) {
      return glm::normalize(Quat(v.w, v.x, v.y, v.z));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<T>(v.x);
    } else {
      return T(v);
    }
  }

 private:
  /// The fourth number of this colour channel.
  Channel Alpha() const;
};

}  // namespace dawdle
