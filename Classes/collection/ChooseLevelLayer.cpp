/*
 * Fills a popup with three level numbers and a button for each that leads to the campaign map, and
 * turns off the buttons of levels that are not open yet.
 */
#include "collection/ChooseLevelLayer.h"

#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"

using namespace engine;

ChooseLevelLayer* ChooseLevelLayer::create(int level1, int level2, int level3)
{
    return make<ChooseLevelLayer>(level1, level2, level3);
}

bool ChooseLevelLayer::init(int level1, int level2, int level3)
{
    initLayout("UI_MonsterAtlas_Level.ExportJson");
    bounce(find("Image_2"));
    int place = 0;
    for (const int level : {level1, level2, level3}) {
        ++place;
        setNumber(format("AtlasLabel_%d", place), level);
        Widget* button = find(format("Button_level%d", place));
        // The level is captured by value, since the loop variable is gone by the time of a tap.
        onTap(button, [level] { goToCampaignLevel(level); });
        setUsable(button, level <= highestOpenLevel());
    }
    onTap(find("Button_cancel"), [this] { close(); });
    return true;
}
