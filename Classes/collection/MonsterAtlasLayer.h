#pragma once

#include "app/MonsterId.h"
#include "app/Popup.h"
#include "engine/widgets/Widgets.h"

#include <array>

class TeachHand;
struct MonsetDataInfo;

/// The monster building's popup, in which the nine attack monsters are recruited and raised and their spare pieces
/// sold. The services change the records and then call it back.
class MonsterAtlasLayer : public Popup {
public:
    static MonsterAtlasLayer* create();
    MonsterAtlasLayer();
    ~MonsterAtlasLayer() override;
    bool init();

    void setMonsterInfo(int monsterId);
    /// Refreshes the red marks.
    void checkMonsterUpgrade();

    /// A recruit was accepted; this takes its pieces.
    void onBuyMonster(int monsterId);
    /// The pieces were sold; this credits the gold.
    void exchangeCallBack(int monsterId, int gold);
    void monsterClassUpgradeCallBack(int monsterId);

private:
    void initSelectors();
    void initAni();
    void bindButtons();

    void showDropLevelBlock(bool shown);
    void showDropLevels(const MonsetDataInfo& monster);
    void showStats(const MonsetDataInfo& monster);
    void showUpgradeBlock(const MonsetDataInfo& monster);
    void showCardFront(bool shown);
    void setMonsterHead(int monsterId);
    void hideMonsterHead();
    void displayMonsterPiece(int monsterId);

    void onUpgradeTapped();
    void onExchangeTapped();
    void turnCardToBack();
    void turnCardToFront();
    void FturnBCallBack();
    void BturnFCallBack();

    void initTeachHand();
    void displayTeachHand();
    void hideTeachHand();
    void finishTeachHand();

    int m_selectedMonster = 0;
    std::array<int, 3> m_dropLevels{};
    int m_openLevel = 0;
    bool m_isTurning = false;
    bool m_hasRecruited = false;
    std::array<engine::Strong<engine::ImageView>, MonsterId::AttackerCount> m_cardPictures;
    engine::Strong<TeachHand> m_teachHand;
    bool m_teachDone = false;
    bool m_teachArmed = false;
};
