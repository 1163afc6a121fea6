/*
 * Shows up to seven days of rewards and lets the player claim today's. init() copies the current
 * day and its claimed state from LoginSystem, addDay() fills m_days, and setSelected() then
 * switches lights, pictures and the receive button by that map, so the days must be added before
 * one is selected. The claim goes out through LoginSystem, and onSignCallback() marks the day and
 * tells the home scene.
 */
#include "home/DailyRewardsLayer.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/MapLookup.h"
#include "app/RewardType.h"
#include "app/Screen.h"
#include "app/SoundId.h"
#include "home/MenuScene.h"

using namespace engine;

namespace {

/// Empty for a type that has no picture.
std::string pictureOf(int rewardType)
{
    switch (rewardType) {
    case RewardType::Gold: return "icon_coin.png";
    case RewardType::Experience: return "atlas_exp.png";
    case RewardType::Honour: return "icon_honor.png";
    case RewardType::Diamonds: return "icon_diamond.png";
    default: return RewardType::isItem(rewardType) ? format("item%d.png", rewardType) : "";
    }
}

} // namespace

bool DailyRewardsLayer::init()
{
    const LoginSystem* login = LoginSystem::getInstance();
    m_today = login->m_signInDay;
    m_signed = login->m_signedToday;

    initLayout("UI_Sign.ExportJson");
    bounce(find("Image_1"));
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });
    m_receiveButton = find("Button_receive");
    onTap(m_receiveButton, UiSound::Click, [this] { sendSignRequest(); });

    for (int day = 1; day <= kDays; ++day) {
        // A day without a reward gets no tap handler and no entry in m_days.
        if (const DailyLoginData* reward = findIn(login->m_dailyRewards, day)) {
            addDay(*reward);
        }
    }
    setSelected(m_today);
    return true;
}

void DailyRewardsLayer::addDay(const DailyLoginData& reward)
{
    const int day = reward.weekDay;
    Widget* button = find(format("Button_%d", day));
    onTap(button, UiSound::Select, [this, day] { setSelected(day); });

    auto* picture = make<ImageView>(pictureOf(reward.rewardType));
    picture->setScale(RewardType::isItem(reward.rewardType) ? 0.7f : 1.0f);
    button->addChild(picture, 2);

    auto* detail = make<ImageView>(pictureOf(reward.rewardType));
    detail->setPosition({0, 50});
    find("Image_information")->addChild(detail);

    Widget* signedMark = find(format("Image_signin_%d", day));
    // With today at 3, days 1 and 2 carry the mark at once, and day 3 only if it is already
    // claimed.
    signedMark->setVisible(day < m_today || (day == m_today && m_signed));
    find(format("Image_nosign_%d", day))->setVisible(day != m_today);
    m_days[day] = {find(format("Image_light%d", day)), signedMark, detail, reward.rewardCount};
}

void DailyRewardsLayer::setSelected(int day)
{
    for (const auto& [number, shown] : m_days) {
        shown.light->setVisible(number == day);
        shown.detail->setVisible(number == day);
    }
    const Day* selected = findIn(m_days, day);
    if (selected) {
        setText("AtlasLabel_coin", format(":%d", selected->count));
    }
    // Other days can be looked at but not claimed, which is why sendSignRequest() can send m_today
    // whatever is selected.
    setOffered(m_receiveButton, selected && day == m_today && !m_signed);
}

void DailyRewardsLayer::sendSignRequest() const
{
    LoginSystem::getInstance()->sendGetLoginRewardRequest(m_today);
}

void DailyRewardsLayer::onSignCallback()
{
    // Kept so that picking another day and coming back to today does not offer the button again.
    m_signed = true;
    setOffered(m_receiveButton, false);
    if (const Day* today = findIn(m_days, m_today)) {
        today->signedMark->setVisible(true);
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setNewDailRewards(1);
    }
}
