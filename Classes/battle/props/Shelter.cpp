/*
 * Puts up one piece of scenery in awake, choosing a picture, an armature or the life flag from
 * m_shelterId, which must therefore be set before then. Goods with an armature also join the
 * DataModel's m_shelters list and leave it on their onDelete event. The flag instead polls the
 * castle's lives in update and steps its animation down.
 */
#include "battle/props/Shelter.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// The bands of ids: covers, then obstacles, animated goods and plain pictures.
constexpr int kFirstObstacle = 100;
constexpr int kFirstAnimated = 200;
constexpr int kFirstPicture = 300;

constexpr Vec2 kAnchorCorner{0, 0};
constexpr int kFlagWhole = 5;
constexpr int kFlagFallen = 1;

/// The flag sinks a step when the share of lives left is at most `upTo`.
struct FlagStep {
    double upTo;
    int state;
    const char* animation;
};

// The steps rise because update takes the first one that fits. From 10 lives, 7 give state 4, 5
// give state 3, 2 give state 2 and 0 gives state 1.
constexpr FlagStep kFlagSteps[] = {
    {0, kFlagFallen, "Animation5"}, {0.3, 2, "Animation4"}, {0.6, 3, "Animation3"}, {0.8, 4, "Animation2"}};

} // namespace

Shelter* Shelter::create()
{
    return make<Shelter>();
}

bool Shelter::init()
{
    m_objectKind = SceneObjectKind::Other;
    return true;
}

// Chapter 2, level 3 and id 105 with the sort goods give map_2_3_goods_105.
std::string Shelter::fileStem(const char* sort) const
{
    const Global& session = *Global::getInstance();
    const int level = m_fileLevel >= 0 ? m_fileLevel : session.m_level;
    return format("map_%d_%d_%s_%d", session.m_chapter, level, sort, m_shelterId);
}

void Shelter::awake()
{
    // The flag's id also lies above kFirstPicture, so it must be tested before the bands.
    if (m_shelterId == kLifeFlagId) {
        addLifeFlag();
    } else if (m_shelterId >= kFirstObstacle && m_shelterId < kFirstPicture) {
        // Obstacles have an armature named after the map, while animated goods go by id alone;
        // both register the map's own export file.
        addGoods(m_shelterId < kFirstAnimated ? fileStem("goods") : format("map_goods_%d", m_shelterId));
    } else {
        auto* picture = make<Sprite>(fileStem(m_shelterId < kFirstObstacle ? "shelter" : "goods") + ".png");
        picture->setAnchor(kAnchorCorner);
        addChild(picture);
    }
}

void Shelter::addGoods(const std::string& armature)
{
    registerArmatures(fileStem("goods") + ".ExportJson");
    m_goodsArmature = make<Armature>(armature);
    m_goodsArmature->play("stand");
    m_goodsArmature->setAnchor(kAnchorCorner);
    reportEventsTo(m_goodsArmature, this);
    addChild(m_goodsArmature);
    DataModel::getInstance()->m_shelters.emplace_back(this);
}

void Shelter::addLifeFlag()
{
    m_flagArmature = addArmature(*this, {"anim_qizi_jiangqixiaoguo2", "Animation1", kAnchorCorner});
    m_flagArmature->setScale(1.2f);
    m_goodsArmature = addArmature(*m_flagArmature, {"anim_qizi_jiangqixiaoguo", "Animation1", kAnchorCorner, {5, 40}});
    reportEventsTo(m_goodsArmature, this);
    // These are the full count that later shares are measured against, so the castle's lives must
    // be set before awake.
    m_startLives = m_lastLives = DataModel::getInstance()->m_castleLife;
    m_shelterState = kFlagWhole;
}

void Shelter::update(float /*dt*/)
{
    // Other scenery has no flag armature, and a start of zero would divide by zero below.
    if (!m_flagArmature || m_startLives <= 0) {
        return;
    }
    const int lives = DataModel::getInstance()->m_castleLife;
    if (lives < m_lastLives) {
        m_flagArmature->play("Animation2");
        m_lastLives = lives;
    }
    // In single precision 8, 6 and 3 lives of 10 lie just above their steps.
    const float share = static_cast<float>(lives) / static_cast<float>(m_startLives);
    const auto* step = std::ranges::find_if(kFlagSteps, [share](const FlagStep& each) { return share <= each.upTo; });
    // Above the top step, 0.8, the flag keeps its look.
    if (step == std::end(kFlagSteps) || step->state == m_shelterState) {
        return;
    }
    m_shelterState = step->state;
    m_goodsArmature->play(step->animation);
    if (m_shelterState == kFlagFallen) {
        m_flagArmature->play("Animation3");
    }
}

void Shelter::setShelterState(int state)
{
    // The new state is stored even without an armature; setting the same one again does not
    // restart its animation.
    if (std::exchange(m_shelterState, state) == state || !m_goodsArmature) {
        return;
    }
    if (state == kStanding) {
        m_goodsArmature->play("stand");
    } else if (state == kDeleting) {
        m_goodsArmature->play("delete");
    }
}

void Shelter::onFrameEvent(const std::string& event)
{
    if (event == "onDelete") {
        std::erase(DataModel::getInstance()->m_shelters, this);
        // Obstacles leave the scene here, while animated goods from 200 on only leave the list.
        if (m_shelterId >= kFirstObstacle && m_shelterId < kFirstAnimated) {
            onDelete();
        }
    } else if (event == "onDead" && m_flagArmature) {
        m_goodsArmature->play("Animation6");
        m_flagArmature->play("Animation4");
    }
}

void Shelter::onDelete()
{
    registry().removeObjectFromScene(this);
}
