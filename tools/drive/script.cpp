/*
 * Reads a script into a tree of Steps and then runs it on a Driver. The parse functions take a
 * line's words at once and return a closure that acts later, so wrong words are found before
 * anything runs. Player keeps the current line number in both phases, and RunScript puts it in
 * front of whatever error comes out.
 */
#include "drive/script.h"

#include <fmt/ranges.h>

#include <sstream>

#include "drive/driver.h"
#include "drive/script_line.h"
#include "platform/engine.h"
#include "platform/storage/store.h"

namespace dawdle {
namespace {

using Action = std::function<void(Driver&)>;

// Either an action, with times left at 0, or a repeat with a body. Parse and Run tell them apart
// by the empty action.
struct Step {
  int line = 0;
  Action action;  ///< Empty for a repeat.
  int times = 0;
  std::vector<Step> body;
};

// The arguments are evaluated even when the check holds, so they should be free of side effects.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
  if (!holds) throw DriveError(fmt::format(complaint, std::forward<Args>(args)...));
}

// The limit keeps the casts to int defined; a larger whole number such as 3000000000 is handled as
// a float.
bool IsInteger(double number) { return number == std::floor(number) && std::abs(number) <= INT32_MAX; }

/// A stored value as a script would write it.
std::string Stored(const std::string& key) {
  if (!Store::Has(key)) return "missing";
  // A value of the type asked for does not depend on the fallback.
  if (Store::GetInt(key, 0) == Store::GetInt(key, 1)) return std::to_string(Store::GetInt(key));
  // Six significant digits, the same format ParseExpectStore uses, so that a float such as 0.1
  // compares equal as text.
  if (Store::GetFloat(key, 0) == Store::GetFloat(key, 1)) return fmt::format("{:g}", Store::GetFloat(key));
  return '"' + Store::GetString(key) + '"';
}

// Writes the store without touching the driver, so a set before the first open does not launch the
// app.
Action ParseSet(ScriptLine& line) {
  const std::string key = line.Word("a key");
  // Quotes decide the type: "5" is stored as a string, 5 as an integer and 5.5 as a float.
  if (line.nextIsQuoted()) return [key, text = line.Word()](Driver&) { Store::SetString(key, text); };
  return [key, number = line.Number()](Driver&) {
    IsInteger(number) ? Store::SetInt(key, static_cast<int>(number)) : Store::SetFloat(key, static_cast<float>(number));
  };
}

Action ParseExpectStore(ScriptLine& line, const std::string& key) {
  std::string wanted;
  if (line.nextIsQuoted()) {
    // Keeps the quotes as Stored does, so the string "5" and the number 5 stay different.
    wanted = '"' + line.Word() + '"';
  } else {
    const double number = line.Number();
    wanted = IsInteger(number) ? std::to_string(static_cast<int>(number)) : fmt::format("{:g}", number);
  }
  // Key and wanted text are copied, because the closure runs long after this function has
  // returned.
  return [=](Driver&) { Require(Stored(key) == wanted, "\"{}\" is {}, not {}", key, Stored(key), wanted); };
}

Action ParseExpect(ScriptLine& line) {
  const std::string kind = line.Word("what to expect");
  // Sound and silence take no name, so they are settled before the next word is asked for. Heard
  // clears its peak, so a second check asks only about what came after the first.
  if (kind == "sound") return [](Driver& d) { Require(d.Heard(), "nothing was heard"); };
  if (kind == "silence") return [](Driver& d) { Require(!d.Heard(), "something was heard"); };
  const std::string name = line.Word("a name or text");
  if (kind == "store") return ParseExpectStore(line, name);
  if (kind == "scene")
    return [=](Driver& d) { Require(d.scene() == name, "the scene is \"{}\", not \"{}\"", d.scene(), name); };
  if (kind == "text") return [=](Driver& d) { Require(d.HasText(name), "no text \"{}\" among {}", name, d.Texts()); };
  if (kind == "no-text") return [=](Driver& d) { Require(!d.HasText(name), "the text \"{}\" is shown", name); };
  if (kind == "shown") return [=](Driver& d) { Require(d.IsShown(name), "\"{}\" is not shown", name); };
  if (kind == "hidden") return [=](Driver& d) { Require(!d.IsShown(name), "\"{}\" is shown", name); };
  throw DriveError(fmt::format("cannot expect \"{}\"", kind));
}

// A lambda's captures are made in the order written, which is the order of the words.
Action ParseAction(const std::string& verb, ScriptLine& l) {
  if (verb == "open") return [scene = l.Word("a scene")](Driver& d) { d.Open(scene); };
  if (verb == "set") return ParseSet(l);
  if (verb == "wait") return [time = l.Duration()](Driver& d) { d.Wait(time); };
  if (verb == "tap") return [spot = l.Place()](Driver& d) { d.Tap(spot); };
  if (verb == "drag")
    return [from = l.Place(), to = l.Place(), time = l.Duration(0.4f)](Driver& d) { d.Drag(from, to, time); };
  if (verb == "down") return [finger = l.Integer(), spot = l.Place()](Driver& d) { d.Down(finger, spot); };
  if (verb == "move")
    return [finger = l.Integer(), to = l.Place(), time = l.Duration(0)](Driver& d) { d.Move(finger, to, time); };
  if (verb == "up") return [finger = l.Integer()](Driver& d) { d.Up(finger); };
  if (verb == "key") return [key = l.KeyName(), time = l.Duration(0)](Driver& d) { d.Press(key, time); };
  if (verb == "type") return [text = l.Word("a text")](Driver& d) { d.Type(text); };
  if (verb == "mic") return [loudness = l.Number()](Driver& d) { d.Mic(static_cast<float>(loudness)); };
  // A member function taking no arguments fits Action directly, with the driver as its object.
  if (verb == "shake") return &Driver::Shake;
  if (verb == "background" || verb == "foreground")
    return [on = verb == "foreground"](Driver& d) { d.SetForeground(on); };
  if (verb == "restart") return &Driver::Restart;
  if (verb == "shot") return [path = l.Word("a file")](Driver& d) { d.Shot(path); };
  if (verb == "state") return [](Driver& d) { fmt::print("{}\n", d.State()); };
  if (verb == "expect") return ParseExpect(l);
  // The last verb: anything else throws here, so the lines below can take "network" for granted.
  Require(verb == "network", "there is no step \"{}\"", verb);
  const std::string state = l.Word("on or off");
  Require(state == "on" || state == "off", "the network is on or off, not \"{}\"", state);
  return [on = state == "on"](Driver& d) { d.SetNetwork(on); };
}

class Player {
 public:
  Player(Driver& driver, std::string_view script) : _driver(driver), _text{std::string(script)} {}

