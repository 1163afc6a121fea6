/*
 * Runs a castle or gold mine under siege: it draws monsters in, takes damage and pays out gold in
 * step with the life lost. m_buildingSide picks the Side table, so it must be set before awake.
 * While the building stands, update engages monsters nearby; onDamage drives the state, and
 * setState starts the animations, whose frame events lead back to Idle or finish the ruin. The
 * gold itself lives in the DataModel, and defenderGold gives access to it.
 */
#include "battle/roles/AttackBuilding.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/BuildingId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/roles/LifeBar.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"

using namespace engine;

namespace {

constexpr int kSiegeRadius = 80;
constexpr int kSiegeSlots = 7;
constexpr float kReplaySeconds = 5;
constexpr float kTintSeconds = 1.5f;

/// What differs between the castle and the gold mine.
struct Side {
    int buildingId;
    int lifePerLevel;
    const char* idleAnimation;
    const char* hitAnimation;
    int hitSound;
    int hitSoundTable;
    Vec2 figurePlace;
    Vec2 smokePlace;
    Vec2 replaySmokePlace;
    std::array<Vec2, kSiegeSlots> siegePlaces;
};

constexpr Side kCastle{
    .buildingId = BuildingId::Castle,
    .lifePerLevel = 1500,
    .idleAnimation = "Animation3",
    .hitAnimation = "Animation4",
    .hitSound = RoleSound::SoldierAttack,
    .hitSoundTable = SoundTable::Role,
    .figurePlace = {45, 35},
    .smokePlace = {110, 135},
    .replaySmokePlace = {-20, 130},
    .siegePlaces = {{{-49, -34}, {-40, -41}, {-30, -43}, {-20, -46}, {-8, -52}, {11, -50}, {25, -48}}},
};

constexpr Side kGoldMine{
    .buildingId = BuildingId::GoldMine,
    .lifePerLevel = 1000,
    .idleAnimation = "Animation1",
    .hitAnimation = "Animation2",
    .hitSound = UiSound::GoldMineHit,
    .hitSoundTable = SoundTable::Interface,
    .figurePlace = {80, 20},
    .smokePlace = {135, 110},
    .replaySmokePlace = {0, 130},
    .siegePlaces = {{{-11, 18}, {-25, 17}, {-35, 10}, {-40, 2}, {-38, -11}, {-36, -18}, {-33, -27}}},
};

const Side& sideOf(const AttackBuilding& building)
{
    return building.m_buildingSide == BuildingSide::Castle ? kCastle : kGoldMine;
}

} // namespace

AttackBuilding* AttackBuilding::create()
{
    return make<AttackBuilding>();
}

bool AttackBuilding::init()
{
    m_objectKind = SceneObjectKind::Other;
    return true;
}

void AttackBuilding::awake()
{
    m_roleClass = RoleClass::Building;
    loadHeroData();
    addFigure("pvezhucheng", sideOf(*this).idleAnimation);
    m_armature->setAnchor(kAnchorCenter);
    m_armature->setPosition(sideOf(*this).figurePlace);
    const float height = m_armature->contentSize().height;
    for (Node* picture : {LifeBar::addPicture(*this, "cityHp.png", LifeBar::BarTag, height),
                          LifeBar::addPicture(*this, "cityHp_bg.png", LifeBar::BackgroundTag, height)}) {
        // The figure stands to the right of the building's position.
        picture->setX(picture->contentSize().width / 2);
    }
    // On the defence map the bar is hidden, and the mirrored figure takes a place of its own
    // instead of figurePlace.
    if (battleModeIs(BattleMode::Defence)) {
        LifeBar::setVisible(*this, false);
        faceLeft(true);
        m_armature->setPosition({-45, 35});
    }
}

// Returns a reference into the DataModel, so assigning to the call changes the stored gold
// although the method is const.
int& AttackBuilding::defenderGold() const
{
    DataModel& model = *DataModel::getInstance();
    return m_buildingSide == BuildingSide::Castle ? model.m_defenderCastleGold : model.m_defenderGoldBoxGold;
}

void AttackBuilding::loadHeroData()
{
    // The starting amount is kept because the model's own figure shrinks with each payment.
    m_heldGold = defenderGold();
    const BuildingDataInfo* own = findIn(SingleSystem::getInstance()->m_buildingMap, sideOf(*this).buildingId);
    // A level 3 castle gets 4500 life; a building that is not in the map counts as level 1.
    m_hp = m_maxHp = sideOf(*this).lifePerLevel * (own ? own->level : 1);
}

void AttackBuilding::update(float /*dt*/)
{
    sortByDepth(20);
    if (!isDead()) {
        checkRangeMonster();
    }
}

