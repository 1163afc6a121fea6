// The arena's top bar: the attacks left, the gold and the diamonds.
#include "pvp/SearchScene.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/Screen.h"
#include "app/UserInfo.h"

#include <algorithm>

using namespace engine;

namespace {

/// Five attacks, and one more for every third level of the main hero, up to ten.
int attackCapacity(int heroLevel)
{
    // Level 7 gives 5 + 2 = 7 attacks; from level 15 on it stays at 10.
    return std::clamp(5 + heroLevel / 3, 5, 10);
}

} // namespace

void SearchScene::addAttackPips()
{
    const auto addPip = [this](const char* picture, int index) {
        auto* pip = make<ImageView>(picture);
        pip->setPosition({185 + 35 * index, 685});
        pip->setScale(0.7f);
        m_uiLayer->addChild(pip);
        return pip;
    };
    // Each place gets two pictures, one upon the other. Only the upper, filled one is kept in
    // m_attackPips, so hiding it uncovers the empty one.
    for (int index = 0; index < attackCapacity(UpGradeSystem::getInstance()->mainHeroLevel()); ++index) {
        addPip("menu_pvp_tili1.png", index);
        m_attackPips.emplace_back(addPip("menu_pvp_tili.png", index));
    }
    changeTili();
}

void SearchScene::changeTili()
{
    for (int index = 0; index < std::ssize(m_attackPips); ++index) {
        // With 3 attacks left, pips 0 to 2 are shown. A count above the capacity simply fills them
        // all.
        m_attackPips[index]->setVisible(index < UserInfo::getInstance()->m_pvpCount);
    }
}

void SearchScene::onCoinTapped()
{
    if (UserInfo::getInstance()->m_gold >= Global::getInstance()->m_goldLimit) {
        showMessage(ConfirmId::GoldFull, m_uiLayer->zOrder());
        return;
    }
    ShopSystem* shop = ShopSystem::getInstance();
    // The origin is noted before the request goes out, so that it is in place whenever the answer
    // comes.
    shop->m_buyGoldOrigin = BuyGoldOrigin::Search;
    shop->sendGoldDataMessage();
}

void SearchScene::setCoin()
{
    showGold(UserInfo::getInstance()->m_gold);
}

void SearchScene::showGold(int gold)
{
    m_coinLabel->setNumber(gold);
    // Without a limit the bar is left alone, which also avoids dividing by zero. The 100LL keeps
    // the product from overflowing an int, as 30 million gold would.
    if (const int capacity = Global::getInstance()->m_goldLimit; capacity > 0) {
        const long long percent = 100LL * gold / capacity;
        m_coinBar->setPercent(static_cast<float>(percent));
    }
}

void SearchScene::setCoin(int current, int delta)
{
    m_coinRoll.startGold(current, delta);
    // The real total changes at once; only the display lags behind. From 500 with 200 more, m_gold
    // is meant to be 700 while the label still climbs.
    UserInfo::getInstance()->setGold(current + delta);
}

void SearchScene::updateCoin()
{
    if (m_coinRoll.isRolling()) {
        // When the counter has no value to give, the label falls back to the true total, so
        // rolling ends on the exact figure.
        showGold(m_coinRoll.step().value_or(UserInfo::getInstance()->m_gold));
    }
}

void SearchScene::setDiamonds()
{
    m_diamondLabel->setNumber(UserInfo::getInstance()->m_diamond);
}

void SearchScene::setDiamonds(int current, int delta)
{
    m_diamondRoll.startDiamonds(current, delta);
    UserInfo::getInstance()->setDiamonds(current + delta);
}

void SearchScene::updateDiamonds()
{
    if (m_diamondRoll.isRolling()) {
        // Diamonds roll as gold does, but have no bar to move.
        m_diamondLabel->setNumber(m_diamondRoll.step().value_or(UserInfo::getInstance()->m_diamond));
    }
}
