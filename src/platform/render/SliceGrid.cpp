/*
 * Cuts a sprite and its target rectangle into the same three columns and three rows. Of turns each
 * pair of borders into four edges along an axis, and Source and Target read one cell back from
 * those edges. Neighbouring parts share an edge, so rounding leaves no gap between them.
 */
#include "platform/render/SliceGrid.h"

#include <cmath>
#include <utility>

namespace Platform::Render {
namespace {

int Round(float value) { return static_cast<int>(std::lround(value)); }

std::pair<int, int> Fit(int a, int b, int total) {
  // The second border takes what the first leaves, so both add up to exactly `total` despite
  // rounding: 30 and 10 in 20 become 15 and 5, with an empty middle.
  if (a + b <= total || a + b == 0) return {a, b};
  const float shrink = static_cast<float>(total) / static_cast<float>(a + b);
  return {Round(static_cast<float>(a) * shrink), total - Round(static_cast<float>(a) * shrink)};
}

std::array<int, 4> Edges(int start, int size, std::pair<int, int> borders) {
  return {start, start + borders.first, start + size - borders.second, start + size};
}

std::array<int, 4> Part(const std::array<int, 4>& xs, const std::array<int, 4>& ys, int index) {
  // Index 5 is column 2, row 1; an index outside 0 to 8 would read outside the arrays.
  const auto column = static_cast<std::size_t>(index % 3);
  const auto row = static_cast<std::size_t>(index / 3);
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

SliceGrid SliceGrid::Of(const UI::SliceBorder& border, int spriteWidth, int spriteHeight, int x, int y, int width,
                        int height, float scale) {
  SliceGrid grid;
  grid.sourceX = Edges(0, spriteWidth, Fit(Round(border.left), Round(border.right), spriteWidth));
  grid.sourceY = Edges(0, spriteHeight, Fit(Round(border.top), Round(border.bottom), spriteHeight));
  grid.targetX = Edges(x, width, Fit(Round(border.left * scale), Round(border.right * scale), width));
  grid.targetY = Edges(y, height, Fit(Round(border.top * scale), Round(border.bottom * scale), height));
  return grid;
}

std::array<int, 4> SliceGrid::Source(int index) const { return Part(sourceX, sourceY, index); }

std::array<int, 4> SliceGrid::Target(int index) const { return Part(targetX, targetY, index); }

}  // namespace Platform::Render
