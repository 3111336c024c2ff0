/*
 * Plays a running game by text commands. A line is cut into a command and its arguments, the
 * command's method acts on the game or looks something up, and the fields it returns are merged
 * into a reply with the frame number and the events recorded meanwhile. A refusal is an ordinary
 * reply with an "error" field, so the session goes on after a bad command.
 */
#include "tools/driver/Driver.h"

#include <fmt/core.h>

#include "Launch.h"
#include "cli/ParseNumber.h"
#include "engine/app/Runtime.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

constexpr std::string_view blanks = " \t";

// An empty object, not null, since answer merges it with update, which throws for anything but an
// object.
Json done() { return Json::object(); }
Json refuse(std::string reason) { return {{"error", std::move(reason)}}; }
Json refuseName(std::string_view kind, std::string_view name) {
  return refuse(fmt::format("there is no {} '{}'", kind, name));
}

/// Takes the first word, and the one blank after it, off the front of `text`.
std::string_view takeWord(std::string_view& text) {
  // With nothing but blanks left, the search finds no position, and the minimum then empties the
  // text instead of running past its end. Only one blank goes after the word, so "type  hi" leaves
  // " hi" with its own blank kept.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(blanks));
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  // takeWord skips blanks in front, so an empty word means the end of the text, not a gap between
  // two words.
  for (auto word = takeWord(text); !word.empty(); word = takeWord(text)) words.push_back(word);
  return words;
}

/// The last of `count` words as a number; nothing if there are more or fewer.
template <class Number>
std::optional<Number> lastNumber(const std::vector<std::string_view>& words, std::size_t count) {
  return words.size() == count ? parseNumber<Number>(words.back()) : std::nullopt;
}

}  // namespace