void AttackBuilding::checkRangeMonster()
{
    for (Monster* monster : registry().m_monsters) {
        // The m_engaged flag makes sure that a monster is given its place once and not on each
        // frame.
        if (monster->m_engaged || monster->isDead() || !isWithin(*monster, position(), kSiegeRadius)) {
            continue;
        }
        monster->m_engaged = true;
        monster->m_resumeWay = false;
        monster->walkTo(position() + sideOf(*this).siegePlaces[m_siegeSlot]);
        // The places are handed out in a circle, so the eighth monster shares the first one's.
        m_siegeSlot = (m_siegeSlot + 1) % kSiegeSlots;
        (monster->m_flying ? monster->m_rangedTarget : monster->m_blocker) = this;
    }
}

void AttackBuilding::onDamage(int damage, int /*kind*/)
{
    if (isDead() || m_hp <= 0) {
        return;
    }
    if (loseLife(damage)) {
        LifeBar::hideBackground(*this);
        setState(AttackBuildingState::Destroyed);
    } else if (m_state == AttackBuildingState::Idle) {
        // Hits that land while the hit animation runs still cost life but start no new sound or
        // animation.
        playSound(sideOf(*this).hitSound, sideOf(*this).hitSoundTable);
        setState(AttackBuildingState::Hit);
    }
    // Has to follow loseLife, since the payment is worked out from the life that is left.
    handOverLoot();
}

void AttackBuilding::handOverLoot()
{
    const auto held = static_cast<float>(m_heldGold);
    const float share = static_cast<float>(m_hp) / static_cast<float>(m_maxHp);
    // Pays the total due so far less what was already paid. With 1000 held and 3000 full life, a
    // fall to 2250 pays 250, and a further fall to 1500 pays another 250. Fractions cut off by the
    // cast are not lost, as m_lootTaken counts whole gold and the final hit pays the rest.
    const int loot = m_hp > 0 ? static_cast<int>(held - held * share - m_lootTaken) : m_heldGold - m_lootTaken;
    m_lootTaken = std::min(m_heldGold, m_lootTaken + loot);

    GameUI& hud = *battle().m_gameUI;
    const int resource = DataModel::getInstance()->m_battleGold;
    const int limit = Global::getInstance()->m_goldLimit;
    // Gold over the limit is dropped: with 950 of 1000, a loot of 100 adds only 50, yet all 100
    // count as taken.
    if (resource < limit) {
        hud.setAtkRes(std::min(limit, resource + loot));
    }
    defenderGold() = m_hp > 0 ? std::max(defenderGold() - loot, 0) : 0;
    hud.setAtkGold();
}

void AttackBuilding::setState(int state)
{
    // Repeating the current state must not reset m_stateTime or start its effects again.
    if (state == m_state || isDead()) {
        return;
    }
    m_stateTime = 0;
    m_state = state;
    if (state == AttackBuildingState::Idle) {
        m_armature->playIfNotCurrent(sideOf(*this).idleAnimation);
    } else if (state == AttackBuildingState::Hit) {
        m_armature->playIfNotCurrent(sideOf(*this).hitAnimation);
    } else if (state == AttackBuildingState::Destroyed) {
        collapse();
    }
}

void AttackBuilding::collapse()
{
    playSound(UiSound::BuildingDestroyed);
    showRuin(*m_armature, kTintSeconds);
    addSmoke(sideOf(*this).smokePlace);
    // The smoke is made now but stays hidden until the blast's onEnd event, whose handler relies
    // on m_smokeArmature being there.
    m_smokeArmature->setVisible(false);
    m_blastArmature = addArmature(*this, {"pvp_yan2", "Animation1", kAnchorCenter, {130, 125}, -1});
    reportEventsTo(m_blastArmature, this);
}

void AttackBuilding::addSmoke(Vec2 place)
{
    m_smokeArmature = addArmature(*this, {"pvp_yan1", "Animation1", kAnchorCenter, place, -1});
}

void AttackBuilding::onFrameEvent(const std::string& event)
{
    if (event == "onEndDead") {
        onEndDead();
    } else if (event == "onAttackedEnd1" || event == "onAttackedEnd2") {
        setState(AttackBuildingState::Idle);
    } else if (event == "onEnd") {
        m_smokeArmature->setVisible(true);
        m_smokeArmature->play("Animation1");
    }
}

void AttackBuilding::onEndDead()
{
    m_stateTime = 0;
    m_armature->setVisible(false);
}

// Shows the building as damaged without touching its life: grey and smoking for 5 seconds, then
// back to white over 1.5. It needs the figure that awake creates.
void AttackBuilding::setDamageState()
{
    addSmoke(sideOf(*this).replaySmokePlace);
    m_armature->setColor(kGreyTint);
    after(kReplaySeconds, [this] { onEndDamage(); });
}

void AttackBuilding::onEndDamage()
{
    m_smokeArmature->setVisible(false);
    m_armature->run(act::tintTo(kTintSeconds, kWhite));
}
