// Numbers spread over the map, such as the distance from a road, and the outlines where they cross a level.
// Coordinates are the map file's: points, y down.
#pragma once

#include <complex>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// x is the real part and y the imaginary one, which gives sums, lengths and turns for free.
using Spot = std::complex<double>;
using Line = std::vector<Spot>;

inline constexpr double kMapWidth = 1280;
inline constexpr double kMapHeight = 720;

Spot nearestOn(const std::vector<Line>& lines, Spot spot);
/// Smooth noise from -1 to 1 whose hills are about `size` across; the same in every bake.
double noiseAt(Spot spot, double size, unsigned seed);
/// "x,y x,y ...", relative to `origin`.
std::string pointsText(const Line& line, Spot origin = {});

/// The closed lines around all places where `valueAt` is below 0, sampled every `step` points and cut off a little
/// outside the map. A place is inside when an odd number of them surround it.
std::vector<Line> outlinesOf(const std::function<double(Spot)>& valueAt, double step);

} // namespace bake
