/*
 * Checks state that lives beside the scenes: the stamina and PvP countdowns, the settings kept per
 * player, and the texts of messages and tutorial hands. The countdown tests move the clock and
 * then run a single frame, as after a stall, and read the figures from the user or from the banner
 * that shows them. The dialog tests open one text after another on an empty scene.
 */
#include "app/ConfirmLayer.h"
#include "app/Global.h"
#include "app/HumanBanner.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "support/GameTest.h"

namespace {

class PlayerState : public GameTest {
protected:
    /// One frame, after a stall.
    void frameAfter(double seconds)
    {
        skipClock(seconds);
        // The frame itself lasts zero seconds, so the countdown can learn of the elapsed time only
        // from the clock.
        runFrame(0);
    }
};

TEST_F(PlayerState, StaminaRefillsAcrossTheClocksWrap)
{
    // The millisecond clock stands 2000 below its largest value, so the 3.5 seconds carry it over
    // into negative numbers. The 120 s left become 116.5, shown as 117 because a started second
    // counts in full.
    setClock(INT32_MAX - 2000);
    UserInfo* user = UserInfo::getInstance();
    user->setHumanData(3, 5, 120'000, 300'000);
    frameAfter(3.5);
    EXPECT_EQ(user->m_staminaCountdown, 117);

    // The stall covers many periods of 300 s but gives one point, and the countdown starts again
    // at its full length.
    frameAfter(5000);
    EXPECT_EQ(user->m_stamina, 4);
    EXPECT_EQ(user->m_staminaCountdown, 300);

    frameAfter(300);
    // The fifth point reaches the maximum, which stops the timer and leaves zero on the countdown.
    EXPECT_EQ(user->m_stamina, 5);
    EXPECT_EQ(user->m_staminaCountdown, 0);
    EXPECT_FALSE(user->m_staminaTimerOn);
}

TEST_F(PlayerState, TheBannerFollowsThePvpCountdown)
{
    UserInfo* user = UserInfo::getInstance();
    user->setPVPHumanData(2, 66'000);
    engine::Scene* scene = showEmptyScene();
    HumanBanner* banner = HumanBanner::create(HumanBanner::PvpAttacks);
    banner->setPosition({300, 600});
    scene->addChild(banner);
    frameAfter(1);
    // The second frame adds no time, so the banner shows 66 - 1 = 65 seconds as 1;05.
    runFrame(0);
    const auto labels = findAll<engine::DigitLabel>();
    EXPECT_EQ(labels.at(0)->text(), ":2");
    EXPECT_EQ(labels.at(1)->text(), "1;05");
    saveScreen("banner");

    // Seventy seconds outlast the 65 that remain. The timer stops at zero, and the count stays at
    // 2 because nothing here adds to it.
    for (int second = 0; second < 70; ++second) {
        frameAfter(1);
    }
    EXPECT_FALSE(user->m_pvpTimerOn);
    EXPECT_EQ(user->m_pvpCountdown, 0);
    EXPECT_EQ(user->m_pvpCount, 2);
}

TEST_F(PlayerState, SettingsBelongToThePlayerOnceThereIsOne)
{
    Global::setBoolForKey(SettingsKey::TeachCampaign, true);
    // From here on keys carry the player's id in front, so the value written before under the bare
    // key is not found.
    UserInfo::getInstance()->m_userId = 5;
    EXPECT_FALSE(Global::getBoolForKey(SettingsKey::TeachCampaign));
    Global::setIntegerForKey(SettingsKey::StoryOrder, 3);
    EXPECT_EQ(engine::settings().getInt("5_qn_story_order"), 3);
}

using Dialogs = GameTest;

TEST_F(Dialogs, EveryMessageAndValueHasItsText)
{
    showEmptyScene();
    const auto textFor = [&](int id, int value) {
        showMessageWithValue(id, value);
        const std::string text = textOf("Label");
        closePopup(PopupTag::Confirm);
        return text;
    };
    // These ids have no text of their own; the inner loop's condition skips them.
    const std::set unusedIds{25, 53, 63};
    for (int id = 1; id <= ConfirmId::Last; ++id) {
        for (int value = 0; value <= 11 && !unusedIds.contains(id); ++value) {
            EXPECT_NE(textFor(id, value), "") << id << ' ' << value;
        }
        runFrame();
    }
    // A text for the value itself is preferred; value 5 has none and falls back to the general
    // one.
    EXPECT_EQ(textFor(ConfirmId::ArrowStatueTooLow, 3), engine::localized("confirm_43_3"));
    EXPECT_EQ(textFor(ConfirmId::ArrowStatueTooLow, 5), engine::localized("confirm_43"));
}

TEST_F(Dialogs, TheNewestMessageIsOnTopAndClosesItself)
{
    showEmptyScene();
    showMessage(ConfirmId::NotEnoughGold, 20);
    showMessage(ConfirmId::AccountMalformed);
    runFor(0.3f);
    saveScreen("message");
    EXPECT_EQ(textOf("Label"), engine::localized("confirm_13"));
    // Cancelling closes the top message alone, and the older one beneath becomes the open message
    // again.
    tap("Button_cancel");
    EXPECT_EQ(openMessage(), ConfirmId::NotEnoughGold);
}

TEST_F(Dialogs, EveryTutorialStepHasItsText)
{
    engine::Scene* scene = showEmptyScene();
    for (const auto& [type, steps] :
         {std::pair{TeachType::Sweep, 1}, {TeachType::Attack, 3}, {TeachType::Campaign, 4}, {TeachType::Defence, 9}}) {
        for (int step = 0; step < steps; ++step) {
            // The former hand has to go first, or the label found at index 0 would still be its
            // own.
            scene->removeAllChildren();
            TeachHand* hand = TeachHand::create(type, step);
            hand->setPosition({50, 50});
            scene->addChild(hand);
            EXPECT_NE(findAll<engine::BitmapLabel>().at(0)->text(), "") << type << ' ' << step;
        }
    }
    saveScreen("hand");
}

} // namespace
