#pragma once

#include <string>
#include <string_view>

// What a script may name: a check that a journey's buttons and paths exist, before any journey runs.
namespace dunmarra::playtest {

/// The scene in which a template is at home, where it finds what it looks for when it opens.
std::string_view homeSceneOf(std::string_view templatePath);

/// One line of JSON: `templates`, `scenes`, `controls`, the name of every button, text field and slider that opening
/// each template and scene brings about, shown or hidden, `screens`, the same by the screen that each is on (see
/// `sceneScreen`), and `components`, the types on each template's root.
std::string gameNames();

}  // namespace dunmarra::playtest
