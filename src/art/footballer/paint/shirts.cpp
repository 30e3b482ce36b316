/*
 * Turns rows of kit colours into the texture that a figure wears and the picture that the shop
 * shows. Each row becomes a palette, whose pattern and colours fill the panel drawings; files are
 * read and digits painted up front, while the painting given back does the rendering later. That
 * painting keeps copies of what it needs, so nothing in it points back to the row. For the figure,
 * the panels are rendered as jobs and gathered into one atlas together with the ten digits.
 */
#include <array>
#include <utility>
#include <vector>

#include "art/footballer/figure/atlas.h"
#include "art/footballer/kits.h"
#include "art/footballer/paint/drawing.h"
#include "art/footballer/paint/paint.h"
#include "platform/base/workers.h"
#include "platform/render/flat/font.h"

namespace dunmarra::art {
namespace {

// One kit, with its colours as 0xRRGGBB. The number's colour is the one that no drawing gets by
// name; it tints the digits.
struct Design {
  /// A drawing in `assets/figure/patterns/`, in the second colour and the trim.
  const char* pattern;
  uint32_t main;
  uint32_t second;
  uint32_t trim;
  uint32_t sleeves;
  uint32_t shorts;
  uint32_t socks;
  uint32_t number;
  /// Only for a pattern that still makes sense with the number's field cut out of it.
  bool patternOnBack = false;
};

// In the order of the teams, and in the colours of their crests.
constexpr Design kShirts[kShirtCount] = {
    {"chevron", 0xEDF0F4, 0x0C9460, 0xF2B632, 0xEDF0F4, 0x14466A, 0xEDF0F4, 0x0A6E48},
    {"bolt", 0x8430D8, 0x62F0DC, 0x62F0DC, 0x8430D8, 0x4A1690, 0x8430D8, 0xFFFFFF},
    {"fade", 0xFF8018, 0xD2400C, 0xFFF0CC, 0xFF8018, 0xF4F0E8, 0xFF8018, 0xFFFFFF, true},
    {"hoops", 0x08A49C, 0xEAF6FF, 0x075C70, 0x08A49C, 0x075C70, 0x08A49C, 0xFFFFFF, true},
    {"sash", 0x1A3CC0, 0xE9EFFF, 0xFFE08A, 0x1A3CC0, 0x141E70, 0x1A3CC0, 0xFFFFFF},
    {"pinstripes", 0xE0243A, 0x98102C, 0xFFC83D, 0xE0243A, 0x8C0B2A, 0xE0243A, 0xFFD75E, true},
    {"yoke", 0xFFD626, 0x14874A, 0x0C6B3A, 0xFFD626, 0x0C6B3A, 0xFFD626, 0x0C6B3A, true},
    {"diamonds", 0xFF6FBA, 0xA3126B, 0xFFF0F8, 0xFF6FBA, 0x7A0E52, 0xFF6FBA, 0xFFFFFF},
    {"stripes", 0x8AD4FF, 0x2A84E8, 0xFFFFFF, 0x8AD4FF, 0xF2F4F8, 0x8AD4FF, 0x0B2C66, true},
    {"halves", 0xC2F03A, 0x26344F, 0xF0F4F8, 0xC2F03A, 0x26344F, 0xC2F03A, 0x1A2438},
    {"quarters", 0x7C3414, 0xF0D2A0, 0xD9863F, 0x7C3414, 0xF0D2A0, 0x7C3414, 0xFFF3D6},
    {"band", 0x20242F, 0xFF7A3D, 0xFF7A3D, 0x20242F, 0x20242F, 0x20242F, 0xFF8B4A},
};

constexpr Design kKeeperShirts[kKeeperShirtCount] = {
    {"shards", 0xFF14B0, 0x4A0A3C, 0xE8FF3C, 0xFF14B0, 0x1C1622, 0xFF14B0, 0xFFFFFF},
    {"shards", 0x7E869C, 0x343A4C, 0xFF5A2A, 0x7E869C, 0x22262F, 0x7E869C, 0xFFFFFF},
    {"shards", 0xFFE414, 0xB86A00, 0x1C1622, 0xFFE414, 0x1C1622, 0xFFE414, 0x1C1622},
    {"shards", 0x14ECFF, 0x06607C, 0xFFFFFF, 0x14ECFF, 0x0C2230, 0x14ECFF, 0x0C2230},
    {"shards", 0x181A22, 0x4A5064, 0xE8FF3C, 0x181A22, 0x181A22, 0x181A22, 0xFFFFFF},
};

constexpr Design kNationalShirts[] = {
    {"stripes", 0xF2F4F8, 0x74B8F0, 0x14284B, 0xF2F4F8, 0x20242F, 0xF2F4F8, 0x14284B, true},
    {"hoops", 0xD82838, 0xF2F4F8, 0x16265C, 0x16265C, 0x16265C, 0xF2F4F8, 0x16265C, true},
    {"band", 0xF2F4F8, 0xD82838, 0xD82838, 0xF2F4F8, 0x16265C, 0xF2F4F8, 0xD82838},
    {"yoke", 0x1A34A0, 0xF2F4F8, 0xD82838, 0x1A34A0, 0xF2F4F8, 0xD82838, 0xFFFFFF, true},
    {"sash", 0xF2F4F8, 0x20242F, 0xF2B632, 0xF2F4F8, 0x20242F, 0xF2F4F8, 0x20242F},
    {"pinstripes", 0x1F6FE0, 0x1854B4, 0x14A05A, 0x1F6FE0, 0xF2F4F8, 0x1F6FE0, 0xFFFFFF, true},
    {"chevron", 0xD01C30, 0xFFC83D, 0xFFC83D, 0xD01C30, 0x16265C, 0x16265C, 0xFFC83D},
    {"fade", 0xFFD626, 0x14A05A, 0x14874A, 0xFFD626, 0x1F4FD0, 0xF2F4F8, 0x14874A, true},
};

constexpr Design kPlainShirt{"pinstripes", 0xF2F4F8, 0xD8DCE4, 0x8890A0, 0xF2F4F8, 0xF2F4F8, 0xF2F4F8, 0x505868, true};

Color colourOf(const Design& design) {
  // A quarter of the second colour stands for the share of the shirt that a pattern covers: red
  // values 237 and 12 of the first shirt give about 181.
  constexpr float kPatternShare = 0.25F;
  return mix(rgb(design.main), rgb(design.second), kPatternShare);
}

Palette paletteOf(const Design& design) {
  const std::string pattern = readDrawing(std::string("patterns/") + design.pattern);
  Palette palette;
  // The patterns must come before the colours, because they carry names such as the second
  // colour's, which later entries fill in.
  palette.set("pattern", pattern)
      .set("backPattern", design.patternOnBack ? pattern : "")
      .set("main", rgb(design.main))
      .set("second", rgb(design.second))
      .set("trim", rgb(design.trim))
      .set("sleeves", rgb(design.sleeves))
      .set("shorts", rgb(design.shorts))
      .set("socks", rgb(design.socks));
  return palette;
}

/// The shirt numbers' digits, in white, painted once for all the kits.
const std::array<Image, 10>& digitShapes() {
  // Made during the first call, which paintDesign makes on the game's thread; later calls give the
  // same images back.
  static const std::array<Image, 10> shapes = [] {
    constexpr float kFontPixels = 104;
    std::array<Image, 10> painted;
    for (size_t digit = 0; digit < painted.size(); ++digit) {
      // Just the alpha of these pixels is used later, when each kit puts its own colour in.
      painted[digit] = fonts::paint(std::to_string(digit), Font::Title, kFontPixels, kWhite);
    }
    return painted;
  }();
  return shapes;
}

// A drawing and its place in the atlas, whose size is also the size it is painted at. Jobs and
// panels are matched by their index in this list.
constexpr std::array<std::pair<const char*, Rect>, 7> kPanels{{{"shirt_front", atlas::kShirtFront},
                                                               {"shirt_back", atlas::kShirtBack},
                                                               {"sleeve", atlas::kSleeve},
                                                               {"collar", atlas::kCollar},
                                                               {"shorts", atlas::kShorts},
                                                               {"sock", atlas::kSock},
                                                               {"glove", atlas::kGlove}}};

Painting paintDesign(const Design& design) {
  const Palette palette = paletteOf(design);
  std::vector<Painting> panels;
  for (const auto& [drawing, panel] : kPanels) panels.push_back(palette.painting(drawing, panel));
  // The fonts are the game thread's, so the digits were painted there, and each kit colours its own copy.
  return [panels = std::move(panels), shapes = digitShapes(), main = design.main, number = design.number] {
    // A new kit holds up the first picture that shows it, so its panels are painted side by side, and its numbers
    // are coloured meanwhile.
    std::vector<workers::Job<Image>> painted;
    // With the room set aside first, the growing list never has to move a job that was already
    // added.
    painted.reserve(panels.size());
    for (const Painting& panel : panels) painted.emplace_back(panel);
    // The captured shapes stay white, so the painting can run again; the colour goes into a copy.
    std::array<Image, 10> digits = shapes;
    const Color colour = rgb(number);
    for (Image& ink : digits) {
      for (int y = 0; y < ink.height; ++y) {
        // Keeping the alpha keeps the digits' smooth edges.
        for (int x = 0; x < ink.width; ++x) ink.setPixel(x, y, colour.withAlpha(ink.pixel(x, y).a));
      }
    }

    // The main colour shows wherever no panel covers the atlas or a panel is see-through.
    Image image(atlas::kSize, atlas::kSize, rgb(main));
    for (size_t i = 0; i < kPanels.size(); ++i) {
      const Rect& panel = kPanels[i].second;
      image.draw(painted[i].result(), static_cast<int>(panel.x), static_cast<int>(panel.y));
    }
    for (size_t digit = 0; digit < digits.size(); ++digit) {
      const Image& ink = digits[digit];
      const Vec2 middle = atlas::digitCell(static_cast<int>(digit)).center();
      // Halves are whole pixels: a digit 61 wide about x 100 starts at 100 - 30 = 70.
      image.draw(ink, static_cast<int>(middle.x) - ink.width / 2, static_cast<int>(middle.y) - ink.height / 2);
    }
    return image;
  };
}

Painting paintPicture(const Design& design) {
  // The front panel is painted by itself, which trims its pattern, and the sleeves and collar are laid over it.
  static constexpr Rect kBody{62, 36, 132, 190};
  // Static, so that the painting can use both rectangles after this function has returned, without
  // capturing them.
  static constexpr Rect kWhole{0, 0, kShopPictureSize, kShopPictureSize};
  const Palette palette = paletteOf(design);
  return [body = palette.painting("shirt_front", kBody), over = palette.painting("shirt_picture", kWhole)] {
    Image image(kShopPictureSize, kShopPictureSize);
    // The body is centred: 62 pixels remain on the left, and 256 - 62 - 132 = 62 on the right.
    paintInto(image, body, kBody);
    paintInto(image, over, kWhole);
    return image;
  };
}

}  // namespace

Color shirtColour(int number) {
  // Number 1 is row 0, so the number must lie between 1 and kShirtCount.
  return colourOf(kShirts[number - 1]);
}

Color keeperShirtColour(int number) {
  return colourOf(kKeeperShirts[number - 1]);
}

Painting paintShirt(int number) {
  return paintDesign(kShirts[number - 1]);
}

Painting paintKeeperShirt(int number) {
  return paintDesign(kKeeperShirts[number - 1]);
}

Painting paintNationalShirt(int number) {
  // The table has eight rows, so numbers run from 1 to 8.
  return paintDesign(kNationalShirts[number - 1]);
}

Painting paintPlainShirt() {
  // Goes the same way as a coloured kit, digits included, so it fits the same atlas.
  return paintDesign(kPlainShirt);
}

Painting paintShirtPicture(int number) {
  return paintPicture(kShirts[number - 1]);
}

Painting paintKeeperShirtPicture(int number) {
  return paintPicture(kKeeperShirts[number - 1]);
}

}  // namespace dunmarra::art
