#pragma once

#include "engine/scene/Node.h"

#include <string>

/// The player's account, and what the host has told the game. As the stage's notification node it runs the stamina
/// and PvP countdowns after every frame, and acts on the store login that the host hands over.
class UserInfo : public engine::Node {
public:
    /// The channel whose players sign in through the app store.
    static constexpr int StoreChannel = 1;

    static UserInfo* getInstance();

    /// The host's answer to onLoginLumora; the uid "0" means that the login failed. May be called on any thread.
    static void handOverStoreLogin(std::string uid, std::string session);

    /// Sets the gold, held within 0 and the gold capacity.
    void setGold(int gold);
    /// Sets the diamonds, not below 0.
    void setDiamonds(int diamonds);

    void setHumanData(int current, int maximum, int countdownMs, int intervalMs);
    void setPVPHumanData(int count, int countdownMs);

    // These three ask the host and store its answer.
    void getNetWorking();
    void getVersionCode();
    void getVersionName();

    void onLoginLumora();
    void onKillProcessOrExit();

    void update(float dt) override;

    int m_gold = 0;
    int m_diamond = 0;
    int m_star = 0;
    int m_medal = 0;
    std::string m_versionName;
    int m_versionCode = 1;
    int m_channelId = StoreChannel;
    int m_userId = 0; // 0 until the account is validated
    bool m_isNew = true;

    int m_stamina = 0;
    int m_staminaCountdown = 0; // seconds until the next point
    int m_staminaMax = 0;
    int m_staminaInterval = 300; // seconds per point
    bool m_staminaTimerOn = false;

    bool m_pvpTimerOn = false;
    int m_pvpCount = 0;     // attacks left
    int m_pvpCountdown = 0; // seconds until they refill

    std::string m_nickname;
    bool m_isNetworking = true;
    int m_iconId = 1;
    int m_farmerGold = 0;   // gold workers, with the one that every base has
    int m_farmerCastle = 0; // builders, likewise

private:
    UserInfo();

    void takeStoreLogin();
    void stepStamina();
    void stopStaminaTimer();
    void stepPvpCountdown();

    // The clock at the last step of each countdown.
    int m_staminaTick = 0;
    int m_pvpTick = 0;
};
