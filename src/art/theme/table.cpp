/*
 * Lays out a table as a header line with rows under it, both driven by the same list of columns.
 * Header and rows share the side padding of `lineLayout` and the column widths, so they line up
 * only if the caller passes the same columns to `table` and to `tableRow`.
 */
#include "art/theme/table.h"

namespace dunmarra::theme {
namespace {

ui::Layout lineLayout(float height) {
  return {.width = kFill, .height = height, .flow = ui::Flow::Row, .padding = {kSpaceS, 0}};
}

}  // namespace

TableRow::TableRow(float height) : Selectable(rounded(kRowBox, 10), rounded(kMarkedBox, 10), lineLayout(height)) {}

ui::Widget& table(ui::Widget& parent, std::span<const Column> columns, float width) {
  auto& widget = ui::column(parent, {.width = width, .gap = kSpaceXS});
  auto& header = ui::row(widget, lineLayout(28));
  for (const Column& column : columns) {
    text(header, column.title, aligned(kCaption, column.align), {.width = column.width});
  }
  return widget;
}

TableRow& tableRow(ui::Widget& table, std::span<const Column> columns, float height) {
  auto& row = ui::add<TableRow>(table, height);
  for (const Column& column : columns) {
    auto& cell = ui::row(row, {.width = column.width, .gap = 12});
    // At the default height of 40 the crest is 36 square. If several columns ask for one,
    // `row.crest` keeps the last.
    if (column.crest) row.crest = icon(cell, "", height - kSpaceXS);
    const ui::TextStyle style = tinted(aligned(sized(kFigure, height < 48 ? 24 : 28), column.align), column.color);
    row.cells.emplace_back(text(cell, "", style, {.width = kFill}));
  }
  return row;
}

}  // namespace dunmarra::theme
