/*
 * Marks the button of the hero stored in Global; a tap stores another hero there before it leaves
 * for the campaign map.
 */
#include "collection/legacy/HeroScene.h"

#include "app/Global.h"
#include "app/WidgetHelpers.h"

using namespace engine;

bool HeroScene::init()
{
    initLayout("HeroUI_1.ExportJson");
    Widget* panel = find("heroUIPanel");
    int number = 0;
    // Buttons are numbered without gaps but hero ids are not: hero 6 is on Button_2 and hero 12 on
    // Button_8.
    for (const int heroId : {1, 6, 7, 8, 9, 10, 11, 12}) {
        Widget* button = panel->find(format("Button_%d", ++number));
        button->find("Image_focus")->setVisible(heroId == Global::getInstance()->m_heroId);
        onTap(button, [heroId] {
            Global::getInstance()->m_heroId = heroId;
            goToCampaignMap();
        });
    }
    return true;
}
