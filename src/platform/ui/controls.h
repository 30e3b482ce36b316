#pragma once

#include <functional>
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
class Button : public Component {
 public:
  explicit Button(ButtonOptions options);

  bool pressed() const;
  /// An unavailable button is dimmed, and swallows taps.
  void setAvailable(bool available);
};

/// A bar that shows a value, and that a finger can drag if it has `onChange`.
class Slider : public Widget {
 public:
  Slider(const BoxStyle& track, const BoxStyle& fill, const Layout& layout);

  /// Clamped to 0..1.
  float value() const;
  void setValue(float value);

  BoxStyle track;
  BoxStyle fill;
  Handler onChange;
};

/// One line of text that a tap lets the user edit.
class TextInput : public Widget {
 public:
  struct Options {
    std::string name;
    std::string placeholderKey;
    int maxLetters = 16;
    bool digitsOnly = false;
  };
  TextInput(Options options, const TextStyle& style, const Layout& layout);

  const std::string& text() const;
  void setText(std::string_view text);
  bool focused() const;

  Handler onChange;
};

/// Clips its one child, which a drag or the wheel moves. A drag that starts on a button is not a tap.
class ScrollView : public Widget {
 public:
  enum class Axis { Horizontal, Vertical };
  ScrollView(Axis axis, const Layout& layout);

  /// Brings a descendant as near to the middle as the content allows, at the next layout.
  void scrollTo(const Widget& descendant);
};

/// The on-screen stick, which feeds `input::axes`. Its knob also shows what the keys do.
class VirtualStick : public Widget {
 public:
  /// A finger anywhere in the widget takes hold of it; the knob moves up to `travel` from the base's middle.
  VirtualStick(const Layout& layout, float travel);

  Handle<Widget> base;
  Handle<Widget> knob;
};

}  // namespace dunmarra::ui
