#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/spot.h"
#include "platform/input/input.h"

namespace dawdle {

/// The words of one line of a play, taken one at a time. Each throws `DriveError` if the next word is not of its kind.
class ScriptLine {
 public:
  explicit ScriptLine(std::string_view line);

  bool done() const { return _next == _words.size(); }
  bool nextIsQuoted() const { return !done() && _words[_next].quoted; }
  std::string Word(std::string_view what = "a word");
  double Number();
  int Integer();
  /// Not negative; `fallback` if the line has ended.
  float Duration(std::optional<float> fallback = {});
  Spot Place();
  Key KeyName();
  /// Throws if words are left over.
  void Finish() const;

 private:
  struct Token {
    std::string text;
    bool quoted = false;
  };

  std::vector<Token> _words;
  size_t _next = 0;
};

}  // namespace dawdle
