/*
 * Samples a function on a square grid over the map and traces the closed lines where it passes 0;
 * it also finds nearest points on lines, makes repeatable noise and writes points as text.
 * outlinesOf builds a Grid, which calls the function once for each corner within the rim. The Grid
 * links every crossing to the next, cell by cell, and outlinesOf follows those links until none is
 * left. Nothing here keeps state between calls.
 */
#include "bake/maps/Field.h"

#include "bake/core/Template.h"

#include <algorithm>
#include <array>
#include <map>

namespace bake {
namespace {

/// A corner of the sampling grid: column and row.
using Corner = std::pair<int, int>;
/// A side of a grid cell that an outline crosses, from its corner inside to its corner outside.
using Crossing = std::pair<Corner, Corner>;

// Hashes a lattice point and the seed. The arithmetic is unsigned so that it wraps, also for
// negative x and y. Of the low 16 bits, 0 gives -1 and 0x7FFF gives 0.
double randomAt(int x, int y, unsigned seed)
{
    unsigned bits = static_cast<unsigned>(x) * 374761393U + static_cast<unsigned>(y) * 668265263U + seed * 2246822519U;
    bits = (bits ^ (bits >> 13)) * 1274126177U;
    return static_cast<double>((bits ^ (bits >> 16)) & 0xFFFF) / 0x7FFF - 1;
}

// The function's values, row by row; below 0 is inside. The grid reaches a little beyond the map:
// a step of 6 gives 219 columns, from x = -12 to 1296.
class Grid {
public:
    Grid(const std::function<double(Spot)>& valueAt, double step)
        : m_step(step), m_columns(static_cast<int>(kMapWidth / step) + 2 * kMargin + 2),
          m_rows(static_cast<int>(kMapHeight / step) + 2 * kMargin + 2)
    {
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                // The rim counts as outside, which closes every outline.
                const bool rim = row == 0 || column == 0 || row == m_rows - 1 || column == m_columns - 1;
                m_values.push_back(rim ? 1 : valueAt(place({column, row})));
            }
        }
    }

    /// For each crossing, the one that follows it along its outline.
    std::map<Crossing, Crossing> links() const
    {
        std::map<Crossing, Crossing> next;
        for (int row = 0; row + 1 < m_rows; ++row) {
            for (int column = 0; column + 1 < m_columns; ++column) {
                linkCell({{{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}}, next);
            }
        }
        return next;
    }

    // Takes the value to run straight between the two corners: -1 inside and 3 outside put the
    // spot a quarter of the way out. Only the inner value is below 0, so the divisor cannot be 0.
    Spot place(const Crossing& crossing) const
    {
        const auto [inner, outer] = crossing;
        return place(inner) + (place(outer) - place(inner)) * (value(inner) / (value(inner) - value(outer)));
    }

private:
    static constexpr int kMargin = 2;

    /// Going round the cell, each step into the inside is linked to the next step out of it.
    void linkCell(const std::array<Corner, 4>& corners, std::map<Crossing, Crossing>& next) const
    {
        const auto inside = [&](std::size_t index) { return value(corners[index % 4]) < 0; };
        for (std::size_t from = 0; from < 4; ++from) {
            if (!inside(from) && inside(from + 1)) {
                std::size_t last = from + 1;
                // Stops at `from` at the latest, which is outside. If only corners 0 and 2 are
                // inside, each gets its own link, so places that touch diagonally stay apart.
                while (inside(last + 1)) {
                    ++last;
                }
                // The neighbouring cell walks the shared side the other way, so the step out of
                // this cell is the step into that one. This joins the links into a chain.
                next[{corners[(from + 1) % 4], corners[from]}] = {corners[last % 4], corners[(last + 1) % 4]};
            }
        }
    }

    Spot place(Corner corner) const { return Spot(corner.first - kMargin, corner.second - kMargin) * m_step; }
    double value(Corner corner) const { return m_values[corner.second * m_columns + corner.first]; }

    double m_step;
    int m_columns;
    int m_rows;
    std::vector<double> m_values;
};

} // namespace

Spot nearestOn(const std::vector<Line>& lines, Spot spot)
{
    Spot nearest = lines.at(0).at(0);
    double least = std::norm(nearest - spot);
    for (const Line& line : lines) {
        for (std::size_t at = 1; at < line.size(); ++at) {
            const Spot along = line[at] - line[at - 1];
            const Spot offset = spot - line[at - 1];
            // 0 at the start of the stretch and 1 at its end. The tiny addend keeps a stretch
            // without length from dividing by 0.
            const double share =
                (offset.real() * along.real() + offset.imag() * along.imag()) / (std::norm(along) + 1e-9);
            const Spot foot = line[at - 1] + along * std::clamp(share, 0.0, 1.0);
            if (const double distance = std::norm(foot - spot); distance < least) {
                least = distance;
                nearest = foot;
            }
        }
    }
    return nearest;
}

double noiseAt(Spot spot, double size, unsigned seed)
{
    // Turned a little, so that the lattice does not show.
    const Spot scaled = spot * Spot(0.88, 0.47) / size;
    // A plain cast would round negative numbers towards 0 and leave a share outside 0 to 1 for the
    // blending below.
    const int x = static_cast<int>(std::floor(scaled.real()));
    const int y = static_cast<int>(std::floor(scaled.imag()));
    const auto ease = [](double share) { return share * share * (3 - 2 * share); };
    const auto inRow = [&](int row) {
        return std::lerp(randomAt(x, row, seed), randomAt(x + 1, row, seed), ease(scaled.real() - x));
    };
    return std::lerp(inRow(y), inRow(y + 1), ease(scaled.imag() - y));
}

std::string pointsText(const Line& line, Spot origin)
{
    const auto tenths = [](double number) { return formatNumber(std::round(number * 10) / 10); };
    std::string text;
    for (const Spot spot : line) {
        text += (text.empty() ? "" : " ") + tenths((spot - origin).real()) + "," + tenths((spot - origin).imag());
    }
    return text;
}

std::vector<Line> outlinesOf(const std::function<double(Spot)>& valueAt, double step)
{
    const Grid grid(valueAt, step);
    std::vector<Line> outlines;
    for (auto next = grid.links(); !next.empty();) {
        Line& outline = outlines.emplace_back();
        // Each link is removed as it is followed, so returning to the first crossing finds nothing
        // and ends the outline. The first point is therefore not repeated.
        for (auto link = next.extract(next.begin()); link; link = next.extract(link.mapped())) {
            outline.push_back(grid.place(link.key()));
        }
    }
    return outlines;
}

} // namespace bake
