/*
 * Builds a wall of monster buttons and fills one shared window with the chosen monster's figures.
 * init wires and locks the buttons, then hides the heads and the detail widgets, so the window
 * stays empty until setMonsterWindow is called. That method swaps the head picture and, for a
 * number other than 0, reads the one-star row from Global. setMonsterInfo is a separate path that
 * fills six panels from the same rows.
 */
#include "collection/legacy/MonsterIllustrateScene.h"

#include "app/Global.h"
#include "app/SceneTag.h"
#include "app/WidgetHelpers.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"

using namespace engine;

namespace {

constexpr int ButtonCount = 108;
/// The monsters that have a window of their own.
constexpr int WindowCount = 5;
constexpr int PanelCount = 6;

MonsterInfo firstStarOf(int monsterId)
{
    // A monster without a row yields a default MonsterInfo, so callers need no null check.
    const MonsterInfo* row = Global::getInstance()->getMonsterInfo(monsterId, 1);
    return row ? *row : MonsterInfo();
}

} // namespace

bool MonsterIllustrateScene::init()
{
    setTag(SceneTag::Bestiary);
    initLayout("MonsterUI_1.json");
    addBackButton(goToCampaignMap);

    Widget* wall = find("Panel_14");
    for (int number = 1; number <= ButtonCount; ++number) {
        if (Widget* button = wall->findOptional(format("Button_%d", number))) {
            // Button 5 opens window 5, while 6 to 108 open window 0, the unknown monster.
            onTap(button, [this, number] { setMonsterWindow(number <= WindowCount ? number : 0); });
            setUsable(button, false);
        }
    }
    for (int window = 0; window <= WindowCount; ++window) {
        find(format("head_%d", window))->setVisible(false);
    }
    showDetails(false);
    return true;
}

void MonsterIllustrateScene::showDetails(bool shown)
{
    for (const char* name : {"BitmapLabel_hp", "BitmapLabel_atk", "BitmapLabel_speed", "BitmapLabel_name",
                             "BitmapLabel_ins", "Image_life", "Image_atk", "Image_speed"}) {
        find(name)->setVisible(shown);
    }
}

void MonsterIllustrateScene::setMonsterWindow(int monsterId)
{
    // The old head is hidden while m_window still holds its number. The heads run from head_0 to
    // head_5, so monsterId must stay within 0 to 5.
    find(format("head_%d", m_window))->setVisible(false);
    m_window = monsterId;
    find(format("head_%d", m_window))->setVisible(true);
    find<TextWidget>("BitmapLabel_ins")->setText(localized(format("monster_ins_%d", monsterId)));
    if (monsterId == 0) {
        return;
    }

    const MonsterInfo monster = firstStarOf(monsterId);
    showDetails(true);
    find<TextWidget>("BitmapLabel_name")->setText(localized(format("monster_%d", monsterId)));
    find<TextWidget>("BitmapLabel_hp")->setNumber(monster.hp);
    find<TextWidget>("BitmapLabel_atk")->setNumber(monster.attack);
    // Shown as a graded word here, whereas setMonsterInfo prints the raw speed.
    find<TextWidget>("BitmapLabel_speed")->setText(localized(speedGradeKey(monster.speed)));
}

void MonsterIllustrateScene::setMonsterInfo()
{
    for (int monsterId = 1; monsterId <= PanelCount; ++monsterId) {
        const MonsterInfo monster = firstStarOf(monsterId);
        Widget* panel = find(format("Panel_monster_%d", monsterId));
        panel->find<TextWidget>("Label_hp_1")->setNumber(monster.hp);
        panel->find<TextWidget>("Label_atk_1")->setNumber(monster.attack);
        panel->find<TextWidget>("Label_speed_1")->setNumber(monster.speed);
    }
}
