#pragma once
// Layout steps the tables and drills pages share.

#include <QSizeF>
#include <vector>

namespace tv {

class Element;
class Label;

// Room kept between a number and its cell's side lines.
inline constexpr double kTableCellPad = 1.5;

// Gives the labels one canvas font size: `size` (the worksheet's), or when a label is
// then wider than its cell less `pad` on each side, or taller than its cell, the largest
// smaller print size down to "8" at which every label fits (the smallest when none does).
// labels[k] belongs in cells[k]; a missing label or cell is passed over. Returns the size
// given.
double FitLabelsToCells(const std::vector<Label*>& labels, const std::vector<const Element*>& cells, double size,
                        double pad);
// The same for cells given by their sizes alone (cells drawn as grid lines).
double FitLabelsToCells(const std::vector<Label*>& labels, const std::vector<QSizeF>& cells, double size, double pad);

}  // namespace tv
