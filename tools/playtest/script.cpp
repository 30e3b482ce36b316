/*
 * Reads playtest commands as text and runs them on the game. A line is split into words, matched
 * by `parse` against the usage strings of the command tables, and run with the words left over.
 * The usage string thus serves as help text and as grammar at once. Problems are raised through
 * `fail`; `runScript` catches them and logs the line, while `runLine` lets them through to its
 * caller.
 */
#include "playtest/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>
#include <vector>

#include "platform/scene/scene.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/trace.h"
#include "playtest/view.h"

namespace dunmarra::playtest {
namespace {

using Words = std::vector<std::string>;

struct Call {
  const Command* command;
  Words arguments;
};

std::vector<const Command*> allCommands() {
  std::vector<const Command*> all;
  for (const auto table : {actionCommands(), checkCommands()}) {
    // The pointers outlive `table`, so the commands themselves must be stored elsewhere and stay
    // put.
    for (const Command& command : table) all.push_back(&command);
  }
  return all;
}

Words split(std::string_view line) {
  std::istringstream stream{std::string(line)};
  Words words;
  // A `#` starts a comment only where a word would begin; inside a word it is kept.
  while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
    const bool isQuoted = stream.peek() == '"';
    stream >> std::quoted(words.emplace_back());
    // A closed quote stops reading right behind its closing mark, so reaching the end means that
    // the mark never came. Unquoted last words also reach the end, hence the check on `isQuoted`.
    if (isQuoted && stream.eof()) fail("a quote is not closed");
  }
  return words;
}

bool isPartOfName(const std::string& usageWord) {
  return usageWord.front() >= 'a' && usageWord.front() <= 'z';
}

/// Nothing for a line with no command on it.
std::optional<Call> parse(std::string_view line) {
  const Words words = split(line);
  if (words.empty()) return std::nullopt;
  for (const Command* command : allCommands()) {
    const Words usage = split(command->usage);
    const auto nameEnd = std::ranges::find_if_not(usage, isPartOfName);
    // The leading lower-case words of the usage are the name. For "until scene NAME [SECONDS]",
    // the line "until scene Menu 5" matches two words and leaves "Menu" and "5" as arguments;
    // three or four words are accepted. The first command whose name fits wins, so a name that
    // begins another would hide it if listed earlier.
    const auto [inUsage, inLine] = std::mismatch(usage.begin(), nameEnd, words.begin(), words.end());
    if (inUsage != nameEnd) continue;

    const auto required = std::ranges::count_if(usage, [](const std::string& word) { return word.front() != '['; });
    if (std::ssize(words) < required || words.size() > usage.size()) fail("usage: {}", command->usage);
    return Call{command, {inLine, words.end()}};
  }
  fail("there is no such command; `playtest run --help` lists them");
}

void run(const Call& call) {
  call.command->run(call.arguments);
  step(0);
}

void startGame() {
  scene::load(0);
  step();
}

template <class Number>
Number parseNumber(const std::string& word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "1.5" fails as an integer and "3x" as either. `from_chars`
  // also reads "inf" and "nan", which the last test rejects.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    fail("\"{}\" is not a fitting number", word);
  }
  return value;
}

}  // namespace

float toNumber(const std::string& word) {
  return parseNumber<float>(word);
}

int toInteger(const std::string& word) {
  return parseNumber<int>(word);
}

void runLine(std::string_view line) {
  if (const auto call = parse(line)) run(*call);
}

bool runScript(std::istream& script) {
  bool started = false;
  std::string line;
  int number = 0;
  try {
    while (std::getline(script, line)) {
      ++number;
      const auto call = parse(line);
      if (!call) continue;
      // Set-up commands leave the game unstarted, and the first other command starts it. A script
      // without any such command gets its start after the loop.
      if (!call->command->isSetUp && !std::exchange(started, true)) startGame();
      trace::atLine(number);
      run(*call);
    }
    if (!started) startGame();
  } catch (const Failure& failure) {
    log::error("line {}: {}: {}", number, line, failure.what());
    log::error("on the screen: {}", describeScreen());
    return false;
  }
  return true;
}

std::string commandList() {
  std::string list;
  for (const Command* command : allCommands()) list += fmt::format("  {}\n", command->usage);
  return list;
}

}  // namespace dunmarra::playtest