  /// The whole script is read first, so a bad line is reported before any time is spent.
  void Play() {
    // Zero means outside any repeat, which is free for this as lines are counted from 1.
    Run(Parse(0));
    // Reached only when every step has succeeded, so a script that fails saves no recording.
    if (_recording.empty()) return;
    Require(Audio::SaveRecording(_recording), "cannot write {}", _recording);
  }
  int line() const { return _line; }

 private:
  // Calls itself for the body of a repeat. Text and line counter are shared, so the inner call
  // reads on from the line after "repeat" and the outer one from the line after "end".
  std::vector<Step> Parse(int repeatLine) {
    std::vector<Step> steps;
    for (std::string text; std::getline(_text, text);) {
      // Counted before the line is looked at, so lines without words count too.
      Step step{.line = ++_line};
      ScriptLine words(text);
      if (words.done()) continue;
      const std::string verb = words.Word();
      if (verb == "end") {
        words.Finish();
        Require(repeatLine > 0, "there is no repeat to end");
        return steps;
      }
      if (verb == "repeat") {
        step.times = words.Integer();
        // Zero is allowed: the body is still read and checked, but never run.
        Require(step.times >= 0, "cannot repeat {} times", step.times);
      } else if (verb == "record") {
        // Holds this Player, which outlives the steps, as they are run and dropped within Play.
        // The path is noted when the step runs, not when it is read.
        step.action = [this, path = words.Word("a file")](Driver&) { _recording = path, Audio::StartRecording(); };
      } else {
        step.action = ParseAction(verb, words);
      }
      // Comes before the body is read, while _line is still this step's.
      words.Finish();
      if (!step.action) step.body = Parse(step.line);
      steps.push_back(std::move(step));
    }
    // The text ended inside a repeat. The error should name the line where it began, not the last
    // line of the script.
    if (repeatLine > 0) _line = repeatLine;
    Require(repeatLine == 0, "this repeat has no end");
    return steps;
  }

  void Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      // Set again for each step, since parsing left it at the end and the body of a repeat moves
      // it.
      _line = step.line;
      if (step.action) step.action(_driver);
      // A step with an action has times 0 and skips this.
      for (int round = 0; round < step.times; ++round) Run(step.body);
    }
  }

  Driver& _driver;
  std::istringstream _text;
  std::string _recording;
  int _line = 0;
};

}  // namespace

void RunScript(Driver& driver, std::string_view script, std::string_view source) {
  // Made outside the try, so that the handler can still ask it for the line.
  Player player(driver, script);
  try {
    player.Play();
  } catch (const std::exception& failure) {
    throw DriveError(fmt::format("{}:{}: {}", source, player.line(), failure.what()));
  }
}

}  // namespace dawdle
