// The hero hall's two tutorials: a hand at the first weapon upgrade, and hands that lead to the first boss grade.
#include "collection/HeroUpgradeLayer.h"

#include "app/Global.h"
#include "app/HeroId.h"
#include "app/MonsterId.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "home/MenuScene.h"

#include <utility>

namespace {

void finishTeach(TeachHand* hand, bool& done, const char* settingsKey)
{
    hand->setVisible(false);
    // exchange sets the flag and hands back its old value, so a tutorial that was already
    // finished, now or by the saved setting, is not saved or reported to the home scene again.
    if (std::exchange(done, true)) {
        return;
    }
    Global::setBoolForKey(settingsKey, true);
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->finishHeroTeach();
    }
}

} // namespace

void HeroUpgradeLayer::initTeachHands()
{
    // The flags are loaded before the hands are placed, because the boss tab's hand is shown or
    // hidden by them below.
    m_heroTeachDone = Global::getBoolForKey(SettingsKey::TeachHero);
    m_bossTeachDone = Global::getBoolForKey(SettingsKey::TeachBoss);
    m_heroHand = addHiddenHand(this, {965, 120});
    m_bossHand = addHiddenHand(this, {1020, 215});
    m_bossTabHand = addHiddenHand(this, {780, 620});
    m_bossTabHand->setVisible(!m_bossTeachDone && m_bossTabHandShown);
}

void HeroUpgradeLayer::updateHeroTeach(int id)
{
    const HeroDataInfo hero = heroOrBlank(id);
    const bool due = !m_heroTeachDone && id == HeroId::Main && canRaiseWeapon(hero);
    m_heroHand->setVisible(due);
    // This player has learnt it on another device.
    if (due && hero.equip > 0) {
        // The hand was made visible just above, and this call hides it again.
        finishHeroTeach();
    }
}

void HeroUpgradeLayer::updateBossTeach()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    // The hand is about the first boss's very first grade, so a boss already at grade 1 does not
    // bring it up, even if the tutorial is not marked as done.
    m_bossHand->setVisible(!m_bossTeachDone && bossId() == MonsterId::FirstBoss && boss.starLevel == 0 &&
                           canRaiseGrade(boss));
}

void HeroUpgradeLayer::finishHeroTeach()
{
    finishTeach(m_heroHand, m_heroTeachDone, SettingsKey::TeachHero);
}

void HeroUpgradeLayer::finishBossTeach()
{
    finishTeach(m_bossHand, m_bossTeachDone, SettingsKey::TeachBoss);
}
