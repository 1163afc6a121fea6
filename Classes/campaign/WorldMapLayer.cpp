/*
 * Draws the scrolling campaign map with a node for each level, and the counters and buttons above
 * it. The number of levels won decides which nodes are locked, whether the back hint shows and,
 * unless a level is given, where the map is scrolled to. In init the scroll view comes first
 * because the nodes go into its container, and the layout comes before the buttons and counters
 * found in it. A touch on a node is noted, the scroll handler marks it as a drag if the map moves
 * too far, and its end tells the nodes whether it was a tap. New gold and diamond totals are
 * stored at once, while update rolls the labels towards them.
 */
#include "campaign/WorldMapLayer.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/SoundId.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "campaign/BannerAnimation.h"
#include "campaign/TiLilayer.h"
#include "campaign/WorldMapScene.h"
#include "home/DiamondLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

/// The map is two pictures of this width, side by side.
constexpr float kPictureWidth = 2300;
/// A touch that moves the map farther than this is no tap.
constexpr float kDragDistance = 30;
/// The back button is pointed out once, when this many levels have been won.
constexpr int kBackHintLevels = 3;

// clang-format off
/// By level, on the road that the map's pictures show.
constexpr std::array<Vec2, LevelId::CampaignCount> kNodePoints{{
    {72, 273},   {198, 208},  {347, 173},  {502, 232},  {649, 264},
    {788, 225},  {910, 136},  {1049, 212}, {1157, 327}, {1273, 249},
    {1183, 133}, {1340, 131}, {1474, 217}, {1620, 236}, {1750, 296},
    {1886, 309}, {1839, 176}, {1915, 82},  {2064, 72},  {2200, 154},
    {2229, 322}, {2361, 280}, {2500, 255}, {2635, 343}, {2774, 312},
    {2662, 204}, {2529, 103}, {2644, 55},  {2794, 130}, {2963, 138},
    {3140, 185}, {3309, 205}, {3513, 175}, {3674, 131}, {3823, 117},
    {3943, 231}, {4081, 298}, {4210, 241}, {4372, 193}, {4518, 244},
}};
// clang-format on

/// Also the index of the next level to play.
int levelsWon()
{
    // Relies on levels being won in order without gaps: with levels 0, 1 and 2 stored, the size 3
    // is also the next level.
    return static_cast<int>(LoginSystem::getInstance()->m_stages.size());
}

void offerGold()
{
    if (UserInfo::getInstance()->m_gold >= Global::getInstance()->m_goldLimit) {
        showMessage(ConfirmId::GoldFull);
        return;
    }
    // Noted before the request goes out, so that it is in place by the time an answer arrives.
    ShopSystem::getInstance()->m_buyGoldOrigin = BuyGoldOrigin::WorldMap;
    ShopSystem::getInstance()->sendGoldDataMessage();
}

void offerStamina()
{
    const UserInfo* user = UserInfo::getInstance();
    if (user->m_stamina >= user->m_staminaMax) {
        showMessage(ConfirmId::StaminaFull);
        return;
    }
    HeartSystem::getInstance()->m_buyOrigin = StaminaBuyOrigin::WorldMap;
    openPopup(TiLilayer::create(), PopupTag::BuyStamina, 4);
}

} // namespace

WorldMapLayer* WorldMapLayer::create(bool popInfo, int level)
{
    return make<WorldMapLayer>(popInfo, level);
}

bool WorldMapLayer::init(bool popInfo, int level)
{
    initMap();
    m_uiLayer = addLayout(this, "UI_WorldMap.ExportJson", 1);
    m_coinLabel = m_uiLayer->find<DigitLabel>("AtlasLabel_coin");
    m_coinBar = m_uiLayer->find<LoadingBar>("ProgressBar_coin");
    m_diamondLabel = m_uiLayer->find<DigitLabel>("AtlasLabel_diamond");
    initButtons();
    initBanner();
    initBackHint();

    setCoin();
    setTiLi(UserInfo::getInstance()->m_stamina);
    setDiamond();
    // Nodes already stand in place here, so this only moves the view: to the level asked for, or
    // else to the last one won.
    caluOffsetX(popInfo ? level : levelsWon());
    listenForTouches();
    startUpdates();
    return true;
}

