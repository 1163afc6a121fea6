#include "bake/maps/Maps.h"

#include "bake/maps/Ground.h"
#include "bake/pictures/Pictures.h"

namespace bake {
namespace {

/// A thumbnail is shown at a fifth of its size.
constexpr const char* kThumbnailDensity = "0.4";

std::string view(const std::string& name, const char* density, const std::string& overlay = {})
{
    return "<g id='" + name + "' data-size='1280 720' data-density='" + density + "'><use href='#ground'/>" + overlay +
           "</g>";
}

/// The pictures that the game asks for by the map's name.
std::string viewsOf(MapSource& map)
{
    const std::string& name = map.name();
    if (map.property("defence") == "true") {
        // Each mode lays its own picture over this map, so its ground layer names no picture for the game and is
        // there for a map editor alone.
        map.setGround("", name + "_editor.png");
        return view(name + ".jpg", "2") + view(name + "_attack.jpg", "2", "<use href='#land_dusk'/>") +
               view(name + "_editor.png", "1");
    }
    map.setGround(name + "_ground.png", name + "_editor.png");
    return view(name + "_ground.png", "2") + view(name + "_editor.png", "1") + view(name + ".jpg", kThumbnailDensity);
}

/// Painting takes a while, and the maps seldom change.
std::string cachedGround(const Bake& bake, const MapSource& map, const Json& land, const std::string& landsText)
{
    const Path cached = bake.cache / (fingerprint(kPainterVersion + map.name() + map.text() + landsText) + ".ground");
    if (!exists(cached)) {
        writeFile(cached, paintGround(map, land));
    }
    return readFile(cached);
}

} // namespace

void collectMaps(Bake& bake)
{
    const auto files = listFiles(bake.source / "maps", ".tmx");
    if (files.empty()) {
        return;
    }
    const Path landsFile = bake.source / "maps" / "lands.json";
    const JsonDocument lands = within(bake.nameOf(landsFile), [&] { return readJson(landsFile); });

    std::vector<std::string> texts(files.size());
    std::vector<std::string> drawings(files.size());
    bake.report.runJobs("Maps", files.size(), [&](std::size_t index) {
        within(bake.nameOf(files[index]), [&] {
            MapSource map(files[index]);
            const Json* land = member(lands, map.property("land").c_str());
            if (!land) {
                throw Error("no land '" + map.property("land") + "'");
            }
            const std::string ground = cachedGround(bake, map, *land, readFile(landsFile));
            drawings[index] =
                "<svg data-sheet='none'><defs><g id='ground'>" + ground + "</g></defs>" + viewsOf(map) + "</svg>";
            texts[index] = map.text();
        });
    });
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!texts[index].empty()) {
            bake.maps[files[index].filename().string()] = texts[index];
            const std::string name = bake.nameOf(files[index]);
            bake.report.attempt(name, [&] { collectDrawingsOf(bake, bake.art.add(name, drawings[index])); });
        }
    }
}

void writeMaps(Bake& bake, Output& output)
{
    for (const auto& [name, text] : bake.maps) {
        output.write(name, text);
    }
}

} // namespace bake
