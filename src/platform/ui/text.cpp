/*
 * Counts, cuts and capitalises UTF-8 text, and breaks it into lines that fit a width. Text is
 * walked letter by letter with `firstLetters`, where a letter is a lead byte and the continuation
 * bytes after it, and `decode` makes a code point of it for the tables and ranges. `breakLines`
 * asks `nextBreak` for the next place to break and measures up to there until the line is full.
 */
#include "platform/ui/text.h"

namespace dunmarra::ui::text {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；？！ー～…）」』】》〉”’％ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;?!)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【《〈“‘(";

bool startsLetter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

char32_t decode(std::string_view letter) {
  const auto lead = static_cast<unsigned char>(letter.front());
  if (letter.size() == 1) return lead;
  // The mask takes the length bits off the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. So C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t code = lead & (0x7FU >> std::min<size_t>(letter.size(), 4));
  for (const char byte : letter.substr(1)) code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  return code;
}

char32_t capital(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
  if (within(U'a', U'z') || within(U'а', U'я') || (within(U'à', U'þ') && code != U'÷')) return code - 0x20;
  if (within(U'ѐ', U'џ')) return code - 0x50;
  if (code == U'ÿ') return U'Ÿ';
  // Has to come before the runs below: 0x131 lies in the first one and would become 0x130 there.
  if (code == U'ı') return U'I';
  // In these runs each capital comes just before its small letter.
  if (within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ')) return code & ~1U;
  // Here the capitals are odd: 0x13A becomes 0x139.
  if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return code % 2 == 0 ? code - 1 : code;
  return code;
}

bool isChineseOrJapanese(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool isHiragana(char32_t code) {
  return code >= U'ぁ' && code <= U'ゖ';
}

bool isKatakana(char32_t code) {
  return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}

/// A run of katakana is one word, and hiragana are mostly the ending of the word before them.
bool isWithinJapaneseWord(char32_t before, char32_t after) {
  constexpr std::u32string_view kEndsPhrase = U"、。！？ ";
  return (isKatakana(before) && isKatakana(after)) ||
         (isHiragana(after) && kEndsPhrase.find(before) == std::u32string_view::npos);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos || isWithinJapaneseWord(before, after)) return false;
  const bool endsHyphenated = before == U'-' && (after < U'0' || after > U'9');
  return before == U' ' || endsHyphenated || isChineseOrJapanese(before) || isChineseOrJapanese(after);
}

/// The first place after `from` at which the paragraph may be broken, or its end.
size_t nextBreak(std::string_view paragraph, size_t from) {
  char32_t before = 0;
  for (size_t at = from; at < paragraph.size();) {
    const std::string_view letter = firstLetters(paragraph.substr(at), 1);
    // Without `at > from` the search could return its own starting point, and `breakLines` would
    // not get on.
    if (at > from && mayBreakBetween(before, decode(letter))) return at;
    before = decode(letter);
    at += letter.size();
  }
  return paragraph.size();
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

int countLetters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, startsLetter));
}

std::string_view firstLetters(std::string_view text, int count) {
  for (size_t at = 0; at < text.size(); ++at) {
    // The first byte counts as a letter even if it is a continuation byte, so asking for one
    // letter of broken text still takes a byte and the callers' loops end.
    if ((at == 0 || startsLetter(text[at])) && count-- <= 0) return text.substr(0, at);
  }
  return text;
}

void dropLastLetter(std::string& text) {
  text.resize(firstLetters(text, countLetters(text) - 1).size());
}

std::string capitals(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view letter = firstLetters(text, 1);
    text.remove_prefix(letter.size());
    const char32_t code = capital(decode(letter));
    if (code == U'ß') {
      result += "SS";
    } else if (code == decode(letter)) {
      result += letter;
    } else if (code < 0x80) {
      result += static_cast<char>(code);
    } else {
      // `capital` changes only letters below 0x800, so two bytes are enough: 0xC9 becomes C3 89.
      result += {static_cast<char>(0xC0U | code >> 6U), static_cast<char>(0x80U | (code & 0x3FU))};
    }
  }
  return result;
}

std::vector<std::string> breakLines(std::string_view text, Font font, float size, float width) {
  std::vector<std::string> lines;
  breakLines(text, font, size, width, lines);
  return lines;
}

// `text` must not view a string in `lines`, because those are overwritten while it is still being
// read.
void breakLines(std::string_view text, Font font, float size, float width, std::vector<std::string>& lines) {
  size_t count = 0;
  const auto add = [&](std::string_view line) {
    if (count < lines.size()) {
      lines[count].assign(line);
    } else {
      lines.emplace_back(line);
    }
    ++count;
  };
  // The `<=` gives an empty text one empty line, and a text that ends in a line feed an empty last
  // line.
  for (size_t start = 0; start <= text.size();) {
    std::string_view rest = text.substr(start, text.find('\n', start) - start);
    start += rest.size() + 1;
    do {
      // The first piece is taken unmeasured, so a word wider than `width` still moves the loop on.
      size_t end = nextBreak(rest, 0);
      while (end < rest.size()) {
        const size_t further = nextBreak(rest, end);
        if (fonts::textWidth(withoutTrailingBlanks(rest.substr(0, further)), font, size) > width) break;
        end = further;
      }
      add(end < rest.size() ? withoutTrailingBlanks(rest.substr(0, end)) : rest);
      rest.remove_prefix(end);
    } while (!rest.empty());
  }
  lines.resize(count);
}

}  // namespace dunmarra::ui::text
