/*
 * Hands the old sum and the change to the home scene if it is running, and otherwise stores their
 * total: 100 gold and -30 store 70.
 */
#include "home/HomeWallet.h"

#include "app/Screen.h"
#include "app/UserInfo.h"
#include "home/MenuScene.h"

void changeGold(int delta)
{
    UserInfo* user = UserInfo::getInstance();
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setCoin(user->m_gold, delta);
    } else {
        user->setGold(user->m_gold + delta);
    }
}

void changeDiamonds(int delta)
{
    UserInfo* user = UserInfo::getInstance();
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setDiamond(user->m_diamond, delta);
    } else {
        user->setDiamonds(user->m_diamond + delta);
    }
}
