/*
 * Builds one string of SVG elements, where later elements cover earlier ones: soil, pools, roads,
 * plants and last the vignette. On the way, pools, landmarks, sites and keepClear lines leave
 * clearings, and these must all be known before the growth is scattered, because hasRoom tests
 * against them. Plants and landmarks are gathered first and drawn together, sorted by depth. All
 * chance comes from the map's name, so a map is painted alike each time; drawing random numbers in
 * another order changes the picture and calls for a new kPainterVersion.
 */
#include "bake/maps/Ground.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace bake {
namespace {

constexpr double kSampleStep = 6;
/// The ground is seen at a slant, so what is round on it is this much less high than wide.
constexpr double kSlant = 0.6;
constexpr double kSiteClearance = 62;
constexpr int kLifeFlagId = 5000;
/// The life flag's cloth flies high beside its pole, where the clearing about its foot does not reach.
constexpr Spot kFlagCloth{26, -88};
constexpr double kFlagClothClearance = 34;

// A circle on the slanted ground: on the map it reaches `radius` to each side but only 0.6 of that
// up and down.
struct Clearing {
    Spot center;
    double radius;
};

struct Plant {
    Spot foot;
    std::string drawing;
    double scale;
};

// Gives 0 when the object has no such property, since pugixml passes missing nodes along as empty
// ones.
int idOf(pugi::xml_node object)
{
    return object.child("properties").find_child_by_attribute("name", "id").attribute("value").as_int();
}

/// A distance as it would be on the ground.
double slantedDistance(Spot one, Spot other)
{
    // 30 points up or down count as 50, while 30 points sideways remain 30.
    return std::abs(Spot((one - other).real(), (one - other).imag() / kSlant));
}

// Paints one map once: the text, the clearings and the plants only ever grow, so a second paint()
// would add to the first. The seed is declared before the generator because it initializes it. The
// map and the land are held by reference and must outlive the painter.
class Painter {
public:
    Painter(const MapSource& map, const Json& land)
        : m_map(map), m_land(land),
          m_seed(std::accumulate(map.name().begin(), map.name().end(), 0U,
                                 [](unsigned sum, char letter) { return sum * 31 + letter; })),
          m_random(m_seed)
    {
    }

    std::string paint()
    {
        paintSoil();
        for (const pugi::xml_node object : m_map.objects("scenery")) {
            object.child("ellipse") ? paintPool(object) : addLandmark(object);
        }
        paintRoads();
        for (const char* group : {"towerButtonInfo", "teleportInfo", "shelterInfo"}) {
            for (const pugi::xml_node object : m_map.objects(group)) {
                m_clearings.push_back({spotOf(object), kSiteClearance});
                if (idOf(object) == kLifeFlagId) {
                    m_clearings.push_back({spotOf(object) + kFlagCloth, kFlagClothClearance});
                }
            }
        }
        for (const pugi::xml_node object : m_map.objects("keepClear")) {
            const Line line = lineOf(object);
            // Eleven small circles stand in for the line, from its first point to its last; points
            // between those two are not looked at. On a line of 200 they lie 20 apart, with a
            // radius of about 20.7.
            for (int tenth = 0; tenth <= 10; ++tenth) {
                m_clearings.push_back(
                    {line.front() + (line.back() - line.front()) * (tenth / 10.0), kSiteClearance / 3});
            }
        }
        // Earlier entries get the first choice of room, as later ones must keep their distance
        // from what already stands.
        for (const Json* growth : itemsAt(m_land, "growth")) {
            scatter(*growth);
        }
        // What stands lower on the map is nearer to the viewer and has to be drawn later to cover
        // what is behind it.
        std::ranges::stable_sort(m_plants, {}, [](const Plant& plant) { return plant.foot.imag(); });
        for (const auto& [foot, drawing, scale] : m_plants) {
            use(drawing, foot, scale);
        }
        use("land_vignette", {}, 1);
        return m_svg;
    }

private:
    double random() { return static_cast<double>(m_random()) / std::mt19937::max(); }
    // Each layer shifts the seed, which gives patterns that do not follow one another.
    double noise(Spot spot, double size, unsigned layer = 0) const { return noiseAt(spot, size, m_seed + layer); }
    double fromRoad(Spot spot) const { return std::abs(nearestOn(m_map.roads(), spot) - spot); }

