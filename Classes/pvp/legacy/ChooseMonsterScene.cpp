#include "pvp/legacy/ChooseMonsterScene.h"

#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HumanBanner.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "collection/TowerButton.h"
#include "pvp/BattleScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int ListPlaces = 108;
constexpr std::size_t FreeSlots = 3;

} // namespace

bool ChooseMonsterScene::init()
{
    setTag(SceneTag::Search);
    auto* backdrop = make<Sprite>("menubg.jpg");
    backdrop->setPosition(kScreenCenter);
    addChild(backdrop);
    initLayout("UI_ChooseMonster.ExportJson");
    find<TextWidget>("Label_4")->setText(DataModel::getInstance()->m_defenderName);
    HumanBanner* attacks = HumanBanner::create(HumanBanner::PvpAttacks);
    attacks->setPosition({500, 620});
    addChild(attacks);
    addMapPicture();

    onTap(find("Button_challenge"), [this] { challenge(); });
    onTap(find("Button_back"), [] { fadeToScene(BattleScene::scene()); });
    addSlotOffer("Button_pos_1", FreeSlots);
    addSlotOffer("Button_pos_2", FreeSlots + 1);
    initArmy();
    initList();
    showChoice();
    return true;
}

void ChooseMonsterScene::addMapPicture()
{
    const int level = Global::getInstance()->m_level;
    log("%d", level);
    m_mapPicture = make<Sprite>(format("map_0_%d.jpg", level));
    m_mapPicture->setPosition({352, 350});
    m_mapPicture->setScale(0.41f);
    addChild(m_mapPicture);

    auto* frame = make<Sprite>("choosemonster_mapbox1.png");
    frame->setPosition({350, 354});
    addChild(frame);
}

void ChooseMonsterScene::addNeutralTower(int kind, int level, Vec2 point)
{
    TowerButton* figure = TowerButton::create(kind, level, false);
    figure->setPosition(point);
    m_mapPicture->addChild(figure, 1);
}

void ChooseMonsterScene::addSlotOffer(const char* buttonName, std::size_t fromCapacity)
{
    Widget* button = find(buttonName);
    onTap(button, [this, button, fromCapacity] {
        if (m_armySlots->m_capacity == fromCapacity) {
            ++m_armySlots->m_capacity;
            setUsable(button, false);
        }
    });
}

void ChooseMonsterScene::initArmy()
{
    const auto makeButton = [this](int monsterId) {
        auto* button = make<Button>(format("monsterbutton_%d.png", monsterId));
        button->setName(format("addButton_%d", monsterId));
        onTap(button, [this, monsterId] {
            m_armySlots->buttonDisappear(monsterId);
            showChoice();
        });
        return button;
    };
    m_armySlots.emplace(ArmyRow::Setup{.layer = m_root,
                                       .list = find("ScrollView"),
                                       .slotPositions = {{531, 101}, {437, 101}, {341, 101}, {243, 101}, {147, 101}},
                                       .listEntry = [this](int id) { return find(format("Button_%d", id)); },
                                       .makeButton = makeButton});
    m_armySlots->m_capacity = FreeSlots;
}

void ChooseMonsterScene::initList()
{
    Widget* panel = find("Panel_choosemonster");
    for (int monsterId = 1; monsterId <= ListPlaces; ++monsterId) {
        Widget* button = panel->findOptional(format("Button_%d", monsterId));
        if (!button) {
            continue;
        }
        m_listedMonsters.push_back(monsterId);
        onTap(button, [this, monsterId] {
            m_armySlots->addButton(monsterId);
            showChoice();
        });
        const MonsetDataInfo* monster = monsterRecord(monsterId);
        setUsable(button, monster && monster->isObtain);
    }
}

void ChooseMonsterScene::showChoice()
{
    const std::vector<int>& chosen = m_armySlots->units();
    for (const int monsterId : m_listedMonsters) {
        find(format("Image_%d", monsterId))->setVisible(std::ranges::count(chosen, monsterId) > 0);
    }
    setUsable(find("Button_challenge"), !chosen.empty());
}

void ChooseMonsterScene::challenge()
{
    auto& army = DataModel::getInstance()->m_armySlots;
    for (std::size_t slot = 0; slot < army.size(); ++slot) {
        army[slot] = m_armySlots->unitAt(slot);
    }
    if (!m_armySlots->units().empty() && UserInfo::getInstance()->m_pvpCount > 0) {
        PVPHeartSystem::getInstance()->sendUsePVPHeartRequest();
    } else {
        log("no monster!!! please choose one monster at least!!!");
    }
}
