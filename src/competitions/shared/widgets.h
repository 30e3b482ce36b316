#pragma once

#include "art/theme/theme.h"
#include "competitions/shared/standings.h"

// The widgets that the competitions' screens share.
namespace dunmarra {

/// A page's body at its smallest. The screens keep to it on a display of any shape.
inline constexpr Vec2 kBoardSize{1232, 516};

enum class RowOrder { Downwards, Upwards };

/// A table of teams with their wins, losses, draws and points.
class StandingsTable : public Component {
 public:
  /// One row for each of the table's, in its order. The user's is marked.
  void show(const auto& table, std::string_view own) {
    for (size_t i = 0; i < std::min(rows.size(), table.size()); ++i) {
      const auto& team = table[i];
      showRow(*rows[i], team.name, {team.win, team.lose, team.draw, team.pointss});
      rows[i]->setSelected(team.name == own);
    }
  }
  /// Shows another name than its code in the user's row.
  void nameOwnTeam(std::string_view name);

  std::vector<Handle<theme::TableRow>> rows;

 private:
  static void showRow(theme::TableRow& row, std::string_view team, std::initializer_list<int> figures);
};

struct StandingsOptions {
  int rows;
  float rowHeight;
  /// So many places from the top are picked out, for being the ones that count.
  int leadingPlaces;
  RowOrder order = RowOrder::Downwards;
};

StandingsTable& standingsTable(ui::Widget& parent, const StandingsOptions& options);

/// Two crests that face each other.
class FixtureView : public ui::Widget {
 public:
  using ui::Widget::Widget;
  void show(const Fixture& fixture);

  Handle<ui::Sprite> ownCrest;
  Handle<ui::Label> ownCode;
  Handle<ui::Sprite> opponentCrest;
  Handle<ui::Label> opponentCode;
};

FixtureView& fixtureView(ui::Widget& parent, float crestSize);

/// A panel in a competition's own colour.
ui::Panel& banner(ui::Widget& parent, theme::Hue hue, const ui::Layout& layout);

/// A dark panel of `kBoardSize`. Its children are placed by their anchors.
ui::Panel& board(ui::Widget& parent, Color top, Color bottom);

/// A bar for use on a banner.
theme::Bar bannerBar(ui::Widget& parent, std::string_view caption);

/// What winning the competition pays, on a dark pill.
void prizeTag(ui::Widget& parent, int coins);

/// A question after a defeat, beside the cup that has slipped away. Returns the label for it.
ui::Label& badNewsDialog(Object& root, std::string_view title, ui::Handler ok, ui::Handler close);

}  // namespace dunmarra
