#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "art/theme/choices.h"

namespace dunmarra::theme {

struct Column {
  std::string_view title;
  /// One column, usually the team's, should be `kFill`.
  float width = 56;
  Align align = Align::Center;
  /// Puts the row's crest before this cell's text.
  bool crest = false;
  Color color = kWhite;
};

/// `setSelected` marks it as the user's.
class TableRow : public Selectable {
 public:
  explicit TableRow(float height);

  /// One for each column.
  std::vector<Handle<ui::Label>> cells;
  Handle<ui::Sprite> crest;
};

/// A column that starts with the table's header line. Add the rows to it.
ui::Widget& table(ui::Widget& parent, std::span<const Column> columns, float width = kFill);
/// Ten rows of the usual height fit in a panel in a page's body.
TableRow& tableRow(ui::Widget& table, std::span<const Column> columns, float height = 40);

}  // namespace dunmarra::theme
