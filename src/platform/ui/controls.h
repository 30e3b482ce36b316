#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/pictures.h"

namespace dunmarra::ui {

/// A member function of a component, with its name. Does nothing once the component is gone. Make one with HANDLER.
struct Handler {
  Handler() = default;

  /// The function takes nothing, or the object of the button.
  template <class T, class Base, class... Button>
  Handler(T& owner, void (Base::*method)(Button...), std::string_view name)
      : name(name), call([owner = Handle<T>(owner), method]([[maybe_unused]] Object& button) {
          if (owner && !owner->object().doomed()) ((*owner).*method)(static_cast<Button>(button)...);
        }) {}

  explicit operator bool() const { return static_cast<bool>(call); }

  std::string_view name;
  std::function<void(Object& button)> call;
};

#define HANDLER(component, method) \
  ::dunmarra::ui::Handler((component), &std::remove_reference_t<decltype(component)>::method, #method)

/// A component that fingers act on, within the widget on its object. It follows one finger at a time.
class Control {
 public:
  virtual bool takesFingers() const { return true; }
  /// Positions are in display pixels.
  virtual void onFingerDown(Vec2 /*pixel*/) {}
  virtual void onFingerMove(Vec2 /*pixel*/) {}
  /// Ends every `onFingerDown`. `tapped` is true if the finger lifted while it was still on the control.
  virtual void onFingerUp(bool /*tapped*/) {}

 protected:
  ~Control() = default;
};

struct ButtonOptions {
  /// A finger went down and came up on it. `onTap` is also sent to the components of its object.
  Handler tap;
  Handler press;
  /// However the press ends: the finger lifts, the button is hidden, the application pauses.
  Handler release;
  /// Does what a finger does, while the button is within reach. Of several buttons the topmost gets it.
  input::Key key = input::Key::None;
  /// The name of its object; that of the tap handler if empty.
  std::string name;
};

/// Makes the widget on its object answer to fingers. It shows by itself that it is pressed or unavailable.
class Button : public Component, public Control {
 public:
  explicit Button(ButtonOptions options) : options_(std::move(options)) {}

  bool pressed() const { return holders_ > 0; }
  /// An unavailable button is dimmed, and swallows taps.
  void setAvailable(bool available);
  bool available() const { return available_; }
  input::Key key() const { return options_.key; }
  /// It acts while it is held, and not only on a tap.
  bool isHoldButton() const { return options_.press || options_.release; }
  /// How far in it looks, 0 to 1. It springs back over a few ticks, so that the quickest tap is seen.
  float pressDepth() const;

  void onAttach() override;
  void onDisable() override { letGo(); }
  /// A key holds it like another finger.
  void onFingerDown(Vec2 pixel) override;
  void onFingerUp(bool tapped) override;

 private:
  void letGo();

  ButtonOptions options_;
  bool available_ = true;
  int holders_ = 0;
  std::optional<int64_t> releaseTick_;
};

/// A bar that shows a value, and that a finger can drag if it has `onChange`.
class Slider : public Widget, public Control {
 public:
  Slider(const BoxStyle& track, const BoxStyle& fill, const Layout& layout)
      : Widget(layout), track(track), fill(fill) {}

  /// Clamped to 0..1.
  float value() const { return value_; }
  void setValue(float value) { value_ = clamp01(value); }

  BoxStyle track;
  BoxStyle fill;
  Handler onChange;

  bool takesFingers() const override { return static_cast<bool>(onChange); }
  void onFingerDown(Vec2 pixel) override { onFingerMove(pixel); }
  void onFingerMove(Vec2 pixel) override;

 protected:
  void paint(Canvas& canvas) override;

 private:
  float value_ = 0;
};

/// One line of text that a tap lets the user edit.
class TextInput : public Widget, public Control {
 public:
  struct Options {
    std::string name;
    std::string placeholderKey;
    int maxLetters = 16;
    bool digitsOnly = false;
  };
  TextInput(Options options, const TextStyle& style, const Layout& layout);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  bool focused() const { return inFocus() == this; }

  /// The one that is being edited, if any. Enter, Escape or a finger elsewhere ends the editing.
  static TextInput* inFocus();
  static void dropFocus();
  /// Adds the letters that it accepts; '\b' takes the last one away.
  void type(std::string_view letters);

  Handler onChange;

  void onAttach() override;
  void onFingerUp(bool tapped) override;

 protected:
  void prepare() override;
  void paint(Canvas& canvas) override;

 private:
  bool accepts(std::string_view letter) const;

  Options options_;
  TextStyle style_;
  std::string text_;
  Handle<Label> label_;
};

/// Clips its one child, which a drag or the wheel moves. A drag that starts on a button is not a tap.
class ScrollView : public Widget, public Control {
 public:
  using Axis = ui::Axis;
  ScrollView(Axis axis, const Layout& layout);

  /// Brings a descendant as near to the middle as the content allows, at the next layout.
  void scrollTo(const Widget& descendant);
  /// In reference pixels, towards the end of the content.
  void scrollBy(float distance);
  float offset() const { return offset_; }
  Axis axis() const { return axis_; }
  /// The content was larger than the view at the last layout.
  bool canScroll() const { return range_ > 0; }
  /// Still moving briskly after a flick.
  bool coasting() const;

  void onFrame() override;
  void onDisable() override { onFingerUp(false); }
  void onFingerDown(Vec2 pixel) override;
  void onFingerMove(Vec2 pixel) override;
  void onFingerUp(bool tapped) override;

 protected:
  bool scrollsAlong(Axis axis) const override { return axis == axis_; }
  Vec2 contentShift() override;

 private:
  Axis axis_;
  float offset_ = 0;
  float range_ = 0;
  float stepPerTick_ = 0;
  float offsetLastTick_ = 0;
  std::optional<float> fingerAt_;
  Handle<const Widget> target_;
};

/// The on-screen stick, which feeds `input::axes`. Its knob also shows what the keys do.
class VirtualStick : public Widget, public Control {
 public:
  /// A finger anywhere in the widget takes hold of it; the knob moves up to `travel` from the base's middle.
  /// The base comes to a finger that lands beside it, and returns when that lifts.
  VirtualStick(const Layout& layout, float travel) : Widget(layout), travel_(travel) {}

  Handle<Widget> base;
  Handle<Widget> knob;

  void onDisable() override { onFingerUp(false); }
  void onFingerDown(Vec2 pixel) override;
  void onFingerMove(Vec2 pixel) override;
  void onFingerUp(bool tapped) override;

 protected:
  void prepare() override;

 private:
  float travel_;
  Vec2 middle_{0};
  Vec2 baseShift_{0};
};

}  // namespace dunmarra::ui
