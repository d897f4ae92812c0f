#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/scene/object.h"

namespace dawdle {

/// Somewhere to touch. It is looked up when the touch is made.
class Spot {
 public:
  /// Fractions of the screen from the top left.
  Spot(double x, double y);
  /// The centre of the object with that name or path, else of the label with that text.
  Spot(std::string name) : _where(std::move(name)) {}
  Spot(const char* name) : _where(std::string(name)) {}
  Spot(Ref<Object> object) : _where(object) {}
  /// Logical pixels from the bottom left.
  static Spot Pixels(Vec2 point);
  /// Where the main camera shows a point now.
  static Spot World(Vec3 point);

  /// In logical pixels; nothing if it is not on screen.
  std::optional<Vec2> Find() const;
  std::string Describe() const;

 private:
  std::variant<Vec2, std::string, Ref<Object>> _where;
};

/// Every shown object of that name, or the one at that path.
std::vector<Ref<Object>> ObjectsNamed(std::string_view name);

}  // namespace dawdle
