// The counters and buttons of the home scene.
#include "home/MenuScene.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/TimeText.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "campaign/TaskLayer.h"
#include "campaign/TiLilayer.h"
#include "home/DailyRewardsLayer.h"
#include "home/PerInforLayer.h"
#include "home/PlayerCard.h"
#include "home/SetLayer.h"
#include "pvp/MailLayer.h"

#include <algorithm>

using namespace engine;

// The widgets kept in fields are looked up first, because the setters further down write to them
// without a null test. The buildings must exist too, since setCoin goes on to
// checkCastleTeachCondition, which may read the castle's level.
void MenuScene::initHud()
{
    m_goldButton = m_ui->find("Button_gold");
    m_coinLabel = m_ui->find<TextWidget>("AtlasLabel_coin");
    m_coinBar = m_ui->find<LoadingBar>("ProgressBar_coin");
    m_diamondLabel = m_ui->find<TextWidget>("AtlasLabel_diamond");
    m_staminaTimeLabel = m_ui->find<TextWidget>("AtlasLabel_tili_time");
    m_shieldTimeLabel = m_ui->find<TextWidget>("AtlasLabel_shield_time");
    m_shieldNoneImage = m_ui->find("Image_shield_none");

    initHudButtons();
    setOffered(m_goldButton, GoldMineSystem::getInstance()->isCollectable());

    setNewDailRewards(0);
    setNewTask();
    setNewMail();
    updataTiLi(UserInfo::getInstance()->m_staminaCountdown);
    setName();
    setLevel();
    setHonor();
    setCoin();
    setTiLi();
    setDiamond();
    changehead();
    setCoinMax();
    showProtection();
}

// The panel closes before the action runs, so a popup or message never opens over a building that
// is still chosen. The action is moved into the tap handler, which has to keep it beyond this
// call.
void MenuScene::onHudButton(std::string_view name, std::function<void()> action)
{
    onTap(m_ui->find(name), UiSound::Click, [this, action = std::move(action)] {
        closePanel();
        action();
    });
}

void MenuScene::initHudButtons()
{
    onHudButton("Button_head", [] { openPopup(PerInforLayer::create(), PopupTag::Profile, kPopupZ); });
    onHudButton("Button_mail", [] { openPopup(MailLayer::create(), PopupTag::Mail, kPopupZ); });
    onHudButton("Button_task", [] { openPopup(TaskLayer::create(), PopupTag::Tasks, kPopupZ); });
    onHudButton("Button_daily_awards", [] { openPopup(DailyRewardsLayer::create(), PopupTag::DailyRewards, kPopupZ); });
    onHudButton("Button_set", [] { openPopup(SetLayer::create(), PopupTag::Settings, kPopupZ); });
    onHudButton("Button_rank", [] { RankingSystem::getInstance()->sendRankingDataRequest(); });
    onHudButton("Button_gold", [this] { gatherCoin(); });
    // This button has no action of its own; it only ends the choice of a building.
    onTap(m_ui->find("Button_diamond"), UiSound::Click, [this] { closePanel(); });

    onHudButton("Button_coin", [] {
        if (UserInfo::getInstance()->m_gold >= Global::getInstance()->m_goldLimit) {
            showMessage(ConfirmId::GoldFull);
            return;
        }
        // The origin is stored before the request goes out, so it is in place whenever the answer
        // arrives.
        ShopSystem::getInstance()->m_buyGoldOrigin = BuyGoldOrigin::Home;
        ShopSystem::getInstance()->sendGoldDataMessage();
    });
    onHudButton("Button_tili", [] {
        if (const UserInfo* user = UserInfo::getInstance(); user->m_stamina >= user->m_staminaMax) {
            showMessage(ConfirmId::StaminaFull);
            return;
        }
        // Set before the layer is created, so the layer can already read it while it is being
        // built.
        HeartSystem::getInstance()->m_buyOrigin = StaminaBuyOrigin::Home;
        openPopup(TiLilayer::create(), PopupTag::BuyStamina, kPopupZ);
    });
    onHudButton("Button_shield", [] {
        ShopSystem::getInstance()->m_openDiamondPage = true;
        ShopSystem::getInstance()->sendGetShopDataMessage();
    });
}

// The balance changes at once and only the display lags behind. With 500 and a delta of 200, 700
// is stored while the label starts at 500 and rollCounters moves it on. The cap is refreshed
// before showGold, which scales the bar by it. A delta of 0 counts as a loss for the sound and
// plays no burst.
void MenuScene::setCoin(int current, int delta)
{
    UserInfo::getInstance()->setGold(current + delta);
    m_goldCap = Global::getInstance()->m_goldLimit;
    m_goldRoll.startGold(current, delta);
    showGold(current);
    if (delta > 0) {
        m_coinBurst->play("Animation1");
    }
    playSound(delta > 0 ? UiSound::GoldUp : UiSound::GoldDown);
    // Has to follow setGold, because it judges the stored balance and not the one on the label.
    checkCastleTeachCondition();
}

// Jumps to the stored amount without sound or burst. It does not stop a roll in progress, which
// goes on writing to the label.
void MenuScene::setCoin()
{
    m_goldCap = Global::getInstance()->m_goldLimit;
    showGold(UserInfo::getInstance()->m_gold);
    checkCastleTeachCondition();
}

void MenuScene::showGold(int gold)
{
    m_coinLabel->setNumber(gold);
    // Without a cap the bar has no scale, so it keeps its length and only the number changes.
    if (m_goldCap != 0) {
        m_coinBar->setPercent(barPercent(gold, m_goldCap));
    }
}

void MenuScene::setCoinMax()
{
    m_ui->find<TextWidget>("AtlasLabel_max")->setNumber(Global::getInstance()->m_goldLimit);
}

