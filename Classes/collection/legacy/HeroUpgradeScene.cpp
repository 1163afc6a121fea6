/*
 * Shows one hero card at a time, with arrows that step to its neighbours. Both init and the arrows
 * go through setHero, which remembers the number and lets showCard switch the card's picture,
 * panel, price bar and arrows. The arrow handlers clamp to 1 and 8, so paging doesn't wrap.
 */
#include "collection/legacy/HeroUpgradeScene.h"

#include "app/Global.h"
#include "app/SceneTag.h"
#include "app/WidgetHelpers.h"
#include "collection/CollectionWidgets.h"

#include <algorithm>

namespace {

constexpr int CardCount = 8;

bool costsDiamonds(int number)
{
    return number == 1 || number == 3 || number == 4;
}

} // namespace

bool HeroUpgradeScene::init()
{
    setTag(SceneTag::HeroCards);
    initLayout("HeroUpgradeUI_1.ExportJson");
    addBackButton(goHome);
    onTap(find("Button_next"), [this] { setHero(std::min(m_shownHero + 1, CardCount)); });
    onTap(find("Button_last"), [this] { setHero(std::max(m_shownHero - 1, 1)); });

    // Clears the layout first, since setHero draws nothing when the stored hero lies outside 1 to
    // 8.
    showCard(0);
    setHero(Global::getInstance()->m_heroId);
    return true;
}

void HeroUpgradeScene::setHero(int number)
{
    m_shownHero = number;
    if (number >= 1 && number <= CardCount) {
        showCard(number);
    }
}

void HeroUpgradeScene::showCard(int number)
{
    const bool isCard = number != 0;
    showOnly(m_root, "Image_hero_%d", CardCount, number);
    showOnly(m_root, "Panel_hero_%d", CardCount, number);
    find("Image_diamondBar")->setVisible(isCard && costsDiamonds(number));
    find("Image_coinBar")->setVisible(isCard && !costsDiamonds(number));
    find("Button_last")->setVisible(number != 1);
    find("Button_next")->setVisible(number != CardCount);
}
