/*
 * Shows how a campaign level, a sweep or an attack ended. Both init overloads go through open,
 * which picks the music, loads the layout and hides its panels; they then fill the reward lists
 * while those are still out of sight. For a fought battle the star animation plays first, and its
 * event calls popResultLayer, which reveals the matching panel and connects its buttons. A sweep
 * skips the animation and gets its panel at once. The buttons that leave a battle tear it down
 * before they change scene or send a request.
 */
#include "battle_ui/GameResultLayer.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/BattleUiHelpers.h"
#include "campaign/StoryScene.h"
#include "campaign/WorldMapScene.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int kMaxStars = 3;
constexpr Vec2 kStarsPosition{640, 450};
constexpr float kAmountScale = 0.4f;
// The height of a row's amount.
constexpr float kCampaignAmountY = -30;
constexpr float kAttackAmountY = -10;
// Places the picture relative to the amount: in a campaign row it lies at -30 + 30 = 0, in an
// attack row at -10 + 30 = 20.
constexpr float kPictureAboveAmount = 30;

/// ':' is the digit font's multiplication sign.
std::string amountText(int amount)
{
    return format(":%d", amount);
}

ImageView* addRow(ListView& list)
{
    auto* row = make<ImageView>("game_box_100.png");
    list.addItem(row);
    return row;
}

/// On a dark plate, which keeps it legible over a picture.
void addAmount(Node* row, std::string_view amount, Vec2 position, float scale)
{
    // The plate is added first to lie beneath the digits, but gets its width only once they exist:
    // digits 40 wide give a plate of 52.
    ImageView* plate = addImage(row, "result_amount", position);
    const DigitLabel* label = addDigits(row, amount, position, scale);
    plate->setSize({label->boundingBox().width + 12, plate->contentSize().height});
}

void addRewardRow(ListView& list, std::string_view picture, float scale, std::string_view amount, float amountY)
{
    ImageView* row = addRow(list);
    addImage(row, picture, {0, amountY + kPictureAboveAmount}, scale);
    addAmount(row, amount, {0, amountY}, kAmountScale);
}

void addExperienceRow(ListView& list, std::string_view portrait, int experience)
{
    ImageView* row = addRow(list);
    addImage(row, "atlas_box4.png", {}, 0.9f);
    addImage(row, portrait, {0, 5}, 0.7f);
    // The symbol's right edge and the number's left edge both sit at x = 10, so they meet however
    // long the number is.
    addImage(row, "atlas_exp.png", {10, -30}, 0.5f)->setAnchor({1, 0.5f});
    addDigits(row, amountText(experience), {10, -30}, kAmountScale)->setAnchor({0, 0.5f});
}

void replay()
{
    // Stamina is checked before anything is torn down, so a refusal leaves the battle and this
    // layer as they are.
    if (!refuseReplayForStamina()) {
        clearBattle();
        HeartSystem::getInstance()->sendUseHeartRequest(false);
    }
}

void returnToMap()
{
    clearBattle();
    fadeToScene(WorldMapScene::createScene(false, 0));
}

void returnHome()
{
    clearBattle();
    GoldMineSystem::getInstance()->sendGoldMineData();
}

void closeSweep()
{
    // The counts live in DataModel and outlast this layer. Unless they were zeroed, the next
    // result would list these kills again.
    DataModel::getInstance()->m_killCounts.fill(0);
    closePopup(PopupTag::SweepResult);
}

} // namespace

GameResultLayer* GameResultLayer::create(int level, int stars, int gold, int itemId, int heroExp, int secondHeroExp,
                                         bool isSweep)
{
    return make<GameResultLayer>(level, stars, gold, itemId, heroExp, secondHeroExp, isSweep);
}

GameResultLayer* GameResultLayer::create(int honour, int gold, int rankGold, int stars, int boss1Id, int boss1Exp,
                                         int boss2Id, int boss2Exp)
{
    return make<GameResultLayer>(honour, gold, rankGold, stars, boss1Id, boss1Exp, boss2Id, boss2Exp);
}