void WorldMapLayer::initMap()
{
    m_scrollView = make<ScrollLayer>(kScreenSize, Size{2 * kPictureWidth, kScreenSize.height}, Direction::Horizontal);
    addChild(m_scrollView);
    for (const int half : {0, 1}) {
        auto* picture = make<Sprite>(format("worldmap_bg_%d.jpg", half + 1));
        picture->setAnchor({0, 0});
        picture->setX(kPictureWidth * static_cast<float>(half));
        m_scrollView->container()->addChild(picture);
    }
}

void WorldMapLayer::initButtons()
{
    onTap(m_uiLayer->find("Button_back"), UiSound::Close, [this] {
        // Using the button is what the hint teaches, so leaving this way marks it as done.
        finishBackHint();
        GoldMineSystem::getInstance()->sendGoldMineData();
    });
    onTap(m_uiLayer->find("Button_diamond"), UiSound::Click,
          [] { openPopup(DiamondLayer::create(), PopupTag::DiamondPackages); });
    onTap(m_uiLayer->find("Button_coin"), offerGold);
    onTap(m_uiLayer->find("Button_tili"), offerStamina);
}

// Level nodes

void WorldMapLayer::initBanner()
{
    const int next = levelsWon();
    for (const auto& [id, row] : Global::getInstance()->m_levelMap) {
        // Nodes go by a row's position in the table, not by its id.
        const auto level = static_cast<int>(m_nodes.size());
        // Rows beyond the campaign's count have no entry in kNodePoints, so the loop must stop
        // before it would index past the array.
        if (level == LevelId::CampaignCount) {
            break;
        }
        const mapLevelInfo* won = level < next ? findIn(LoginSystem::getInstance()->m_stages, level) : nullptr;
        // With three levels won, nodes 0 to 3 are open and those from 4 on are locked. A level
        // without a stored result gets 0 stars.
        createBanner(level, won ? won->stars : 0, row.levelType, level > next);
    }
}

void WorldMapLayer::createBanner(int level, int stars, int style, bool locked)
{
    BannerAnimation* node = BannerAnimation::create(level, style, locked);
    node->setName(format("level_%d", level));
    node->setPosition(kNodePoints[level]);
    node->setStar(stars);
    // Open but without stars, as the next level to play is.
    if (stars == 0 && !locked) {
        node->displayHand();
    }
    m_scrollView->container()->addChild(node);
    // Nodes must be added in level order, one per level, because initBanner takes the size of this
    // list as the next level's number.
    m_nodes.emplace_back(node);
}

void WorldMapLayer::initBackHint()
{
    // Read first, since finishBackHint tests it to avoid storing a setting that is already there.
    m_backHintDone = Global::getBoolForKey(SettingsKey::TeachBack);
    // With more than three levels won the hint is marked as done without being shown; with exactly
    // three it is shown if it is still due.
    if (levelsWon() > kBackHintLevels) {
        finishBackHint();
    } else if (levelsWon() == kBackHintLevels && !m_backHintDone) {
        addTeachHand(this, {75, 680}, 22);
    }
}

void WorldMapLayer::finishBackHint()
{
    // The exchange sets the flag and returns its old value, so this layer stores the setting at
    // most once.
    if (!std::exchange(m_backHintDone, true)) {
        Global::setBoolForKey(SettingsKey::TeachBack, true);
    }
}

void WorldMapLayer::caluOffsetX(int level)
{
    // CampaignCount itself is allowed, because the index used below is one lower.
    level = std::clamp(level, 0, LevelId::CampaignCount);
    // Here the level works as a count: after five wins the x is that of node 4, 649, which the
    // offset brings to the middle of the screen. At 0 there is no node to read, so x is 0.
    const float x = level > 0 ? kNodePoints[level - 1].x : 0;
    m_scrollView->setOffset({kScreenCenter.x - x, 0});
}

