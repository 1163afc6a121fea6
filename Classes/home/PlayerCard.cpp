/*
 * Turns the stored hero and user records into the level, bar, id text and head picture that the
 * screens show. The level record is a snapshot by value, so it has to be taken again after the
 * experience changes.
 */
#include "home/PlayerCard.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/HeroId.h"
#include "app/MapLookup.h"
#include "app/UserInfo.h"

using namespace engine;

PlayerLevel PlayerLevel::current()
{
    // The top level needs nothing more, and shows a full bar of this size.
    constexpr int kTopLevelBar = 374;

    const HeroDataInfo* record = findIn(UpGradeSystem::getInstance()->m_heroes, HeroId::Main);
    // Without a record for the main hero, the defaults of HeroDataInfo are used.
    const HeroDataInfo hero = record ? *record : HeroDataInfo{};
    // Leaving here keeps the top level from asking for the experience of a level beyond it.
    if (hero.level == UpGradeSystem::kMaxLevel) {
        return {hero.level, kTopLevelBar, kTopLevelBar};
    }
    const int reached = UpGradeSystem::experienceForLevel(hero.level);
    const int needed = UpGradeSystem::experienceForLevel(hero.level + 1) - reached;
    // The stored experience is a running total. If this level starts at 100 and the next at 150, a
    // total of 120 gives 20 of 50, and 160 gives a surplus of 60, shown as 10 of 50.
    const int surplus = hero.exp - reached;
    // A battle raises the level by one at most, so the experience can be a level ahead.
    return {hero.level, surplus >= needed ? surplus - needed : surplus, needed};
}

bool PlayerLevel::isTop() const
{
    return level == UpGradeSystem::kMaxLevel;
}

std::string PlayerLevel::text() const
{
    return format("%d<%d", experience, needed);
}

float PlayerLevel::percent() const
{
    return barPercent(experience, needed);
}

std::string playerIdText()
{
    return format("%08d", UserInfo::getInstance()->m_userId);
}

ImageView* makeHeadImage(int iconId)
{
    auto* head = make<ImageView>(format("hero_head_%d.png", iconId));
    head->setScale(0.8f);
    return head;
}

void showPlayerHead(Widget* frame)
{
    constexpr int kHeadTag = 99;
    // The old picture goes first, or repeated calls would pile pictures up in the frame.
    frame->removeChildByTag(kHeadTag);
    frame->addChild(makeHeadImage(UserInfo::getInstance()->m_iconId), 0, kHeadTag);
}

float barPercent(int part, int whole)
{
    // The fraction is cut off, not rounded: 16 of 36 is 44.4 and gives 44.
    return whole == 0 ? 0 : static_cast<float>(std::trunc(100.0 * part / whole));
}
