/*
 * Builds the frames that hold a screen's content: pages and dialogs on layers of their own, and
 * the panels, wells and cards inside them. A page or dialog adds its layer to a new child of the
 * root, then what lies behind, then title, body and a row for buttons, and returns references for
 * the caller to fill. Order of creation matters throughout, since it sets both what covers what
 * and what stands where in a row or column. Panels and wells share their defaults through
 * asColumn, and the entrances are scale tweens put on the widget's object.
 */
#include "art/theme/frames.h"

#include "art/theme/buttons.h"
#include "platform/scene/tween.h"

namespace dunmarra::theme {
namespace {

constexpr float kDialogTitleHeight = 76;

/// Keeps its distance from the body only once it holds something, so that an empty one takes no room.
class Footer : public ui::Widget {
 public:
  Footer() : ui::Widget({.width = kFill, .flow = ui::Flow::Row, .gap = kSpaceM, .justify = Align::End}) {}

 protected:
  // Looks at the children on each call and not at construction, because page() returns the footer
  // empty and its buttons are added afterwards.
  void prepare() override { layout.padding.top = object().children().empty() ? 0 : kSpaceM; }
};

void shadeEdge(ui::Widget& layer, Anchor edge, float height) {
  const Color dark = kNight.withAlpha(0.7F);
  // The same colour at zero alpha, so that the gradient changes only in opacity and not in hue.
  const Color clear = kNight.withAlpha(0);
  const bool top = edge == Anchor::Top;
  // `fill` is the upper end of the gradient. The dark end goes to the outer edge: above for
  // Anchor::Top, below for any other anchor.
  box(layer, {.fill = top ? dark : clear, .fillEnd = top ? clear : dark},
      {.width = kFill, .height = height, .anchor = edge});
}

/// A faint halfway line and centre circle, where the stadium itself is hidden.
void addCentreCircle(ui::Widget& layer) {
  constexpr float kDiameter = 620;
  constexpr float kLineWidth = 6;
  const Color chalk = kWhite.withAlpha(0.05F);
  box(layer, {.fill = chalk}, {.width = kLineWidth, .height = kFill});
  // A radius of half the side, 310 of 620, turns the square into a circle. It has no fill, so only
  // the border shows.
  box(layer, {.radius = kDiameter / 2, .border = chalk, .borderWidth = kLineWidth},
      {.width = kDiameter, .height = kDiameter});
}

void addBackdrop(ui::Widget& layer, Backdrop backdrop) {
  if (backdrop == Backdrop::Shaded) {
    box(layer, {.fill = rgb(0x10295A, 0.4F), .fillEnd = kNavy.withAlpha(0.4F)}, kOverParent);
  } else if (backdrop == Backdrop::Covered) {
    box(layer, {.fill = rgb(0x163C85), .fillEnd = kNavy}, kOverParent);
    addCentreCircle(layer);
  }
  // Added after the fill, so that the edges are darker than the rest. Backdrop::Clear matches
  // neither branch above and gets these two alone.
  shadeEdge(layer, Anchor::Top, 170);
  shadeEdge(layer, Anchor::Bottom, 150);
}

// Takes a zero or Anchored as "not set" and fills in the default, so a caller can't ask for a gap
// of 0 through it. Padding is judged by its left and top: if both are 0, the whole of it is
// replaced, right and bottom included. The card's gap of kSpaceS, for one, is kept, while its
// padding becomes the default.
ui::Layout asColumn(ui::Layout layout, float padding) {
  if (layout.flow == ui::Flow::Anchored) layout.flow = ui::Flow::Column;
  if (layout.gap == 0) layout.gap = kSpaceM;
  if (layout.padding.left == 0 && layout.padding.top == 0) layout.padding = padding;
  return layout;
}

/// A slanted lime stroke, the mark that stands before every heading.
void addTitleMark(ui::Widget& row, float height) {
  ui::add<ui::Sprite>(row, "title_mark", ui::Layout{.width = height * 0.75F, .height = height}, kLime);
}

void bounceIn(ui::Widget& widget) {
  widget.object().add<tween::ScaleTween>(
      Vec3{0}, Vec3{1}, tween::Options{.seconds = 0.6F, .ease = tween::Ease::OutBounce, .ignoreTimeScale = true});
}

}  // namespace

Page page(Object& root, const PageOptions& options) {
  auto& layer = root.addChild("Page").add<ui::Layer>(options.layer);
  addBackdrop(layer, options.backdrop);
  auto& frame = ui::column(layer, {.width = kFill, .height = kFill, .padding = {kSpaceL, kSpaceM, kSpaceL, kSpaceL}});

  auto& top =
      ui::row(frame, {.width = kFill, .height = kTouchSize, .gap = kSpaceM, .padding = {0, 0, kHeaderWidth, 0}});
  Object* back = nullptr;
  // The back button and the title mark share one place, and the button wins. With neither a
  // handler nor a title the row starts empty, and `back` stays null.
  if (options.back) {
    back = &iconButton(top, "back", options.back, {.key = input::Key::Escape}).object;
  } else if (!options.title.empty()) {
    addTitleMark(top, 32);
  }
  auto& title = text(top, options.title, aligned(kTitle, Align::Start), {.width = kFill});

  auto& body = ui::row(
      frame,
      {.width = kFill, .height = kFill, .gap = kSpaceL, .padding = {0, kSpaceM, 0, 0}, .justify = Align::Center});
  tween::moveLocalFrom(body.object(), {0, -kSpaceM, 0}, {.seconds = 0.3F, .ignoreTimeScale = true});
  // The footer is created within this list, after the body, and so ends up below it in the frame.
  return {layer, top, title, body, ui::add<Footer>(frame), back};
}

Dialog dialog(Object& root, const DialogOptions& options) {
  auto& layer =
      root.addChild("Dialog").add<ui::Layer>(ui::LayerOptions{.depth = options.depth, .modal = !options.aside});
  // Left out for a dialog that stands aside, together with the modal flag above: the scene has to
  // stay both visible and tappable.
  if (!options.aside) box(layer, {.fill = kNight.withAlpha(0.62F)}, kOverParent);

  constexpr BoxStyle kSheet{.fill = rgb(0x1A3565),
                            .fillEnd = kNavy,
                            .radius = 28,
                            .border = rgb(0x8FB8FF, 0.35F),
                            .borderWidth = 2,
                            .shadow = kBlack.withAlpha(0.55F),
                            .shadowBlur = 40,
                            .shadowOffset = {0, 14}};
  auto& sheet = box(layer, kSheet, {.width = options.width, .flow = ui::Flow::Column, .padding = kSpaceS});
  if (options.aside) {
    sheet.layout.anchor = Anchor::Right;
    // Negative, to move the sheet inwards from the right edge.
    sheet.layout.offset.x = -kSpaceL;
  }
  // One entrance or the other, as both drive the scale of the same object.
  if (options.bounces) {
    bounceIn(sheet);
  } else {
    popIn(sheet);
  }

  auto& band = box(sheet, {.fill = rgb(0x2F6FDB), .fillEnd = rgb(0x1E48A0), .radius = 21},
                   {.width = kFill, .height = kDialogTitleHeight});
  decoration(band, "sheen", kWhite.withAlpha(0.7F));
  // Keeps the width of a close button free on both sides, not just at the right, so that the title
  // stays in the middle and a long one doesn't run under the button. The space is the same without
  // a button.
  auto& titleLine = ui::group(band, {.width = kFill, .height = kFill, .padding = {kTouchSize + kSpaceM, 0}});
  auto& title = text(titleLine, options.title, sized(kTitle, 36), {.width = kFill});
  Object* close = nullptr;
  if (options.close) {
    const IconButton button = iconButton(band, "close", options.close, {.key = input::Key::Escape});
    // Replaces the button's usual look as a whole, so what isn't named here falls back to the
    // defaults of the style.
    button.face.style = {.fill = kNight.withAlpha(0.35F), .radius = 16};
    button.face.layout.anchor = Anchor::Right;
    button.face.layout.offset = {-6, 0};
    close = &button.object;
  }

  auto& body = ui::column(sheet, {.width = kFill, .gap = kSpaceM, .padding = {kSpaceL, kSpaceL, kSpaceL, kSpaceM}});
  auto& buttons = ui::row(
      sheet,
      {.width = kFill, .gap = kSpaceM, .padding = {kSpaceL, kSpaceS, kSpaceL, kSpaceM}, .justify = Align::Center});
  return {layer, sheet, title, body, buttons, close};
}

ui::Panel& panel(ui::Widget& parent, ui::Layout layout) {
  return box(parent, kPanelBox, asColumn(layout, kSpaceM));
}

// The heading is simply the first child of the surface. A layout with Flow::Row is kept as given
// and would put it beside the content, not above.
ui::Panel& titledPanel(ui::Widget& parent, std::string_view title, const ui::Layout& layout) {
  auto& surface = panel(parent, layout);
  auto& line = ui::row(surface, {.width = kFill, .gap = kSpaceS});
  addTitleMark(line, 22);
  text(line, title, aligned(kHeading, Align::Start), {.width = kFill});
  return surface;
}

ui::Panel& well(ui::Widget& parent, ui::Layout layout) {
  return box(parent, kWellBox, asColumn(layout, kSpaceM));
}

Card card(ui::Widget& parent, const CardOptions& options) {
  auto& surface = panel(parent, {.width = options.width, .height = options.height, .gap = kSpaceS});
  surface.style = hueBox(options.hue);
  // A card of fixed height gives its spare room to the picture. One that fits its content has none
  // to give, so the stage gets a height of its own: 140 plus kSpaceM for the default icon.
  const bool stretches = options.height != kFit;
  auto& stage = ui::group(surface, {.width = kFill, .height = stretches ? kFill : options.iconSize + kSpaceM});
  decoration(stage, "glow", mix(kSky, kWhite, 0.4F).withAlpha(0.6F));
  auto& picture = icon(stage, options.icon, options.iconSize);

  auto& title = paragraph(surface, options.title, sized(kHeading, 26));
  // The label exists even when it is empty, so the reference in Card is always valid. Whoever sets
  // a text later must also activate it.
  title.object().setActive(!options.title.empty());
  // Without a title the text is the main line and takes the body style. Under a title it steps
  // back to a pale note.
  auto& line = paragraph(surface, options.text, options.title.empty() ? kBody : tinted(kNote, kPale));
  line.object().setActive(!options.text.empty());

  auto& body = ui::column(surface, {.width = kFill, .gap = kSpaceS, .padding = {0, 0, 0, kSpaceXS}});
  auto& footer = ui::row(surface, {.width = kFill, .gap = kSpaceS, .justify = Align::Center});
  return {surface, picture, title, line, body, footer};
}

void popIn(ui::Widget& widget) {
  widget.object().add<tween::ScaleTween>(
      Vec3{0.8F}, Vec3{1}, tween::Options{.seconds = 0.22F, .ease = tween::Ease::OutBack, .ignoreTimeScale = true});
}

// Goes from 1 to 1.06 and back, 0.7 seconds each way, so a full swell takes 1.4 seconds and has no
// jump at the turn.
void pulse(ui::Widget& widget) {
  widget.object().add<tween::ScaleTween>(
      Vec3{1}, Vec3{1.06F},
      tween::Options{
          .seconds = 0.7F, .ease = tween::Ease::InOutSine, .loop = tween::Loop::PingPong, .ignoreTimeScale = true});
}

}  // namespace dunmarra::theme
