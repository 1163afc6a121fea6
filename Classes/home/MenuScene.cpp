// The island and its life, the gold mine, the novice tips and the back key.
#include "home/MenuScene.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "app/WidgetHelpers.h"
#include "campaign/TipLayer.h"
#include "home/BuildingAnimation.h"
#include "home/Cloud.h"
#include "home/MenuHero.h"
#include "home/NewPlayTip.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr int kCloudCount = 10;
// With ten clouds each gets a turn every 100 seconds, well beyond the longest flight of about 26,
// so a launch finds its cloud at rest.
constexpr float kCloudSeconds = 10; // from one launch to the next
constexpr Vec2 kMineCoinPosition{960, 450};
constexpr int kHudZ = 1;
constexpr int kAboveHudZ = 2;

/// In the order in which the back key closes them. It passes over any other popup.
constexpr std::array kBackKeyPopups{PopupTag::Mail,         PopupTag::HeroUpgrade, PopupTag::Workers,
                                    PopupTag::Help,         PopupTag::Shop,        PopupTag::Tasks,
                                    PopupTag::MonsterAtlas, PopupTag::Confirm,     PopupTag::DailyRewards,
                                    PopupTag::Rename,       PopupTag::Profile,     PopupTag::Settings};

/// Takes the time spent away from home off the running upgrades.
void catchUpBuildings()
{
    for (auto& [id, building] : SingleSystem::getInstance()->m_buildingMap) {
        // An upgrade with 300 seconds left and a stamp 120 seconds old goes on with 180; one with
        // 100 left is held at 1.
        if (building.upgradeTime >= 1 && building.stamp != 0) {
            // One that has run out keeps a last second, so that its node finishes it in the usual way.
            building.upgradeTime = std::max(building.upgradeTime - Global::millisecondsSince(building.stamp) / 1000, 1);
            // A fresh stamp keeps the same time from being taken off twice.
            building.stamp = Global::millisecondNow();
        }
    }
}

template <class T>
T* addAt(Node& parent, T* child, Vec2 position, int z = 0)
{
    child->setPosition(position);
    parent.addChild(child, z);
    return child;
}

void goBackAtHome()
{
    constexpr int kAboveWaitOverlayZ = 555559;
    // One press closes one popup. Rename is listed before Profile, so with just those two open the
    // first press closes the editor and the second the profile.
    const auto* open = std::ranges::find_if(kBackKeyPopups, [](int tag) { return findPopup(tag) != nullptr; });
    if (open == kBackKeyPopups.end()) {
        showMessage(ConfirmId::ExitGame, kAboveWaitOverlayZ);
    } else if (*open == PopupTag::Shop && findPopup(PopupTag::Confirm)) {
        // The shop's messages lie on the scene above it, and go first.
        closePopup(PopupTag::Confirm);
    } else {
        closePopup(*open);
    }
}

} // namespace

bool MenuScene::init()
{
    // Before initAnim() creates the building nodes, so that they start from the corrected times.
    catchUpBuildings();
    // The timer carries on from what catchUp() returns instead of starting at 0.
    m_mineTimer = static_cast<float>(GoldMineSystem::getInstance()->catchUp());

    setTag(SceneTag::Home);
    initBackdrop();
    m_ui = addLayout(this, "UI_Menu.ExportJson", kHudZ);
    initAnim();
    initHud();
    initPanel();
    initTeach();
    SoundManager::sharedGameSoundManager()->playBackgroundMusic(Music::Home);

    // These also find out which tutorials are armed.
    checkCastleUpgrade();
    checkWorkUpgrade();
    checkHeroUpgrade();
    checkMonsterUpgrade();
    checkShopUpgrade();
    checkBossTeachCondition();
    cheackTeach();

    initTip();
    // Last, because update() reaches into the clouds and the coin armature made above.
    startUpdates();
    return true;
}

void MenuScene::update(float dt)
{
    updateMine(dt);
    updatAvoidTimer();
    updateClouds(dt);
    rollCounters();
}

void MenuScene::initBackdrop()
{
    addAt(*this, make<Sprite>("menu_sky.jpg"), kScreenCenter);
    // Clouds and the bird are added between the sky and the earth, so they pass in front of the
    // one and behind the other.
    for (int i = 0; i < kCloudCount; ++i) {
        addChild(m_clouds.emplace_back(Cloud::create()));
    }
    initBirdAnim();
    addAt(*this, make<Sprite>("menu_earth.png"), kScreenCenter);
}

void MenuScene::initBirdAnim()
{
    Armature* bird = addAt(*this, makeArmature("changjing_niaofei", "Animation1"), {150, 500});
    // In 30 of 100 cases the bird drifts off and shrinks to nothing within four seconds; otherwise
    // it stays where it is.
    if (const bool fliesOff = randomInt(1, 100) > 70; fliesOff) {
        bird->run(act::spawn(act::moveBy(4, {120 + randomBelow(30), 70 + randomBelow(15)}), act::scaleTo(4, 0)));
    }
}

