// The two heroes of a campaign level, of whom one is in play and the other parked.
#include "battle/scene/GameMainScene.h"

#include "app/Global.h"
#include "app/HeroId.h"
#include "battle/monsters/Monster.h"
#include "battle/props/Teleport.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/Parking.h"
#include "battle/scene/SceneController.h"
#include "battle_ui/GameUI.h"

namespace {

// Creates the heroes of a campaign level and exchanges them during play. createCampaignHeroes sets
// m_hero1 on the start point and m_hero2, if one is chosen, at kParkingPoint; initUI reads both
// and so has to come later. m_heroSwapped alone tells which of them is in play, and activeHero is
// the place where it is turned into a hero. replaceHero checks whether the other can fight, lets
// swapHeroes hand over the place, and only then flips the flag.
SectionHero* addHero(int heroId, engine::Vec2 place, const TeleportInfo& start, int teleportIndex)
{
    SectionHero* hero = SectionHero::create();
    hero->m_heroId = heroId;
    hero->setPosition(place);
    hero->m_stationPoint = place;
    hero->m_homePoint = start.position;
    hero->m_facing = start.summonDir;
    hero->m_teleportIndex = teleportIndex;
    SceneController::getInstance()->addOjectToScene(hero);
    return hero;
}

// Skill slots count from 0 but skill rows from 1, hence the + 1. A missing hero, or a skill
// without a row, leaves a time of 0.
GameUI::HeroCoolTimes coolTimesOf(SectionHero* hero)
{
    GameUI::HeroCoolTimes times{};
    for (int slot = 0; hero && slot < Role::kSkillSlots; ++slot) {
        if (const HeroSkillInfo* skill = Global::getInstance()->getHeroSkillInfo(hero->m_heroId, slot + 1)) {
            times[slot] = skill->coolDown - static_cast<float>(hero->getSkillReductionCoolTime(slot));
        }
    }
    return times;
}

bool canFight(const SectionHero& hero)
{
    return !hero.isDead() && hero.m_hp > 0;
}

void park(SectionHero& hero)
{
    hero.setPosition(kParkingPoint);
    // A fallen hero keeps its state; setting it to Stand would bring it back on its feet.
    if (canFight(hero)) {
        hero.setState(RoleState::Stand);
    }
    hero.releaseTarget();
    // The link between hero and boss runs both ways, so both ends are cut.
    if (hero.m_targetNeutralBoss) {
        hero.m_targetNeutralBoss->m_targetRole = nullptr;
        hero.m_targetNeutralBoss = nullptr;
    }
}

} // namespace

// The index is the record's place in m_teleports. initTeleport numbers campaign points in that
// same order, so it matches their m_teleportID.
void GameMainScene::createCampaignHeroes(const TeleportInfo& start, int index)
{
    m_hero1 = addHero(HeroId::Main, start.position, start, index);
    if (const int second = Global::getInstance()->m_heroId; second > HeroId::Main) {
        m_hero2 = addHero(second, kParkingPoint, start, index);
    }
}

void GameMainScene::initUI()
{
    m_gameUI->setHeroSkillCoolTime(coolTimesOf(m_hero1), coolTimesOf(m_hero2));
    // The skills are numbered through, three to a hero.
    const int last = Role::kSkillSlots * (m_hero2 ? m_hero2->m_heroId : HeroId::Main);
    // A second hero with id 4 gives last = 3 * 4 = 12 and so the skills 10, 11 and 12.
    m_gameUI->initSkillButton(1, 2, 3, last - 2, last - 1, last);
}

SectionHero* GameMainScene::activeHero() const
{
    return m_heroSwapped ? m_hero2 : m_hero1;
}

bool GameMainScene::isHeroLive() const
{
    const SectionHero* hero = activeHero();
    // A level without a hero counts as live, so callers do not mistake it for a hero's death.
    return !hero || !hero->isDead();
}

bool GameMainScene::heroReleaseSkill(int slot)
{
    SectionHero* hero = activeHero();
    // A cast under way is not interrupted, and a false result tells the caller that no skill was
    // started.
    if (slot < 0 || slot >= Role::kSkillSlots || !hero || hero->m_state == RoleState::Cast) {
        return false;
    }
    hero->m_skillPlaying = false;
    hero->m_skillRequested[slot] = true;
    hero->setState(RoleState::Cast);
    return true;
}

bool GameMainScene::replaceHero()
{
    SectionHero* current = activeHero();
    SectionHero* other = m_heroSwapped ? m_hero1 : m_hero2;
    // Only the incoming hero has to be able to fight; the current one may have fallen, which
    // swapHeroes handles.
    if (!current || !other || !canFight(*other)) {
        return false;
    }
    swapHeroes(*current, *other);
    m_heroSwapped = !m_heroSwapped;
    return true;
}

void GameMainScene::swapHeroes(SectionHero& current, SectionHero& other)
{
    if (current.m_hp > 0) {
        // The place handed over is the station of the current hero, not the spot it happens to be
        // at.
        other.setDeliveryPoint(current.m_stationPoint);
        other.m_teleportIndex = current.m_teleportIndex;
    } else {
        // A fallen hero's place is not held: the other starts again from the start point.
        other.setDeliveryPoint(other.m_homePoint);
        for (Teleport* point : m_teleportPoints) {
            // Moves the selection mark back to the start point, in line with the place where the
            // other hero appears.
            point->showSelected(point->m_isStartPoint);
            if (point->m_isStartPoint) {
                other.m_teleportIndex = point->m_teleportID;
            }
        }
    }
    other.setVisible(true);
    other.m_facing = current.m_facing;
    other.setState(RoleState::Teleport);
    // Parked last, after its place and facing have been handed over.
    park(current);
    m_gameUI->setHeroHp(other.m_maxHp, other.m_hp);
}
