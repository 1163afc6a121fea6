/*
 * Lets the player page through the defence maps and buy, use or edit the one in view. init makes
 * one page for each entry of PVPSystem's m_mapChoices, and a page number is later turned back into
 * an entry by its position, so the two orders must agree. Each turn of a page goes through
 * onPageTurned to setMapInfo, which notes the chosen map and decides which button is offered.
 * setButton and chooseAction bring the view up to date after a change.
 */
#include "pvp/legacy/ChooseDefendMapLayer.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/DigitSheet.h"
#include "app/Global.h"
#include "app/LoadingScene.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/TimeText.h"
#include "collection/CollectionWidgets.h"
#include "pvp/BattleScene.h"
#include "pvp/RowParts.h"

#include <iterator>

using namespace engine;

namespace {

void editChosenMap()
{
    Global* global = Global::getInstance();
    // setMapInfo puts the map in use into m_level. If that is not one of the choices, the tap does
    // nothing.
    if (PVPSystem::getInstance()->m_mapChoices.contains(global->m_level)) {
        global->m_chapter = 0;
        global->m_gameMode = GameMode::Defence;
        fadeToScene(LoadingScene::scene());
    }
}

} // namespace

bool ChooseDefendMapLayer::init()
{
    initLayout("UI_DefendMapChoose.ExportJson");
    bounce(find("Image_bg"));
    m_pages = find<PageView>("PageView_15");
    m_pages->setTurnHandler([this] { onPageTurned(); });
    bindButtons();
    for (const char* name : {"Button_set", "Button_use", "Button_buy", "Image_3"}) {
        setOffered(find(name), false);
    }

    int usePage = 0;
    for (const auto& [mapId, choice] : PVPSystem::getInstance()->m_mapChoices) {
        if (choice.inUse) {
            // The count before adding is the index the new page will get: with two pages there
            // already, the map in use becomes page 2.
            usePage = m_pages->pageCount();
        }
        m_pages->addPage(makePage(choice));
    }
    m_pages->jumpToPage(usePage);
    // Called directly so that the arrows and the map's details are right from the start, whether
    // or not the jump counts as a turn.
    onPageTurned();
    return true;
}

void ChooseDefendMapLayer::bindButtons()
{
    onTap(find("Button_close"), [this] { BattleScene::removePopups(parent(), PopupTag::DefenceMapChooser); });
    onTap(find("Button_use"), [this] { PVPSystem::getInstance()->sendSetMapMessage(m_chosenMapId); });
    onTap(find("Button_set"), editChosenMap);
    onTap(find("Button_left"), [this] { m_pages->scrollToPage(m_pages->currentPage() - 1); });
    onTap(find("Button_right"), [this] { m_pages->scrollToPage(m_pages->currentPage() + 1); });
}

Widget* ChooseDefendMapLayer::makePage(const PVPMapChoiceInfo& choice)
{
    auto* page = make<Panel>();
    const Vec2 middle = m_pages->localBounds().center() - Vec2{0, 20};
    place(page, makeImage(format("map_0_%d.png", choice.mapId), 0.4f), middle);
    // A price above 0 marks a map not yet bought. Its price label hangs on the lock, so setButton
    // hides both together.
    if (choice.price > 0) {
        ImageView* lock = place(page, makeImage("lock.png"), middle);
        place(lock, DigitSheet::makeLabel(DigitSheet::Plus, std::to_string(choice.price)), {0, 35});
        m_locks[choice.mapId] = lock;
    }
    return page;
}

void ChooseDefendMapLayer::onPageTurned()
{
    const int page = m_pages->currentPage();
    setUsable(find("Button_left"), page > 0);
    setUsable(find("Button_right"), page < m_pages->pageCount() - 1);
    setMapInfo(page);
}

void ChooseDefendMapLayer::setMapInfo(int page)
{
    const auto& choices = PVPSystem::getInstance()->m_mapChoices;
    // Guards the step below, which would run past the end of the map, for instance when there are
    // no choices.
    if (page >= std::ssize(choices)) {
        return;
    }
    const PVPMapChoiceInfo& choice = std::next(choices.begin(), page)->second;
    m_chosenMapId = choice.mapId;
    setNumber("AtlasLabel_hp", choice.hp);
    setText("AtlasLabel_time", minutesSecondsText(choice.time));

    // Exactly one button is offered: buy while there is a price, set for the map in use, use for
    // the rest. A price outranks the in-use mark.
    const bool locked = choice.price > 0;
    const bool inUse = !locked && choice.inUse;
    setOffered(find("Button_buy"), locked);
    setOffered(find("Button_use"), !locked && !inUse);
    setOffered(find("Button_set"), inUse);
    find("Image_3")->setVisible(inUse);
    if (inUse) {
        Global::getInstance()->m_chapter = 0;
        Global::getInstance()->m_level = choice.mapId;
    }
}

void ChooseDefendMapLayer::setButton(int type, int mapId)
{
    if (type != Refreshed && type != Bought) {
        return;
    }
    // The details are read again from PVPSystem, so its price and in-use mark must be current
    // before this call.
    setMapInfo(m_pages->currentPage());
    if (type == Bought) {
        if (const auto* lock = findIn(m_locks, mapId)) {
            (*lock)->setVisible(false);
        }
        // The gold on show is refreshed only if the popup sits directly on a BattleScene.
        if (auto* hub = dynamic_cast<BattleScene*>(parent())) {
            hub->changeCoin();
        }
    }
}

void ChooseDefendMapLayer::chooseAction(bool inUse)
{
    constexpr float FadeSeconds = 0.5f;
    Widget* mark = find("Image_3");
    if (inUse) {
        mark->setVisible(true);
        mark->run(act::fadeIn(FadeSeconds));
    } else if (mark->isVisible()) {
        mark->run(act::sequence(act::fadeOut(FadeSeconds), act::call([mark] {
                                    mark->setVisible(false);
                                    // Full opacity is restored once the mark is hidden, because
                                    // setMapInfo shows it again by visibility alone.
                                    mark->setOpacity(255);
                                })));
    }
}