bool GameResultLayer::init(int level, int stars, int gold, int itemId, int heroExp, int secondHeroExp, bool isSweep)
{
    m_level = level;
    open(stars, gold);
    if (!isSweep) {
        playStars();
    }
    // A lost level lists no rewards; its panel waits for the animation's event.
    if (m_stars <= 0) {
        // A sweep without stars has no panel, and so no button: it must not block the map.
        m_uiLayer->setVisible(!isSweep);
        return true;
    }
    if (isSweep) {
        setPresent(m_sweepPanel, true);
        // Connected here because a sweep plays no animation whose event could lead to
        // popResultLayer.
        onTap(m_sweepPanel->find("Button_quit_sweep"), UiSound::Click, closeSweep);
        listKills();
    }
    listCampaignRewards(*m_uiLayer->find<ListView>(isSweep ? "ListView_sweep_victory" : "ListView_game_victory"),
                        itemId, heroExp, secondHeroExp);
    return true;
}

bool GameResultLayer::init(int honour, int gold, int rankGold, int stars, int boss1Id, int boss1Exp, int boss2Id,
                           int boss2Exp)
{
    open(stars, gold);
    playStars();
    if (m_stars <= 0) {
        // The loss is written without its sign behind a '>' character: an honour of -12 becomes
        // ">12".
        addRewardRow(*m_uiLayer->find<ListView>("ListView_battle_fail"), "icon_honor.png", 1,
                     format(">%d", std::abs(honour)), kAttackAmountY);
        return true;
    }
    ListView& list = *m_uiLayer->find<ListView>("ListView_battle_victory");
    addRewardRow(list, "icon_honor.png", 1, amountText(honour), kAttackAmountY);
    addRewardRow(list, "icon_coin.png", 1, amountText(gold), kAttackAmountY);
    addRewardRow(list, "icon_coin.png", 1, amountText(rankGold), kAttackAmountY);
    for (const auto& [bossId, experience] : {std::pair{boss1Id, boss1Exp}, std::pair{boss2Id, boss2Exp}}) {
        // An id of 0 or less stands for no boss and gets no row.
        if (bossId > 0) {
            addExperienceRow(list, monsterPortrait(bossId), experience);
        }
    }
    return true;
}

void GameResultLayer::open(int stars, int gold)
{
    // Capped because the number becomes part of an animation name: 5 stars count as 3. Zero and
    // negative values pass through and mean defeat.
    m_stars = std::min(stars, kMaxStars);
    m_gold = gold;
    SoundManager::sharedGameSoundManager()->playBackgroundMusic(stars > 0 ? Music::Victory : Music::Defeat);

    m_uiLayer = addLayout(this, "UI_Battle_Result.ExportJson");
    // Hiding also disables, so nothing in a panel can be tapped before setPresent brings it back.
    const auto findHidden = [this](const char* name) {
        Widget* widget = m_uiLayer->find(name);
        setPresent(widget, false);
        return widget;
    };
    m_monsterImage = findHidden("Image_monster");
    m_gameVictoryPanel = findHidden("Panel_game_victory");
    m_gameFailPanel = findHidden("Panel_game_fail");
    m_battleVictoryPanel = findHidden("Panel_battle_victory");
    m_battleFailPanel = findHidden("Panel_battle_fail");
    m_sweepPanel = findHidden("Panel_battle_sweep");
}

void GameResultLayer::playStars()
{
    // Stops touches on the battlefield beneath the result. This needs a running battle, which a
    // sweep does without.
    battle().m_touchEnabled = false;
    // The rays belong to a victory only, and are added first so that the stars are drawn over
    // them.
    if (m_stars > 0) {
        Armature* rays = makeArmature("ui_gameresult2", "UI_Result_1");
        rays->setPosition(kStarsPosition);
        addChild(rays);
    }
    // Two stars play UI_Result_2; none play the failure animation.
    Armature* stars = makeArmature("ui_gameresult", m_stars > 0 ? format("UI_Result_%d", m_stars) : "UI_fail_4");
    stars->setPosition(kStarsPosition);
    stars->setEventHandler([this](const std::string& event) {
        // The event tells victory from defeat and the game mode tells attack from campaign;
        // together they pick one of four panels. Other events are ignored.
        const bool attack = Global::getInstance()->m_gameMode == GameMode::Attack;
        if (event == "onSuccess") {
            popResultLayer(attack ? ResultType::AttackVictory : ResultType::CampaignVictory);
        } else if (event == "onFail") {
            popResultLayer(attack ? ResultType::AttackDefeat : ResultType::CampaignDefeat);
        }
    });
    addChild(stars);
}

