/*
 * Splits a line into words at construction, then hands them out in order through one cursor that
 * only moves forward. The typed readers go through Word, so a word is used up even when its
 * conversion then throws. Calling Finish after the last read rejects leftovers.
 */
#include "drive/script_line.h"

#include <charconv>

#include "drive/driver.h"

namespace dawdle {
namespace {

double ToNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The text must be used up whole, so "3x" fails. from_chars also accepts "inf" and "nan", hence
  // the finite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw DriveError(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) {
  size_t at = 0;
  // An unquoted # ends the line even in mid-word: ab#c gives just ab.
  while ((at = line.find_first_not_of(" \t\r", at)) != line.npos && line[at] != '#') {
    Token& word = _words.emplace_back();
    if (line[at] != '"') {
      const size_t end = line.find_first_of(" \t\r#", at);
      word.text = line.substr(at, end - at);
      at = end;
      continue;
    }
    word.quoted = true;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
      // A backslash keeps the next character as it is, so \" does not close the quotation; \n
      // becomes a newline.
      const bool escaped = line[at] == '\\' && at + 1 < line.size();
      at += escaped;
      word.text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    if (at++ == line.size()) throw DriveError("a quotation mark is not closed");
  }
}

std::string ScriptLine::Word(std::string_view what) {
  if (done()) throw DriveError(fmt::format("{} is missing", what));
  return _words[_next++].text;
}

double ScriptLine::Number() { return ToNumber(Word("a number")); }

int ScriptLine::Integer() {
  const double number = Number();
  // 1e3 passes as 1000, 2.5 fails. The range test must precede the cast, which is undefined for
  // values beyond int.
  if (number != std::floor(number) || std::abs(number) > INT32_MAX) throw DriveError("a whole number is needed");
  return static_cast<int>(number);
}

float ScriptLine::Duration(std::optional<float> fallback) {
  if (done() && fallback) return *fallback;
  const double seconds = Number();
  if (seconds < 0 || seconds > 1e6) throw DriveError(fmt::format("{} is not a time in seconds", seconds));
  return static_cast<float>(seconds);
}

Spot ScriptLine::Place() {
  if (nextIsQuoted()) return Word();
  const std::string word = Word("a place");
  const size_t comma = word.find(',');
  if (comma == word.npos) throw DriveError(fmt::format("{} is not a place: write X,Y or \"Name\"", word));
  // Only the first comma splits, so 0.5,0.2,1 fails on "0.2,1".
  return {ToNumber(word.substr(0, comma)), ToNumber(word.substr(comma + 1))};
}

Key ScriptLine::KeyName() {
  static const std::map<std::string, Key> kNamed = {
      {"back", Key::Back}, {"space", Key::Space}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
      {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down}};
  const std::string name = Word("a key");
  if (kNamed.contains(name)) return kNamed.at(name);
  // The mask keeps a negative char from reaching isalnum, where it would be undefined.
  if (name.size() != 1 || !std::isalnum(name[0] & 255)) throw DriveError(fmt::format("there is no key \"{}\"", name));
  return static_cast<Key>(std::tolower(name[0]));
}

void ScriptLine::Finish() const {
  if (!done()) throw DriveError(fmt::format("\"{}\" is one word too many", _words[_next].text));
}

}  // namespace dawdle
