#pragma once

#include "app/Popup.h"

#include <map>

struct DailyLoginData;

/// The week of daily rewards, where today's is claimed.
class DailyRewardsLayer : public Popup {
public:
    static DailyRewardsLayer* create() { return engine::make<DailyRewardsLayer>(); }
    bool init();

    /// For LoginSystem, once it has granted the reward.
    void onSignCallback();

private:
    static constexpr int kDays = 7;

    struct Day {
        engine::Strong<engine::Widget> light;
        engine::Strong<engine::Widget> signedMark;
        engine::Strong<engine::Widget> detail; // its picture in the detail box
        int count = 0;
    };

    void addDay(const DailyLoginData& reward);
    void setSelected(int day);
    void sendSignRequest() const;

    int m_today = 0;
    bool m_signed = false;
    engine::Strong<engine::Widget> m_receiveButton;
    std::map<int, Day> m_days; // those that the server has a reward for
};