std::string Driver::answer(std::string_view line) {
  // Lines that end in CR LF keep the CR after being read up to the LF.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string_view command = takeWord(line);
  // takeWord has cut the command off, so line now holds only the arguments. Once the game has
  // ended nothing is run any more, but the reply still brings the frame and the events.
  const Json fields =
      director().ended() ? refuse("the game has ended") : run(command, {line, wordsOf(line)});

  // Built after the command has run, so the frame and the events include what it caused.
  Json reply{{"ok", !fields.contains("error")}, {"frame", harness_.frame()}};
  Json& events = reply["events"] = Json::array();
  for (const RecordedEvent& event : harness_.events()) events.push_back(toJson(event));
  // Each event is thus reported in one reply only.
  harness_.forgetEvents();
  reply.update(fields);
  // An indent of -1 keeps the reply on one line, and line breaks within strings are escaped. Bytes
  // that are not valid UTF-8 are replaced; by default dump would throw.
  return reply.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json Driver::run(std::string_view command, const Arguments& arguments) {
  if (command == "frames") return frames(arguments);
  if (command == "down") return touch(Touch::Phase::began, arguments);
  if (command == "move") return touch(Touch::Phase::moved, arguments);
  if (command == "up") return touch(Touch::Phase::ended, arguments);
  if (command == "type") return type(arguments);
  if (command == "host") return host(arguments);
  if (command == "get") return get(arguments);
  if (command == "set") return set(arguments);
  if (command == "mark") return mark(arguments);
  if (command == "shot") return shot(arguments);
  // Commands that take no arguments are looked up apart, so "tree now" is refused here while
  // "tree" is run.
  if (arguments.words.empty()) return runPlain(command);
  return refuse(fmt::format("there is no command '{}' that takes arguments", command));
}

Json Driver::runPlain(std::string_view command) {
  if (command == "tree") return tree();
  if (command == "back") {
    director().backKey();
  } else if (command == "background") {
    harness_.runtime().enterBackground();
  } else if (command == "foreground") {
    harness_.runtime().enterForeground();
  } else if (command == "dismiss") {
    harness_.dismissMessageBox();
  } else {
    return refuseName("command", command);
  }
  return done();
}

// Steps the game up to N times, stopping early if it ends. The reply tells the draw calls of the
// last frame drawn, or 0 if none was, as with "frames 0".
Json Driver::frames(const Arguments& arguments) {
  const auto count = lastNumber<int>(arguments.words, 1);
  if (!count || *count < 0) return refuse("expected: frames N");

  int drawCalls = 0;
  for (int i = 0; i < *count && !director().ended(); ++i) {
    harness_.step();
    // The game still steps in the background, but nothing is drawn there.
    if (!drawsFrames_ || harness_.runtime().inBackground()) continue;
    const std::optional<int> drawn = harness_.draw();
    // The step before this has already been taken, so a refusal here does not mean that the frame
    // number stood still.
    if (!drawn) return refuse("this machine cannot draw: try --no-draw");
    drawCalls = *drawn;
  }
  return {{"drawCalls", drawCalls}};
}

Json Driver::touch(Touch::Phase phase, const Arguments& arguments) {
  // Reading Y first also checks that there are exactly two words. Only then is it allowed to look
  // at the first one, as front is undefined for an empty list.
  const auto y = lastNumber<float>(arguments.words, 2);
  const auto x = y ? parseNumber<float>(arguments.words.front()) : std::nullopt;
  if (!x) return refuse("expected a point: X Y");
  harness_.touch(phase, {*x, *y});
  return done();
}

Json Driver::type(const Arguments& arguments) {
  return harness_.type(arguments.text) ? done() : refuse("no edit box is on screen");
}

// The words are views into the same line, so the range from the start of the first to the end of
// the last is one piece of text, inner blanks included.
Json Driver::shot(const Arguments& arguments) {
  if (arguments.words.empty()) return refuse("expected: shot FILE");
  // A name may have blanks within it, but those around it are no part of it.
  const std::string_view file(arguments.words.front().begin(), arguments.words.back().end());
  if (harness_.screenshot(file)) return done();
  return refuse(fmt::format("cannot write a picture to '{}'", file));
}

Json Driver::tree() const {
  Json nodes = Json::array();
  for (const Node* node : harness_.nodes()) nodes.push_back(toJson(*node));
  const Size window = windowSize();
  return {{"window", {static_cast<int>(window.width), static_cast<int>(window.height)}},
          {"nodes", std::move(nodes)}};
}

Json Driver::host(const Arguments& arguments) {
  if (arguments.words.empty()) return refuse("expected: host NAME [N]");
  const EntryPoint* entry = findEntryPoint(arguments.words.front());
  if (!entry) return refuseName("entry point", arguments.words.front());

  // A plain entry point takes no number and refuses one; the others need exactly one.
  if (entry->plain) {
    if (arguments.words.size() > 1) return refuse(fmt::format("expected: host {}", entry->name));
    entry->call();
  } else {
    const auto number = lastNumber<int>(arguments.words, 2);
    if (!number) return refuse(fmt::format("expected: host {} N", entry->name));
    entry->call(*number);
  }
  return done();
}

Json Driver::get(const Arguments& arguments) {
  if (arguments.words.size() != 1) return refuse("expected: get NAME");
  const int* variable = findNumber(arguments.words.front());
  if (!variable) return refuseName("number", arguments.words.front());
  return {{"value", *variable}};
}

Json Driver::set(const Arguments& arguments) {
  const auto value = lastNumber<int>(arguments.words, 2);
  // A value means that there are two words, so the name can be read below. Nothing is written
  // unless both the number and the name are good.
  if (!value) return refuse("expected: set NAME N");
  int* variable = findNumber(arguments.words.front());
  if (!variable) return refuseName("number", arguments.words.front());
  *variable = *value;
  return done();
}

Json Driver::mark(const Arguments& arguments) {
  if (arguments.words.size() != 1) return refuse("expected: mark NAME");
  const SavedNumber* saved = findSavedNumber(arguments.words.front());
  // A marker of 0 is treated like an unknown name, so mark never writes a 0.
  if (!saved || saved->marker == 0) {
    return refuseName("unlock key or gold-bat slot", arguments.words.front());
  }
  *saved->variable = saved->marker;
  return done();
}
