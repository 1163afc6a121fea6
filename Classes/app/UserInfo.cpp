/*
 * Holds the account's figures, counts down to the next stamina point and PvP refill, and passes
 * the host's store login on to the login system. setHumanData and setPVPHumanData start the
 * timers, and update steps those that are on, measuring whole seconds on the clock and ignoring
 * its dt argument. The store login crosses threads through one record behind a mutex:
 * handOverStoreLogin fills it, and the next update empties it and sends the request or shows the
 * failure.
 */
#include "app/UserInfo.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/Global.h"
#include "app/Host.h"
#include "app/Screen.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "home/MenuScene.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

constexpr std::size_t MaxVersionNameBytes = 99;
constexpr int MsPerSecond = 1000;

/// What the host has handed over and the next frame has yet to take. It lies outside the instance, because the host's
/// thread must not be the one to create that.
struct StoreLogin {
    bool m_loginFailed = false;
    bool m_storeLoginPending = false;
    std::string m_storeUid;
    std::string m_storeSession;
};

std::mutex storeLoginMutex;
StoreLogin storeLogin;

// Reading and clearing happen under one lock, so each answer is acted on once. The lock is
// released before the request is sent, so the host's thread does not wait for that.
StoreLogin takeHandOver()
{
    const std::lock_guard lock(storeLoginMutex);
    return std::exchange(storeLogin, {});
}

} // namespace

UserInfo* UserInfo::getInstance()
{
    // The link is never destroyed, so that the instance outlives the stage.
    static const auto* instance = new engine::Strong<UserInfo>(new UserInfo());
    return *instance;
}

UserInfo::UserInfo() : m_staminaTick(Global::millisecondNow())
{
    engine::stage().setNotificationNode(this);
    getNetWorking();
    getVersionCode();
    getVersionName();
}

void UserInfo::handOverStoreLogin(std::string uid, std::string session)
{
    const std::lock_guard lock(storeLoginMutex);
    // A failure leaves an earlier login that is still waiting untouched. If both arrive within one
    // frame, the request is sent and the message is shown as well.
    if (uid == "0") {
        storeLogin.m_loginFailed = true;
        return;
    }
    storeLogin.m_storeUid = std::move(uid);
    storeLogin.m_storeSession = std::move(session);
    storeLogin.m_storeLoginPending = true;
}

void UserInfo::setGold(int gold)
{
    // With a capacity of 500, 620 becomes 500 and -5 becomes 0. The floor is applied last, so the
    // result is never negative, whatever the capacity.
    m_gold = std::max(std::min(gold, Global::getInstance()->m_goldLimit), 0);
}

void UserInfo::setDiamonds(int diamonds)
{
    m_diamond = std::max(diamonds, 0);
}

void UserInfo::setHumanData(int current, int maximum, int countdownMs, int intervalMs)
{
    m_stamina = current;
    m_staminaMax = maximum;
    // The division drops part of a second: 1500 ms becomes 1.
    m_staminaCountdown = countdownMs / MsPerSecond;
    m_staminaInterval = intervalMs / MsPerSecond;
    // The tick is reset only when the timer goes from off to on. New figures during a running
    // countdown replace the seconds left but do not delay the step in progress.
    if (current < maximum && !m_staminaTimerOn) {
        m_staminaTick = Global::millisecondNow();
        m_staminaTimerOn = true;
    } else if (current >= maximum && m_staminaTimerOn) {
        stopStaminaTimer();
    }
}

void UserInfo::setPVPHumanData(int count, int countdownMs)
{
    m_pvpCount = count;
    m_pvpCountdown = countdownMs / MsPerSecond;
    // A countdown of 0 does not stop a running timer here; the next stepPvpCountdown does, since
    // it keeps the value at 0 and then clears the flag.
    if (m_pvpCountdown > 0 && !m_pvpTimerOn) {
        m_pvpTick = Global::millisecondNow();
        m_pvpTimerOn = true;
    }
}

void UserInfo::getNetWorking()
{
    // When the host gives no answer, the previous value stays, which is true at the start.
    m_isNetworking = Host::current().hasNetwork().value_or(m_isNetworking);
    engine::log("m_isNetworking:%d", m_isNetworking);
}

void UserInfo::getVersionCode()
{
    m_versionCode = Host::current().versionCode().value_or(m_versionCode);
    engine::log("m_versionCode:%d", m_versionCode);
}

void UserInfo::getVersionName()
{
    const std::string name = Host::current().versionName().value_or("1.0.2");
    if (!name.empty()) {
        m_versionName = engine::cutUtf8(name, MaxVersionNameBytes);
    }
}

void UserInfo::onLoginLumora()
{
    Host::current().startStoreLogin();
}

void UserInfo::onKillProcessOrExit()
{
    Host::current().exitProcess();
}

void UserInfo::update(float /*dt*/)
{
    takeStoreLogin();
    if (m_staminaTimerOn) {
        if (m_stamina >= m_staminaMax) {
            // The return also skips the PvP step, but for this frame only, because the stamina
            // timer is now off.
            stopStaminaTimer();
            return;
        }
        stepStamina();
    }
    if (m_pvpTimerOn) {
        stepPvpCountdown();
    }
}

void UserInfo::takeStoreLogin()
{
    const StoreLogin login = takeHandOver();
    if (login.m_storeLoginPending) {
        LoginSystem::getInstance()->onSendLoginClientRequest(StoreChannel, login.m_storeUid, login.m_storeSession,
                                                             LoginKind::Account);
    }
    if (login.m_loginFailed) {
        showMessage(ConfirmId::StoreLoginFailed, 4);
    }
}

/// A long stall gives one point at most; the stamina service's next reply brings the true values.
void UserInfo::stepStamina()
{
    const int seconds = Global::millisecondsSince(m_staminaTick) / MsPerSecond;
    if (seconds < 1) {
        return;
    }
    m_staminaTick = Global::millisecondNow();
    // All whole seconds since the last tick are taken off at once: after a gap of 3.4 seconds, 10
    // becomes 7.
    m_staminaCountdown -= seconds;
    auto* home = runningSceneAs<MenuScene>();
    if (home) {
        home->updataTiLi(m_staminaCountdown);
    }
    if (m_staminaCountdown > 0) {
        return;
    }
    ++m_stamina;
    if (home) {
        home->setTiLi();
    }
    // An overrun is not carried over: from -7 the countdown restarts at the full interval. This
    // must come before the check for full stamina, because stopStaminaTimer sets the countdown to
    // 0.
    m_staminaCountdown = m_staminaInterval;
    if (m_stamina >= m_staminaMax) {
        stopStaminaTimer();
    }
}

void UserInfo::stopStaminaTimer()
{
    m_staminaTimerOn = false;
    m_staminaCountdown = 0;
}

void UserInfo::stepPvpCountdown()
{
    if (Global::millisecondsSince(m_pvpTick) < MsPerSecond) {
        return;
    }
    m_pvpTick = Global::millisecondNow();
    // One second is taken off per step, however long the gap was. Reaching 0 only ends the timer;
    // m_pvpCount stays as it is.
    m_pvpCountdown = std::max(m_pvpCountdown - 1, 0);
    m_pvpTimerOn = m_pvpCountdown > 0;
}