    void use(const std::string& drawing, Spot spot, double scale)
    {
        m_svg += "<use href='#" + drawing + "' transform='translate(" + pointsText({spot}) + ") scale(" +
                 formatNumber(scale) + ")'/>";
    }

    /// Fills the places where `valueAt` is below 0 with one of the land's colours.
    void fill(const char* color, const std::function<double(Spot)>& valueAt, const std::string& style = {})
    {
        // All outlines share one path, so that with the even-odd rule an outline within another
        // cuts a hole instead of being filled over.
        m_svg += "<path fill-rule='evenodd' fill='" + textAt(m_land, color) + "' " + style + " d='";
        for (const Line& outline : outlinesOf(valueAt, kSampleStep)) {
            m_svg += "M" + pointsText(outline) + "z";
        }
        m_svg += "'/>";
    }

    void paintSoil()
    {
        m_svg += "<rect width='1280' height='720' fill='" + textAt(m_land, "soil") + "'/>";
        const auto mottle = [this](Spot spot) {
            // Shrinking x before the lookup stretches the patches: hills 130 high become about 217
            // wide, in keeping with the slant.
            const Spot flat(spot.real() * kSlant, spot.imag());
            return noise(flat, 130) * 0.65 + noise(flat, 42, 1) * 0.27 + noise(flat, 13, 2) * 0.08;
        };
        // Dark covers mottle below -level and light covers mottle above level, so the layers nest.
        // A mottle of -0.4 lies under two dark layers, which together cover about 44 percent.
        for (const double level : {0.1, 0.3, 0.5}) {
            fill(
                "soilDark", [&](Spot spot) { return mottle(spot) + level; }, "opacity='.25'");
            fill(
                "soilLight", [&](Spot spot) { return level - mottle(spot); }, "opacity='.25'");
        }
    }

    void paintRoads()
    {
        // The distance to the road is costly and the four bands sample the very same grid, so each
        // spot's distance is worked out once and reused.
        std::map<std::pair<double, double>, double> known;
        const auto band = [&](const char* color, double halfWidth, double roughness, double drop) {
            fill(
                color,
                [&](Spot spot) {
                    const auto [entry, isNew] = known.try_emplace({spot.real(), spot.imag()});
                    entry->second = isNew ? fromRoad(spot) : entry->second;
                    const double wobble =
                        noise(spot, 44, 3) * 0.6 + noise(spot, 11, static_cast<unsigned>(halfWidth)) * 0.4;
                    return entry->second - halfWidth + wobble * roughness;
                },
                "transform='translate(0 " + formatNumber(drop) + ")'");
        };
        // From the widest to the narrowest, since each band covers the middle of the one before.
        // The last two are moved 3 down, which shows more of the road's edge above than below.
        band("verge", kRoadHalfWidth + 11, 7, 0);
        band("roadEdge", kRoadHalfWidth + 3, 5, 0);
        band("road", kRoadHalfWidth - 3, 5, 3);
        band("roadLight", kRoadHalfWidth / 2.5, 8, 3);

        for (const Line& road : m_map.roads()) {
            for (const Spot waypoint : road) {
                const double across = random() * (kRoadHalfWidth - 12);
                use(textAt(m_land, "grit"), waypoint + std::polar(across, random() * 7), 0.6 + random() * 0.6);
            }
        }
    }