// Reveals one panel and connects only the buttons that belong to it. The panels start hidden and
// nothing here hides one again, so it is meant to run once per layer.
void GameResultLayer::popResultLayer(ResultType type)
{
    m_resultType = type;
    const auto showPanel = [](Widget* panel, const char* title) {
        setPresent(panel, true);
        bounce(panel->find(title));
    };
    switch (m_resultType) {
    case ResultType::CampaignVictory:
        showPanel(m_gameVictoryPanel, "Image_game_victory");
        onTap(m_uiLayer->find("Button_replay"), UiSound::Click, replay);
        onTap(m_uiLayer->find("Button_next"), UiSound::Click, [this] { goToNextLevel(); });
        listKills();
        break;
    case ResultType::CampaignDefeat:
        showPanel(m_gameFailPanel, "Image_game_fail");
        onTap(m_uiLayer->find("Button_pve_quit"), UiSound::Click, returnToMap);
        onTap(m_uiLayer->find("Button_pve_replay"), UiSound::Click, replay);
        break;
    case ResultType::AttackVictory:
        showPanel(m_battleVictoryPanel, "Image_battle_victory");
        onTap(m_uiLayer->find("Button_quit_victory"), UiSound::Click, returnHome);
        break;
    case ResultType::AttackDefeat:
        showPanel(m_battleFailPanel, "Image_game_fail");
        onTap(m_uiLayer->find("Button_quit_battle_fail"), returnHome);
        m_uiLayer->find("Image_fail_honor")->setVisible(true);
        m_uiLayer->find("AtlasLabel_fail_honor")->setVisible(true);
        break;
    }
}

void GameResultLayer::listCampaignRewards(ListView& list, int itemId, int heroExp, int secondHeroExp) const
{
    addExperienceRow(list, heroPortrait(HeroId::Main), heroExp);
    // The second hero's experience is listed only if a hero beyond the main one was taken along;
    // otherwise secondHeroExp goes unused.
    if (const int secondHero = Global::getInstance()->m_heroId; secondHero > HeroId::Main) {
        addExperienceRow(list, heroPortrait(secondHero), secondHeroExp);
    }
    // Reads the amount that open stored, so open must have run before.
    if (m_gold > 0) {
        addRewardRow(list, "icon_coin.png", 1, amountText(m_gold), kCampaignAmountY);
    }
    if (itemId > 0) {
        addRewardRow(list, format("item%d.png", itemId), 0.7f, amountText(1), kCampaignAmountY);
    }
}

void GameResultLayer::listKills()
{
    setPresent(m_monsterImage, true);
    auto* list = m_uiLayer->find<ListView>("ListView_monster");
    int kind = 0;
    for (const int kills : DataModel::getInstance()->m_killCounts) {
        // Monster ids start at 1 while the counts start at slot 0, so the step comes before the
        // test: slot 0 belongs to monster_1.png. Kinds without kills are skipped but still
        // counted.
        ++kind;
        if (kills > 0) {
            auto* entry = make<ImageView>(monsterPortrait(kind));
            addAmount(entry, amountText(kills), {20, -30}, 0.5f);
            list->addItem(entry);
        }
    }
}

void GameResultLayer::goToNextLevel() const
{
    clearBattle();
    // A comic that is due after this level takes precedence over the map. Otherwise the map is
    // opened with the following level, so finishing level 4 passes 5.
    if (const int level = Global::getInstance()->m_level; StoryScene::isComicDueAfter(level)) {
        stage().showScene(StoryScene::scene(level));
    } else {
        fadeToScene(WorldMapScene::createScene(false, m_level + 1));
    }
}
