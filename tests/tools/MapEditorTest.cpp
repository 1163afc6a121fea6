// The baked maps open in the map editor: its renderer draws each of them whole, with the ground under the objects.
#include "bake/core/Files.h"
#include "bake/pictures/Image.h"
#include "support/ChildProgram.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <set>

namespace {

constexpr int kMapCount = 41;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
/// Pixels sampled on a grid this many points apart.
constexpr int kStep = 40;

TEST(MapFiles, OpenInTheMapEditorWithTheirGround)
{
    const TempFolder folder;
    const auto maps = bake::listFiles(VALE_CONTENT_DIR, ".tmx");
    ASSERT_EQ(maps.size(), kMapCount);
    for (const bake::Path& map : maps) {
        SCOPED_TRACE(map.filename().string());
        const std::string picture = folder.path() + "/" + map.stem().string() + ".png";
        ChildProgram renderer({"tmxrasterizer", map.string(), picture}, folder.path() + "/output.txt",
                              {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", folder.path()}});
        ASSERT_EQ(renderer.exitCode(), 0) << renderer.output();

        const bake::Image image = bake::Image::fromPng(bake::readFile(picture));
        ASSERT_EQ(image.width(), kWidth);
        ASSERT_EQ(image.height(), kHeight);
        // Without its ground a map is a few lines on a clear or plain background.
        int clear = 0;
        std::set<bake::Image::Pixel> colours;
        for (int y = kStep / 2; y < kHeight; y += kStep) {
            for (int x = kStep / 2; x < kWidth; x += kStep) {
                clear += image.at(x, y)[3] < 255;
                colours.insert(image.at(x, y));
            }
        }
        EXPECT_EQ(clear, 0);
        EXPECT_GT(colours.size(), 20U);
    }
}

} // namespace
