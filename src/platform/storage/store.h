#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dawdle {

/// The persistent key-value store. Reads come from memory and are cheap enough for every frame. A write is committed
/// before it returns, so there is nothing to save or flush. A key holds one type at a time; reading a missing key, or
/// one of another type, gives the fallback. Main thread only.
class Store {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  /// Also gives the fallback when the value is outside `lowest`..`highest`, both included. Use it for every stored
  /// index, level and balance.
  static int GetInt(std::string_view key, int fallback, int lowest, int highest);
  /// A value that is not finite gives the fallback.
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Set(std::string_view key, int value) { SetInt(key, value); }
  static void Set(std::string_view key, float value) { SetFloat(key, value); }
  static void Set(std::string_view key, std::string_view value) { SetString(key, value); }

  static bool Has(std::string_view key);
  /// Every key that holds a value, in order.
  static std::vector<std::string> Keys();
  static void Delete(std::string_view key);
  static void DeleteAll();
};

}  // namespace dawdle