    void paintPool(pugi::xml_node object)
    {
        const Spot half(object.attribute("width").as_double() / 2, object.attribute("height").as_double() / 2);
        // An ellipse object is placed by the top left corner of its box, so half its size leads to
        // the middle.
        const Spot center = spotOf(object) + half;
        const auto ring = [&](const char* color, double size, const std::string& style) {
            fill(
                color,
                [&](Spot spot) {
                    const Spot offset = spot - center;
                    // The pool's own ellipse lies at 1, so a size of 1.05 reaches 5 percent beyond
                    // it. The rings share their noise layers, which makes their shores bend
                    // together.
                    return std::abs(Spot(offset.real() / half.real(), offset.imag() / half.imag())) - size +
                           noise(spot, 55, 4) * 0.14 + noise(spot, 16, 5) * 0.03;
                },
                style);
        };
        ring("shore", 1.05, "");
        ring("poolDeep", 0.86, "class='ink thin'");
        ring("pool", 0.72, "transform='translate(0 4)'");
        use(textAt(m_land, "poolMarks"), center, half.real() / 100);
        m_clearings.push_back({center, half.real() + 12});
    }

    void addLandmark(pugi::xml_node object)
    {
        // The object's name is the id of its drawing. Landmarks are set down without a test for
        // room; the growth has to avoid them.
        m_plants.push_back({spotOf(object), object.attribute("name").value(), 1});
        m_clearings.push_back({spotOf(object), 80});
    }

    /// Whether a thing of that size would stand, from foot to top, clear of the roads and the clearings.
    bool hasRoom(Spot foot, double radius, double height) const
    {
        // Up is towards smaller y, so a plant 100 high is tested at its foot and at 40 and 80
        // above it. This keeps its crown from hanging over a road too.
        return std::ranges::all_of(std::array{0.0, 0.4, 0.8}, [&](double share) {
            const Spot spot = foot - Spot(0, height * share);
            const auto covers = [&](const Clearing& one) {
                return slantedDistance(spot, one.center) < one.radius + radius;
            };
            return fromRoad(spot) > kRoadHalfWidth + 6 + radius * kSlant && std::ranges::none_of(m_clearings, covers);
        });
    }

    /// Sows one entry of the land's "growth". Those with "groves" gather in patches and along the map's rim.
    void scatter(const Json& growth)
    {
        allowKeys(growth, {"of", "tries", "size", "groves"});
        const auto drawings = split(textAt(growth, "of"));
        const auto [radius, height] = pairAt(growth, "size", {});
        const double groves = numberAt(growth, "groves", 0);
        for (int tries = static_cast<int>(numberAt(growth, "tries", 0)); tries > 0; --tries) {
            const double x = random() * kMapWidth;
            // The foot may lie below the map's lower edge by up to 0.7 of the height, where only
            // the top of the plant shows.
            const Spot foot(x, random() * (kMapHeight + height * 0.7));
            const double fromRim = std::min({x, kMapWidth - x, foot.imag() - height / 2, kMapHeight - foot.imag()});
            // The rim adds 0.7 at the edge, 0.35 at 65 points in and nothing from 130 on. With
            // groves of 0.5, noise above -0.2 is enough at the edge, but further in it must exceed
            // 0.5.
            const double thickness = noise(foot, 210, 6) + std::max(0.0, 1 - fromRim / 130) * 0.7;
            const double gap = radius * 1.45;
            // Only the new plant's radius counts, as a Plant does not store one: a radius of 40
            // asks for 58 points, one of 20 for the minimum of 42.
            const auto crowds = [&](const Plant& other) {
                return slantedDistance(foot, other.foot) < std::max(gap, 42.0);
            };
            // The costly walk along the roads in hasRoom comes last, for feet that passed the
            // other tests.
            if ((groves == 0 || thickness > 1 - groves) && std::ranges::none_of(m_plants, crowds) &&
                hasRoom(foot, radius, height)) {
                m_plants.push_back({foot, drawings.at(m_random() % drawings.size()), 0.8 + random() * 0.25});
            }
        }
    }

    const MapSource& m_map;
    const Json& m_land;
    unsigned m_seed;
    std::mt19937 m_random;
    std::string m_svg;
    std::vector<Clearing> m_clearings;
    std::vector<Plant> m_plants;
};

} // namespace

std::string paintGround(const MapSource& map, const Json& land)
{
    return Painter(map, land).paint();
}

} // namespace bake
