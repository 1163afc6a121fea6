/*
 * Builds the hub from its layout and wires three buttons: the defence map, the search for an
 * opponent, and the way back to the menu. The first two only send a request here, while the way
 * back changes the scene itself.
 */
#include "pvp/BattleScene.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/Global.h"
#include "app/HumanBanner.h"
#include "app/LevelId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "home/MenuScene.h"

using namespace engine;

BattleScene* BattleScene::scene()
{
    return make<BattleScene>();
}

bool BattleScene::init()
{
    setTag(SceneTag::PvpHub);
    Widget* root = addLayout(this, "UI_Battle.ExportJson");
    onTap(root->find("Button_defence"), [] {
        Global* global = Global::getInstance();
        // The chapter and level are set before the request, which passes that same level on.
        global->m_chapter = 0;
        global->m_level = LevelId::PvpMap;
        PVPSystem::getInstance()->sendRequestDefenseDataMessage(global->m_level);
    });
    onTap(root->find("Button_attack"),
          [] { PVPSystem::getInstance()->sendMatchingAttackUserMessage(MatchMode::NewScene); });
    onTap(root->find("Button_back"), [] { fadeToScene(MenuScene::scene()); });

    root->find<TextWidget>("AtlasLabel_cost")->setText(format(":%d", PVPSystem::getInstance()->m_searchCost));
    m_coinLabel = root->find<TextWidget>("AtlasLabel_coin");
    // Needs the label found just above, so changeCoin may only be called once init has got this
    // far.
    changeCoin();

    HumanBanner* attacks = HumanBanner::create(HumanBanner::PvpAttacks);
    attacks->setPosition({500, 680});
    addChild(attacks);
    return true;
}

void BattleScene::removePopups(Node* parent, int tag)
{
    // A null parent is accepted and ignored.
    if (parent) {
        parent->removeChildByTag(tag);
    }
}

void BattleScene::changeCoin()
{
    m_coinLabel->setNumber(UserInfo::getInstance()->m_gold);
}
