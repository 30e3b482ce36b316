/*
 * Reads animation clips from text, one instruction to a line. A "clip" line appends a motion, and
 * the lines after it change that last motion: they take over another clip, apply a gait or set the
 * curve of one control. Behind it all is the stance, a resting value for each control, which fills
 * in whatever a line leaves out. "from" and "mirror" replace all curves, so they belong directly
 * below the "clip" line.
 */
#include "art/footballer/motion/clip_file.h"

#include <charconv>
#include <optional>
#include <span>

#include "art/footballer/motion/gait.h"

namespace dunmarra::art {
namespace {

using Words = std::span<const std::string_view>;

// In the order of `Control`.
constexpr std::string_view kControlNames[] = {"hips", "pelvis", "chest", "head", "ball",
                                              "foot", "leg",    "arm",   "hand", "reach"};

// Drops empty parts, so several spaces in a row count as one. The parts are views into `text`,
// which has to outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) parts.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

// The whole word has to be a number: "1.5" is, but "1.5x" and an empty word are not.
std::optional<float> number(std::string_view word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

// Reflects the motion in the plane x = 0. Positions change the sign of x, while turns keep the one
// about x and reverse the other two. Limbs swap their whole curves without a change of sign,
// because the same values mean the same pose on either side.
void mirror(Motion& motion) {
  const auto flip = [&](Control control, Vec4 signs) {
    for (Curve::Key& key : motion.curves(control).keys) key.value *= signs;
  };
  for (const Control place : {Control::Hips, Control::Ball}) flip(place, {-1, 1, 1, 1});
  for (const Control turn : {Control::Pelvis, Control::Chest, Control::Head}) flip(turn, {1, -1, -1, 1});
  for (const Control sided : {Control::Foot, Control::Leg, Control::Arm, Control::Hand, Control::Reach}) {
    std::swap(motion.curves(sided, Side::Right), motion.curves(sided, Side::Left));
  }
}

class Reader {
 public:
  explicit Reader(std::vector<Motion>& motions) : motions_(motions) {}

  // Expects at least one word. The check for a second one lets the methods below use the first and
  // last of their words without looking.
  bool readLine(Words words) {
    if (words[0] == "clip") return beginClip(words.subspan(1));
    if (motions_.empty() || words.size() < 2) return false;
    if (words[0] == "from" || words[0] == "mirror") return buildOn(words[1], words[0] == "mirror");
    if (words[0] == "gait") return readGait(words.subspan(1));
    return readControl(words[0], words.subspan(1));
  }

 private:
  Motion& motion() { return motions_.back(); }

  bool beginClip(Words words) {
    const float seconds = words.size() < 2 ? 0 : number(words[1]).value_or(0);
    const auto has = [&](std::string_view flag) { return std::ranges::find(words, flag) != words.end(); };
    // Also stops a bare "clip" before its missing name is read.
    if (seconds <= 0) return false;
    motions_.push_back({std::string(words[0]), seconds, has("loop"), has("quick")});
    // The first clip of all sets the stance for the later ones by how it starts, and itself begins
    // from the default `Controls`.
    takeStance(motions_.size() > 1 ? motions_.front().controlsAt(0) : Controls());
    return true;
  }

  void takeStance(const Controls& stance) {
    stance_ = stance;
    for (size_t i = 0; i < stance.all.size(); ++i) motion().curves.all[i] = {.keys = {{0, stance.all[i]}}};
  }

  // "from" takes only the other clip's pose at time 0, as the new stance. "mirror" takes its
  // curves too, reflected. Length and flags remain those of the "clip" line.
  bool buildOn(std::string_view name, bool mirrored) {
    const auto other = std::ranges::find(motions_, name, &Motion::name);
    if (other == motions_.end()) return false;
    takeStance(other->controlsAt(0));
    if (mirrored) {
      motion().curves = other->curves;
      mirror(motion());
    }
    return true;
  }

  bool readGait(Words words) {
    const float pace = number(words.front()).value_or(0);
    const float cycle = number(words.back()).value_or(0);
    if (words.size() != 2 || pace <= 0 || cycle <= 0) return false;
    applyGait(motion(), pace, cycle);
    return true;
  }

  // "arm.R" sets the right arm only, and plain "arm" gives both the same values.
  bool readControl(std::string_view word, Words words) {
    const std::string_view name = word.substr(0, word.find('.'));
    const std::string_view suffix = word.substr(name.size());
    const auto* found = std::ranges::find(kControlNames, name);
    if (found == std::end(kControlNames) || !(suffix.empty() || suffix == ".R" || suffix == ".L")) return false;

    const auto control = static_cast<Control>(found - kControlNames);
    for (const Side side : kSides) {
      if (suffix == (side == Side::Right ? ".L" : ".R")) continue;
      // "foot.L follows 0.5" copies the right foot's curve as it is now, half a second later, so
      // the line for the right foot has to come first.
      const auto curve = words[0] == "follows" ? delayed(motion().curves(control, Side::Right), words.back())
                                               : readCurve(words, stance_(control, side));
      if (!curve) return false;
      motion().curves(control, side) = *curve;
    }
    return true;
  }

  static std::optional<Curve> delayed(Curve curve, std::string_view seconds) {
    const auto delay = number(seconds);
    if (!delay) return std::nullopt;
    curve.delay += *delay;
    return curve;
  }

  // Without a leading time the values belong to a key at 0: "hips 0 0.1" simply holds that pose. A
  // curve repeats with a looping clip, or at its own pace after "every" and a number of seconds.
  std::optional<Curve> readCurve(Words words, Vec4 stance) {
    Curve curve{.period = motion().loops ? motion().seconds : 0};
    if (words[0] == "every" && words.size() > 2) {
      curve.period = number(words[1]).value_or(0);
      words = words.subspan(2);
    }
    const bool timed = words[0].ends_with(':');
    if (!timed) curve.keys.push_back({0, stance});
    if (!readKeys(words, stance, curve.keys)) return std::nullopt;

    // The end of a period is its start again, so a key at 0.8 in a loop of 0.8 seconds is refused.
    if (curve.period > 0) return curve.keys.back().time < curve.period ? std::optional(curve) : std::nullopt;
    // A timed curve that does not repeat leaves the stance and returns to it: "0.3: 40" in a clip
    // of one second gets keys at 0, 0.3 and 1.
    if (timed && curve.keys.front().time > 0) curve.keys.insert(curve.keys.begin(), {0, stance});
    if (timed && curve.keys.back().time < motion().seconds) curve.keys.push_back({motion().seconds, stance});
    return curve;
  }

  // Each key starts as the stance, not as the key before it: "0.2: 5 10 0.6: 3" gives 5 and 10 at
  // 0.2, but at 0.6 a 3 followed by the stance's second value. Times have to rise, and a fifth
  // value is refused. `keys` may be empty only if the first word is a time.
  static bool readKeys(Words words, Vec4 stance, std::vector<Curve::Key>& keys) {
    int filled = 0;
    for (const std::string_view word : words) {
      const bool isTime = word.ends_with(':');
      const auto value = number(word.substr(0, word.size() - (isTime ? 1 : 0)));
      if (!value) return false;
      if (isTime) {
        if (!keys.empty() && *value <= keys.back().time) return false;
        keys.push_back({*value, stance});
        filled = 0;
      } else {
        if (filled == Vec4::length()) return false;
        keys.back().value[filled++] = *value;
      }
    }
    return true;
  }

  std::vector<Motion>& motions_;
  Controls stance_;
};

}  // namespace

// Ignores blank lines and whatever follows a '#'. Stops at the first line that fails, and the
// motions read so far, with the unfinished one, stay in `motions`.
bool readMotions(const std::string& text, std::vector<Motion>& motions) {
  Reader reader(motions);
  for (const std::string_view line : split(text, '\n')) {
    const auto words = split(line.substr(0, line.find('#')), ' ');
    if (!words.empty() && !reader.readLine(words)) {
      log::error("This line of a clip makes no sense: {}", line);
      return false;
    }
  }
  return true;
}

}  // namespace dunmarra::art
