/*
 * Builds a figure from its kind and level, and ties its colour and soldiers to the focus. Statues
 * consist of sprites and a halo and leave m_armature null, which makes setFoucs return at once. A
 * press is kept in m_pressed, apart from m_focused, so it outlasts the setFoucs(false) that the
 * owner sends to all figures; in touchEndResponse only the pressed one takes the focus back and
 * brings out its archer or engineers.
 */
#include "collection/TowerButton.h"

#include "app/TowerType.h"
#include "app/WidgetHelpers.h"
#include "collection/CollectionWidgets.h"
#include "collection/RoleButton.h"

#include <utility>

using namespace engine;

namespace {

// Engineers lie behind the tower and so appear from under it as they walk out; the archer stands
// in front.
constexpr int EngineerZ = 1;
constexpr int TowerZ = 2;
constexpr int ArcherZ = 3;

} // namespace

TowerButton* TowerButton::create(int kind, int level, bool grey)
{
    return make<TowerButton>(kind, level, grey);
}

TowerButton::TowerButton() = default;
TowerButton::~TowerButton() = default;

bool TowerButton::init(int kind, int level, bool grey)
{
    loadTowerAnimation();
    m_kind = kind;
    m_level = level;
    switch (kind) {
    case 0:
    case TowerType::Arrow:
        addLineTower("ArrowTower", format("towerStand_%d", level), grey);
        m_archer = RoleButton::create(RoleButton::Archer, level);
        m_archer->setVisible(false);
        addChild(m_archer, ArcherZ);
        break;
    case TowerType::Engineer:
        addLineTower("engineerTower", format("engineerTower%dstand", level), grey);
        // The animation that sends the engineers out is followed by stand() when its onAttack
        // event arrives.
        m_armature->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
        break;
    case TowerType::Turret: addLineTower("shellTower", format("towerStand_%d", level), grey); break;
    case TowerType::Deceleration: addTower("DecelerationTower", "stand"); break;
    case TowerType::Intercept: addTower("InterceptTower", "towerStand"); break;
    case TowerType::ArrowStatue:
    case TowerType::EngineerStatue:
    case TowerType::TurretStatue: addStatue(); break;
    default: break;
    }
    return true;
}

void TowerButton::loadTowerAnimation()
{
    for (const char* name :
         {"ArrowTower", "ArrowRole", "engineerTower", "engineerRole", "shellTower", "shell", "TurretAttackEffects"}) {
        registerArmatures(format("%s.ExportJson", name));
    }
}

void TowerButton::addTower(std::string_view armature, const std::string& animation)
{
    m_armature = makeArmature(armature, animation);
    // Read before addLineTower can tint the armature, so that stand() has the true colour to go
    // back to.
    m_normalColor = m_armature->color();
    addChild(m_armature, TowerZ);
}

void TowerButton::addLineTower(std::string_view armature, const std::string& animation, bool grey)
{
    addTower(armature, animation);
    m_armature->setAnchor({0.5f, 0.5f});
    if (grey) {
        m_armature->setColor(UnfocusedTint);
    }
}

void TowerButton::addStatue()
{
    // Counted from ArrowStatue, which gives 1 and so upgradeTower_1.png on the plinth
    // upgradeTower_1_0.png.
    const int line = m_kind - TowerType::ArrowStatue + 1;
    auto* plinth = make<Sprite>(format("upgradeTower_%d_0.png", line));
    addChild(plinth);

    auto* statue = make<Sprite>(format("upgradeTower_%d.png", line));
    statue->setAnchor({0.5f, 0});
    // The statue is anchored at its foot, which this puts on the plinth's lower edge: a plinth 60
    // high gives y -30.
    statue->setY(-plinth->contentSize().height / 2);
    addChild(statue);

    Armature* halo = makeArmature("anim_tower_shengxiang", format("Animation%d", m_level));
    halo->setPosition({0, 110});
    addChild(halo);
}

void TowerButton::touchBeganResponse()
{
    m_pressed = true;
    m_focused = true;
}

void TowerButton::touchEndResponse()
{
    // Reads and clears the press in one step, so a lift without a new press changes nothing.
    if (!std::exchange(m_pressed, false)) {
        return;
    }
    setFoucs(true);
    if (m_kind == TowerType::Arrow) {
        m_archer->setVisible(true);
    } else if (m_kind == TowerType::Engineer && m_engineers.empty()) {
        // The list is filled on the first pick and not emptied here, so later picks send nobody
        // else out.
        sendOutEngineers();
    }
}

void TowerButton::sendOutEngineers()
{
    // Has to follow the setFoucs(true) in touchEndResponse, whose stand() would otherwise replace
    // this animation.
    m_armature->play(format("towerAttack_%d", m_level));
    for (const Vec2 post : {Vec2{0, -30}, Vec2{-20, -50}, Vec2{20, -50}}) {
        RoleButton* engineer = RoleButton::create(RoleButton::Engineer, m_level);
        engineer->m_target = post;
        addChild(engineer, EngineerZ);
        m_engineers.emplace_back(engineer);
    }
}

void TowerButton::setFoucs(bool focused)
{
    if (!m_armature) {
        return;
    }
    m_focused = focused;
    stand();
    if (m_kind == TowerType::Arrow) {
        m_archer->setFoucs(focused);
        // A level 1 archer shows after any change of focus, even its loss; at other levels he
        // stays hidden until his tower is picked.
        if (m_level == 1) {
            m_archer->setVisible(true);
        }
    }
    for (RoleButton* engineer : m_engineers) {
        engineer->setFoucs(focused);
    }
}

void TowerButton::onFrameEvent(const std::string& event)
{
    if (event == "onAttack") {
        stand();
    }
}

void TowerButton::stand()
{
    m_armature->setColor(m_focused ? m_normalColor : UnfocusedTint);
    m_armature->play(format("towerStand_%d", m_level));
}
