#pragma once

#include "app/BuildingKind.h"
#include "app/RollingCounter.h"
#include "engine/Engine.h"

#include <vector>

class BuildingAnimation;
class Cloud;
class NewPlayTip;
class TeachHand;

/// The home base: the island with its eight buildings, and the HUD. A new one is built each time the player comes
/// home, usually by GoldMineSystem::sendGoldMineData; what lasts is kept by the services.
class MenuScene : public engine::Scene {
public:
    static MenuScene* create() { return engine::make<MenuScene>(); }
    static MenuScene* scene() { return create(); }
    bool init();
    void update(float dt) override;

    /// The back key of the whole program: it acts on whichever scene is running.
    void keyBackClicked();

    // The HUD (MenuSceneHud.cpp)
    /// These two store the new amount in UserInfo, within its limits, and roll the counter to it.
    void setCoin(int current, int delta);
    void setDiamond(int current, int delta);
    // These show what is stored.
    void setCoin();
    void setDiamond();
    void setCoinMax();
    void setTiLi();
    void setHonor();
    void setName();
    void setLevel();
    void changehead();
    void setNewMail();
    void setNewTask(int unused = 0);
    /// Mode 1, after a claim, can only hide the sign-in mark; any other can only show it.
    void setNewDailRewards(int mode);
    /// The seconds until the next stamina point.
    void updataTiLi(int seconds);
    /// After a stamina purchase.
    void buyTili();

    // The gold mine and the novice tips
    bool canGatherCoin() const;
    void gatherCoin();
    void receiveGold(int amount, int diamondGive);
    /// Withdraws the offer to collect. The coin itself flies off with receiveGold.
    void hideCoinButton();
    void displayTip(int taskId, bool finished);
    /// Closes the gap that the tip leaves in the stack.
    void removeTip(NewPlayTip* tip);

    // The chosen building and its panel (MenuScenePanel.cpp)
    void displayAssistButton(int kind);
    void hideAssistButton();
    /// Only if the panel is that of the kind.
    void hideAssistButton(int kind);
    void cancleBuildingChooseState();
    /// Has the n-th building, in the order of their creation, look at its record again.
    void cancleBuildingChooseState(int n);
    void buildUpgradeCallBack(int castleId);
    void buildUpgradeSpeedCallBack(int castleId);
    /// The node of a BuildingKind; null for any other number.
    BuildingAnimation* building(int kind) const;

    // Red points and tutorials (MenuSceneGuide.cpp)
    void checkCastleUpgrade();
    void checkHeroUpgrade();
    void checkMonsterUpgrade();
    void checkWorkUpgrade();
    void checkShopUpgrade();
    void cheackTeach_work();
    void finishHeroTeach();

    /// A novice task's popup is open; it sets and clears this itself.
    bool m_tipOpen = false;

private:
    static constexpr int kNoBuilding = -1;
    static constexpr int kPopupZ = 4;

    void initBackdrop();
    void initBirdAnim();
    void initAnim();
    void addBuilding(int kind, engine::Vec2 position);
    void initTip();
    void updateMine(float dt);
    void updateClouds(float dt);

    void initHud();
    void initHudButtons();
    /// A tap on the button ends the choice of a building and then runs `action`.
    void onHudButton(std::string_view name, std::function<void()> action);
    void showGold(int gold);
    void showProtection();
    void updatAvoidTimer();
    void rollCounters();

    void initPanel();
    void onTouchBegan(engine::Vec2 point);
    void onTouchEnded();
    void closePanel();
    void showPanel(int kind);
    void upgradeSelected();
    void speedUpSelected();
    void enterSelected();
    void describeSelected();

    void initTeach();
    void cheackTeach();
    void checkBossTeachCondition();
    void checkCastleTeachCondition();
    void displayCastleTeach(bool show);
    void finishCastleTeach();
    void finishCampaignTeach();
    bool isPanelHandOn(int kind) const;
    static bool isHeroReadyForCastle(int castleLevel);

    engine::Strong<engine::Widget> m_ui;

    std::vector<engine::Strong<Cloud>> m_clouds;
    float m_cloudTimer = 0;
    std::size_t m_cloudIndex = 0;
    std::vector<engine::Strong<NewPlayTip>> m_tips; // oldest first

    engine::Strong<engine::Armature> m_coinArmature;
    engine::Strong<engine::Armature> m_diamondArmature;
    /// Touchable exactly while there is gold to collect.
    engine::Strong<engine::Widget> m_goldButton;
    float m_mineTimer = 0; // seconds since the last production step

    RollingCounter m_goldRoll;
    RollingCounter m_diamondRoll;
    int m_goldCap = 0; // the scale of the gold bar
    engine::Strong<engine::Armature> m_coinBurst;
    engine::Strong<engine::TextWidget> m_coinLabel;
    engine::Strong<engine::LoadingBar> m_coinBar;
    engine::Strong<engine::TextWidget> m_diamondLabel;
    engine::Strong<engine::TextWidget> m_staminaTimeLabel;
    engine::Strong<engine::TextWidget> m_shieldTimeLabel;
    engine::Strong<engine::Widget> m_shieldNoneImage;
    int m_protectionStamp = 0; // the clock at the last protection tick; 0 while none runs

    std::vector<engine::Strong<BuildingAnimation>> m_buildings;
    engine::Strong<engine::Widget> m_assistPanel;
    int m_selectedBuilding = kNoBuilding;
    bool m_touchOnBuilding = false;

    // A tutorial is armed when the player could do what it teaches. A hand that is on leads through the panel too.
    engine::Strong<TeachHand> m_castleHand;
    engine::Strong<TeachHand> m_panelHand;
    bool m_castleTeachDone = false;
    bool m_heroTeachDone = false;
    bool m_bossTeachDone = false;
    bool m_monsterTeachDone = false;
    bool m_pveTeachDone = false;
    bool m_castleTeachArmed = false;
    bool m_heroTeachArmed = false;
    bool m_bossTeachArmed = false;
    bool m_monsterTeachArmed = false;
    bool m_workTeachArmed = false;
    bool m_castleHandOn = false;
    bool m_heroHandOn = false;
    bool m_monsterHandOn = false;
    bool m_workHandOn = false;
};
