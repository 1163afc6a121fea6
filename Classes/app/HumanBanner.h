#pragma once

#include "engine/widgets/Labels.h"

/// Shows the PvP attacks left and the countdown to their refill.
class HumanBanner : public engine::Node {
public:
    /// The one kind of banner that there is.
    static constexpr int PvpAttacks = 1;

    static HumanBanner* create(int kind) { return engine::make<HumanBanner>(kind); }
    bool init(int kind);

    void changeTime();
    void changeHuman();
    void update(float dt) override;

private:
    engine::DigitLabel* addLabel(float x);
    int secondsLeft() const;

    engine::Strong<engine::DigitLabel> m_countLabel;
    engine::Strong<engine::DigitLabel> m_countdownLabel;
    int m_kind = PvpAttacks;
};
