#pragma once

#include "engine/Engine.h"

#include <vector>

class MenuScene;
struct BuildingDataInfo;
struct BuildingLook;

/// A building of the home scene. It shows its level, reacts to taps, and counts a running upgrade down in its record
/// of SingleSystem's building map.
class BuildingAnimation : public engine::Node {
public:
    static BuildingAnimation* create(int kind) { return engine::make<BuildingAnimation>(kind); }
    bool init(int kind);
    void update(float dt) override;

    /// Where it takes touches, in its parent's space.
    engine::Rect rect() const;
    void touchBeganResponse() { m_touched = true; }
    /// Does nothing unless the touch began on this building.
    void touchEndResponse();
    void cancleChooseState();
    /// Completes the running upgrade after a speed-up.
    void upgradeSuceess();

    void displayRedPoint() { m_redPoint->setVisible(true); }
    void hideRedPoint() { m_redPoint->setVisible(false); }
    bool hasRedPoint() const { return m_redPoint->isVisible(); }
    void displayHand() { m_hand->setVisible(true); }
    void hideHand() { m_hand->setVisible(false); }
    bool hasHand() const { return m_hand->isVisible(); }

    /// The countdown as it is shown; empty while none runs.
    std::string countdownText() const { return m_timeLabel->isVisible() ? m_timeLabel->text() : ""; }

    int m_kind = 0;
    int m_level = 1;
    bool m_chosen = false;
    bool m_upgrading = false;

private:
    /// Comes due at random intervals.
    struct IdleTimer {
        float elapsed = 0;
        float limit = 0;

        bool advance(float dt, float longestNextWait);
    };

    MenuScene* home() const;
    BuildingDataInfo* record() const;

    void initBody();
    void initUpgradeDisplay();
    void setDisplayInfo();
    void playLevel();
    void playBubble();
    void onFrameEvent(const std::string& event);
    void updateIdle(float dt);

    void setChooseState();
    void anctionCallBack();
    void recoverNormalState();

    void updateCountdown(float dt);
    void raiseLevel(BuildingDataInfo& building);
    /// The time, the bar, the worker and his wood; all hidden when no time remains.
    void showCountdown(int remaining, int total);
    void timeChange(int seconds);
    void prograssChange(int remaining, int total);

    const BuildingLook* m_look = nullptr;
    bool m_touched = false;

    /// What bounces and pulses: the main armature, or the gate's sprite.
    engine::Strong<engine::Node> m_body;
    engine::Strong<engine::Armature> m_mainArmature;
    engine::Strong<engine::Armature> m_clickArmature;
    engine::Strong<engine::Armature> m_finishArmature;
    engine::Strong<engine::Armature> m_bubbleArmature;
    engine::Strong<engine::Node> m_arrow;
    engine::Strong<engine::Node> m_redPoint;
    engine::Strong<engine::Node> m_hand;
    IdleTimer m_idleTimer;
    IdleTimer m_bubbleTimer;

    engine::Strong<engine::Node> m_farmer;
    std::vector<engine::Strong<engine::Node>> m_woodPiles;
    engine::Strong<engine::DigitLabel> m_timeLabel;
    engine::Strong<engine::Node> m_progressBack;
    engine::Strong<engine::ProgressTimer> m_progress;
    float m_secondTimer = 0;
};