// The label is not touched here, unlike in setCoin; it first changes with the next rollCounters.
void MenuScene::setDiamond(int current, int delta)
{
    UserInfo::getInstance()->setDiamonds(current + delta);
    m_diamondRoll.startDiamonds(current, delta);
}

void MenuScene::setDiamond()
{
    const int diamonds = UserInfo::getInstance()->m_diamond;
    // The label is the only record of the amount shown before, so it must be read before it is
    // overwritten. Going from 50 to 80 plays the rising sound; 80 to 50, or no change at all,
    // plays the falling one.
    playSound(leadingInt(m_diamondLabel->text()) < diamonds ? UiSound::DiamondsUp : UiSound::DiamondsDown);
    m_diamondLabel->setNumber(diamonds);
}

// Moves each rolling counter on by one step. When a step yields no value the stored balance is
// shown instead, so the display settles on what UserInfo holds even if its limits cut the sum that
// was rolled towards.
void MenuScene::rollCounters()
{
    const UserInfo* user = UserInfo::getInstance();
    if (m_goldRoll.isRolling()) {
        showGold(m_goldRoll.step().value_or(user->m_gold));
    }
    if (m_diamondRoll.isRolling()) {
        m_diamondLabel->setNumber(m_diamondRoll.step().value_or(user->m_diamond));
    }
}

void MenuScene::setTiLi()
{
    m_ui->find<TextWidget>("AtlasLabel_tili")->setNumber(UserInfo::getInstance()->m_stamina);
}

// At 0 or below the countdown is hidden, which is how buyTili removes it.
void MenuScene::updataTiLi(int seconds)
{
    m_staminaTimeLabel->setText(minutesSecondsText(seconds));
    m_staminaTimeLabel->setVisible(seconds > 0);
}

// Only displays, so the new diamonds and stamina must already be in UserInfo.
void MenuScene::buyTili()
{
    setDiamond();
    setTiLi();
    updataTiLi(0);
}

void MenuScene::setHonor()
{
    m_ui->find<TextWidget>("AtlasLabel_honor")->setNumber(UserInfo::getInstance()->m_medal);
}

void MenuScene::setName()
{
    m_ui->find<TextWidget>("Label_name")->setText(UserInfo::getInstance()->m_nickname);
}

void MenuScene::changehead()
{
    showPlayerHead(m_ui->find("Button_head"));
}

void MenuScene::setLevel()
{
    const PlayerLevel player = PlayerLevel::current();
    auto* experience = m_ui->find<TextWidget>("AtlasLabel_exp");
    experience->setText(player.text());
    // Until the main hero's record has come, the rest shows what it showed.
    if (!findIn(UpGradeSystem::getInstance()->m_heroes, HeroId::Main)) {
        return;
    }
    m_ui->find<TextWidget>("AtlasLabel_lv")->setNumber(player.level);
    // At the top level the experience text gives way to the max mark; exactly one of the two is
    // visible.
    experience->setVisible(!player.isTop());
    m_ui->find("BitmapLabel_max")->setVisible(player.isTop());
    m_ui->find<LoadingBar>("ProgressBar_exp")->setPercent(player.percent());
}

// This mark does not depend on m_newFightNoticeHome, which drives the castle's red point, so
// entering the castle clears that point and leaves the mail mark alone.
void MenuScene::setNewMail()
{
    const MailSystem* mail = MailSystem::getInstance();
    m_ui->find("Image_mail")->setVisible(mail->m_newNotice || mail->m_newFightNotice);
}

// With no active tasks the mark is hidden. The argument has no effect.
void MenuScene::setNewTask(int /*unused*/)
{
    const auto isFinished = [](const auto& entry) { return entry.second.finished; };
    m_ui->find("Image_task")->setVisible(std::ranges::any_of(TaskSystem::getInstance()->m_activeTasks, isFinished));
}

void MenuScene::setNewDailRewards(int mode)
{
    const LoginSystem* login = LoginSystem::getInstance();
    const bool afterClaim = mode == 1;
    // Comparing the two flags lets each mode act in one direction. Mode 1 passes only if today is
    // signed, and then hides the mark; mode 0 passes only if it is not, and then shows it. In the
    // other two cases, or on a day without a reward, the mark stays as it was.
    if (login->m_dailyRewards.contains(login->m_signInDay) && login->m_signedToday == afterClaim) {
        m_ui->find("Image_daily_awards")->setVisible(!login->m_signedToday);
    }
}

void MenuScene::showProtection()
{
    const int seconds = Global::getInstance()->m_avoidTime;
    m_shieldTimeLabel->setText(hoursMinutesText(seconds));
    m_shieldTimeLabel->setVisible(seconds > 0);
    m_shieldNoneImage->setVisible(seconds <= 0);
}

// Counts the protection down in Global, so the remaining time outlasts this scene. With 3 seconds
// left, the first call usually just starts the clock; a call at least 1000 ms later makes it 2,
// and so on down to 0. Calls in between return without touching the labels.
void MenuScene::updatAvoidTimer()
{
    int& seconds = Global::getInstance()->m_avoidTime;
    if (seconds <= 0) {
        return;
    }
    const bool firstFrame = m_protectionStamp == 0;
    if (!firstFrame && Global::millisecondsSince(m_protectionStamp) < 1000) {
        return;
    }
    // A shield that was bought during this visit loses its first second at once.
    if (!firstFrame || m_shieldNoneImage->isVisible()) {
        --seconds;
    }
    // Going back to 0 at the end makes the next protection start with a first frame again.
    m_protectionStamp = seconds > 0 ? Global::millisecondNow() : 0;
    showProtection();
}