void MenuScene::initAnim()
{
    // From the back to the front, which is also the order in which the buildings are offered a touch.
    addAt(*this, makeArmature("changjing_shui", "Animation1"), {576, 270});
    addBuilding(BuildingKind::Castle, {430, 300});
    addBuilding(BuildingKind::HeroHall, {230, 50});
    addBuilding(BuildingKind::WorkersLodge, {680, 340});
    addBuilding(BuildingKind::GoldMine, {930, 345});
    addBuilding(BuildingKind::MonsterBuilding, {870, 265});

    m_coinArmature = addAt(*this, makeArmature("ui_jinkuang_sanjinbi", "Animation1"), kMineCoinPosition);
    // Gold may be waiting already when the scene opens; showing it here also keeps updateMine()
    // from playing the ready sound for it.
    m_coinArmature->setVisible(GoldMineSystem::getInstance()->isCollectable());
    m_diamondArmature = addAt(*this, makeArmature("ui_jinkuang_sanzuanshi"), kMineCoinPosition);
    m_diamondArmature->setVisible(false);

    // His place in the order lets him pass in front of the castle and the mine but behind the
    // shop, the arena and the gate.
    MenuHero* hero = MenuHero::create();
    hero->setPos({520, 270}, {640, 205}, {950, 105});
    addChild(hero);

    addBuilding(BuildingKind::Shop, {500, 100});
    addBuilding(BuildingKind::Arena, {645, 90});
    addBuilding(BuildingKind::CampaignGate, {1000, 110});

    m_coinBurst = addAt(*this, makeArmature("ui_zhujiemianjinbi", "Animation1"), {803, 694}, kAboveHudZ);
}

void MenuScene::addBuilding(int kind, Vec2 position)
{
    m_buildings.emplace_back(addAt(*this, BuildingAnimation::create(kind), position));
}

void MenuScene::updateClouds(float dt)
{
    m_cloudTimer += dt;
    if (m_cloudTimer >= kCloudSeconds) {
        m_cloudTimer = 0;
        m_clouds[m_cloudIndex]->rebirth();
        m_cloudIndex = (m_cloudIndex + 1) % m_clouds.size();
    }
}

void MenuScene::updateMine(float dt)
{
    GoldMineSystem* mine = GoldMineSystem::getInstance();
    if (mine->isProducing()) {
        m_mineTimer += dt;
        if (m_mineTimer >= static_cast<float>(mine->productTime)) {
            m_mineTimer = 0;
            mine->produce(1);
        }
    }
    // A touchable gold button means that waiting gold has been announced, so this runs once per
    // batch and not in each frame.
    if (!canGatherCoin() && mine->isCollectable()) {
        setOffered(m_goldButton, true);
        if (!m_coinArmature->isVisible()) {
            playSound(UiSound::GoldReady);
        }
        m_coinArmature->setVisible(true);
        // receiveGold() leaves the armature on Animation2, so it is set back.
        m_coinArmature->play("Animation1");
    }
}

bool MenuScene::canGatherCoin() const
{
    return m_goldButton->isTouchable();
}

void MenuScene::gatherCoin()
{
    GoldMineSystem::getInstance()->sendGetGoldRequest();
    m_mineTimer = 0;
}

void MenuScene::hideCoinButton()
{
    // Also makes canGatherCoin() false, which lets updateMine() announce the next gold.
    setOffered(m_goldButton, false);
}

void MenuScene::receiveGold(int amount, int diamondGive)
{
    m_coinArmature->play("Animation2");
    DigitLabel* label = addAt(*this, makeDigitLabel(std::to_string(amount), 0.8f), kMineCoinPosition + Vec2{0, 30});
    label->setColor({255, 255, 0});
    // The label rises 40 points while it fades and then removes itself; otherwise each collection
    // would leave an invisible one behind.
    label->run(act::sequence(act::spawn(act::fadeOut(0.3f), act::moveBy(0.3f, {0, 40})),
                             act::call([label] { label->removeFromParent(); })));
    if (diamondGive > 0) {
        m_diamondArmature->setVisible(true);
        m_diamondArmature->play("Animation2");
    }
}

void MenuScene::initTip()
{
    for (const auto& [taskId, task] : TaskSystem::getInstance()->m_noviceTasks) {
        displayTip(taskId, task.finished);
    }
}

void MenuScene::displayTip(int taskId, bool finished)
{
    for (NewPlayTip* older : m_tips) {
        older->moveDown();
    }
    NewPlayTip* tip = addAt(*this, NewPlayTip::create(taskId, finished), {70, 550}, kAboveHudZ);
    tip->setTag(TipLayer::kFloatingTipTagBase + taskId);
    // The tip is not in the list yet, so the size is its index: the third gets 2.
    tip->appear(static_cast<int>(m_tips.size()));
    m_tips.emplace_back(tip);
}

void MenuScene::removeTip(NewPlayTip* tip)
{
    std::erase_if(m_tips, [tip](const NewPlayTip* listed) { return listed == tip; });
    // Lower indexes are older tips that stand further down, so they move up; newer ones keep their
    // place and close the gap in the numbering. Of 0, 1 and 2, removing 1 moves 0 up and renumbers
    // 2 as 1.
    for (NewPlayTip* other : m_tips) {
        if (other->m_index < tip->m_index) {
            other->moveUp();
        } else {
            --other->m_index;
        }
    }
    // After the loop, which still reads the tip's m_index.
    removeChild(tip);
}

void MenuScene::keyBackClicked()
{
    // The key is handled here for other scenes as well, so the running scene's tag decides.
    switch (runningScene()->tag()) {
    case SceneTag::Home: goBackAtHome(); break;
    case SceneTag::WorldMap:
        if (findPopup(PopupTag::LevelPanel)) {
            closePopup(PopupTag::LevelPanel);
        } else {
            fadeToScene(scene());
        }
        break;
    case SceneTag::Search: fadeToScene(scene()); break;
    case SceneTag::Battle: engine::log("SCENE_GameMainScene_TAG"); break;
    default: break;
    }
}