void WorldMapLayer::listenForTouches()
{
    // After the scroll view, which lets the touch through.
    TouchHandler handler;
    handler.priority = 1;
    handler.began = [this](const Touch& touch) {
        if (containsTouchButton(touch)) {
            m_nodeTouched = true;
            // Meaningful only while m_nodeTouched is set, so a touch beside the nodes need not
            // record it.
            m_touchStartX = m_scrollView->offset().x;
        }
        // Takes the touch even when it meets no node, so that its end still reaches releaseNode
        // and clears m_dragged.
        return true;
    };
    handler.ended = [this](const Touch&) { releaseNode(!m_dragged); };
    handler.cancelled = [this](const Touch&) { releaseNode(false); };
    setTouchHandler(std::move(handler));

    m_scrollView->setScrollHandler([this] {
        // Once marked, the drag lasts until the release: scrolling back to the start does not make
        // it a tap again. A move of exactly 30 is still a tap.
        if (m_nodeTouched && std::abs(m_scrollView->offset().x - m_touchStartX) > kDragDistance) {
            m_dragged = true;
        }
    });
}

bool WorldMapLayer::containsTouchButton(const Touch& touch)
{
    // Node boxes are in the map's space, so the scroll offset is taken off: at offset -500, a
    // touch at x 140 falls on map x 640.
    const Vec2 point = touch.position - m_scrollView->offset();
    // The first hit in level order ends the search, so only one node responds where boxes overlap.
    for (BannerAnimation* node : m_nodes) {
        if (node->rect().contains(point)) {
            node->touchBeganResponse();
            return true;
        }
    }
    return false;
}

void WorldMapLayer::releaseNode(bool tapped)
{
    if (std::exchange(m_nodeTouched, false)) {
        // The touched node is not remembered here, so all of them are told of the end.
        for (BannerAnimation* node : m_nodes) {
            node->touchEndResponse(tapped);
        }
    }
    // Cleared even if no node was touched, so that the next touch starts without a drag.
    m_dragged = false;
}

void WorldMapLayer::displayLevelIns(int level)
{
    if (auto* scene = runningSceneAs<WorldMapScene>()) {
        scene->popLevelInfo(level);
    }
}

void WorldMapLayer::removePopups(int tag)
{
    // Popups removed here are children of this layer's parent, not of the layer.
    parent()->removeChildByTag(tag);
}

// Counters

void WorldMapLayer::setCoin()
{
    // Must be set before showCoin, which divides by it.
    m_goldCapacity = Global::getInstance()->m_goldLimit;
    showCoin(UserInfo::getInstance()->m_gold);
}

void WorldMapLayer::setCoin(int current, int delta)
{
    // The label rolls on from the old amount while the stored gold jumps to the total: 500 with a
    // delta of 200 is stored as 700 at once.
    m_goldRoll.startGold(current, delta);
    UserInfo::getInstance()->setGold(current + delta);
}

void WorldMapLayer::showCoin(int gold)
{
    m_coinLabel->setNumber(gold);
    // The percentage is cut to a whole number: 1250 of 2000 is 62.5 and fills the bar to 62.
    m_coinBar->setPercent(std::trunc(100 * static_cast<float>(gold) / static_cast<float>(m_goldCapacity)));
}

void WorldMapLayer::setDiamond()
{
    m_diamondLabel->setNumber(UserInfo::getInstance()->m_diamond);
}

void WorldMapLayer::setDiamonds(int current, int delta)
{
    m_diamondRoll.startDiamonds(current, delta);
    UserInfo::getInstance()->setDiamonds(current + delta);
}

void WorldMapLayer::setTiLi(int stamina)
{
    m_uiLayer->find<DigitLabel>("AtlasLabel_tili")->setNumber(stamina);
}

void WorldMapLayer::update(float /*dt*/)
{
    updateCoin();
    updateDiamonds();
}

void WorldMapLayer::updateCoin()
{
    if (m_goldRoll.isRolling()) {
        // When the roll has no further value to give, the stored gold is shown, so the label
        // settles on the true total.
        showCoin(m_goldRoll.step().value_or(UserInfo::getInstance()->m_gold));
    }
}

void WorldMapLayer::updateDiamonds()
{
    if (m_diamondRoll.isRolling()) {
        m_diamondLabel->setNumber(m_diamondRoll.step().value_or(UserInfo::getInstance()->m_diamond));
    }
}
