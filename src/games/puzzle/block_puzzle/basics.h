// The modes, and small helpers that the whole game shares.
#pragma once

#include <charconv>

#include "shell/shell.h"

namespace dawdle::block_puzzle {

enum class GameMode { CLASSIC = 1, TIMED, BLAST, ADVANCE, CHALLENGE };
enum class GameOverReason { OUT_OF_MOVES, BOMB_COUNTER_ZERO, TIME_OVER };

inline constexpr std::array kModes{GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE,
                                   GameMode::CHALLENGE};

/// Ends every stored key that belongs to one mode.
inline std::string ModeName(GameMode mode) {
  return std::array{"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"}.at(static_cast<int>(mode) - 1);
}
constexpr bool HasTimer(GameMode mode) { return mode == GameMode::TIMED || mode == GameMode::CHALLENGE; }
constexpr bool HasBombs(GameMode mode) { return mode == GameMode::BLAST || mode == GameMode::CHALLENGE; }
constexpr bool HasPlusShapes(GameMode mode) { return mode == GameMode::ADVANCE || mode == GameMode::CHALLENGE; }

/// The game lies on a canvas, where positions are logical pixels. The screen is ten world units high.
inline constexpr float kWorldUnit = 192;
/// Scores, coins and counts stop here, well short of overflowing.
inline constexpr int kMostPoints = 999'999'999;

/// The sort orders of the canvases inside the game's own.
enum Layer { kWaitingShapes = 1, kEffects, kHintedShape, kDraggedShape, kNotices, kWindows };

/// Grid coordinates.
struct Index {
  int16_t x = 0, y = 0;

  constexpr Index(int x, int y) : x(static_cast<int16_t>(x)), y(static_cast<int16_t>(y)) {}
  static const Index zero;

  bool operator==(const Index&) const = default;
  Index operator+(Index other) const { return {x + other.x, y + other.y}; }
  Index operator-(Index other) const { return {x - other.x, y - other.y}; }
  size_t Hash() const { return std::hash<int16_t>()(x) + std::hash<int16_t>()(y); }
  std::string ToString() const { return fmt::format("Index = ({0}, {1})", x, y); }
};
inline constexpr Index Index::zero{0, 0};

/// Nothing unless the whole text is a decimal integer.
inline std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  return fault == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

struct Extentions {
  static int TryParseInt(std::string_view text, int defaultResult = 0) {
    return ParseInt(text).value_or(defaultResult);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Random::Shuffle(list);
  }
};

/// Keeps empty pieces.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

/// 1234 is "1,234", and 0 is no text at all.
inline std::string Grouped(int value) {
  if (value == 0) return {};
  std::string text = std::to_string(value);
  for (int at = static_cast<int>(text.size()) - 3; at > (value < 0); at -= 3) text.insert(at, ",");
  return text;
}

}  // namespace dawdle::block_puzzle
