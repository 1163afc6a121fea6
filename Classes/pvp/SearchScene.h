#pragma once

#include "app/RollingCounter.h"
#include "engine/Engine.h"
#include "pvp/Army.h"

#include <array>
#include <string>
#include <vector>

class TeachHand;

/// The steps of the tutorial that leads through the first search, each named for what its hand points at.
namespace SearchTeachStep {
inline constexpr int Search = 1;
inline constexpr int ChangeArmy = 2;
inline constexpr int PickBoss = 3;
inline constexpr int PickMonster = 4;
inline constexpr int Fight = 5;
} // namespace SearchTeachStep

/// The arena. Under the clouds the player pays for a search; when they part, an opponent's defence lies open, and
/// there are thirty seconds to choose an army and attack, ask for another opponent, or leave.
class SearchScene : public engine::Scene {
public:
    /// The z of the dialogs that must cover all else in the arena.
    static constexpr int DialogZ = 55555;
    /// The z of the clouds while they close over an attack.
    static constexpr int ClosingCloudsZ = 5555;

    /// With `matched`, the opponent in DataModel and PVPSystem is shown at once.
    static SearchScene* create(bool matched);
    SearchScene();
    ~SearchScene() override;
    bool init(bool matched);
    void update(float dt) override;

    /// These set the player's gold or diamonds to current + delta, and roll the counter there.
    void setCoin(int current, int delta);
    void setDiamonds(int current, int delta);

    /// Starts a search, unless an attack or the gold is lacking.
    void onSearchButton();
    /// The opponent has been found.
    void searchCallBack();
    void buySearchTimeCallBack();
    void buyBattleTiLiCallBack();

    // For the army chooser.

    /// Shows the stored army anew.
    void changeMonster();
    /// Commits the scene to its one attack; the caller closes the clouds.
    void beginAttack();
    bool attackHasBegun() const { return m_attackBegun; }
    void displayTeachHand(int step);
    void hideTeachHand(int step);
    void finishTeachHand();

    int m_teachStep = 0; // SearchTeachStep
    bool m_teachDone = false;

private:
    template <class T = engine::Widget>
    T* find(std::string_view name) const
    {
        return m_uiLayer->find<T>(name);
    }

    void initMap(bool matched);
    void initUI(bool matched);
    void bindButtons();
    void addAttackPips();
    void changeTili();
    void cheackTeach();
    /// Null once the tutorial is done.
    TeachHand* teachHand(int step) const;

    void initTower();
    void addNeutralTower(int kind, int level, engine::Vec2 position);
    void loadDate();
    void displayMonster();

    void onSearchTapped();
    void searchFinish();
    void onFightTapped();
    void onNextTapped();
    void onBackTapped();
    void onCoinTapped();
    void onFrameEvent(const std::string& event);
    void attackOnTimeout();

    void updateCooldown();
    void updateDecision(float dt);
    void setCoin();
    void setDiamonds();
    void showGold(int gold);
    void updateCoin();
    void updateDiamonds();

    engine::Strong<engine::Widget> m_uiLayer;
    bool m_isMatched = false;
    bool m_isStopped = false; // the decision countdown
    bool m_attackBegun = false;
    int m_armyMonsterCount = 0;
    Army m_shownArmy{};
    engine::Strong<engine::Sprite> m_mapSprite;
    engine::Strong<engine::Widget> m_fightButton;
    engine::Strong<engine::Widget> m_matchedPanel;
    engine::Strong<engine::Widget> m_searchPanel;
    engine::Strong<engine::Widget> m_searchButton;
    engine::Strong<engine::TextWidget> m_cooldownLabel;
    bool m_cooldownShown = false;
    float m_secondTimer = 0;
    int m_decisionCountdown = 30;
    engine::Strong<engine::Armature> m_countdownArmature;
    engine::Strong<engine::Armature> m_cloudArmature;
    engine::Strong<engine::TextWidget> m_coinLabel;
    engine::Strong<engine::TextWidget> m_diamondLabel;
    engine::Strong<engine::LoadingBar> m_coinBar;
    RollingCounter m_coinRoll;
    RollingCounter m_diamondRoll;
    std::vector<engine::Strong<engine::ImageView>> m_attackPips; // the filled ones
    std::array<engine::Strong<TeachHand>, 5> m_teachHands;
};
