/*
 * Pairs a hero's figure with a focus effect and lets their animation events carry them on: appear
 * leads to display, disappear to hiding, and the end of a skill back to stand. The press is held
 * in m_pressed because the owner clears m_focused on all figures before it reports the lift.
 */
#include "collection/legacy/HeroButton.h"

#include "app/WidgetHelpers.h"
#include "collection/CollectionWidgets.h"

#include <utility>

using namespace engine;

bool HeroButton::init(int heroId)
{
    m_heroID = heroId;
    m_focusEffect = makeArmature("atlas_focus");
    m_focusEffect->setVisible(false);
    m_figure = makeArmature(format("hero_%d", heroId), "stand");
    m_figure->setScale(0.55f);
    m_normalColor = m_figure->color();
    for (Armature* armature : {m_focusEffect.get(), m_figure.get()}) {
        armature->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
        addChild(armature);
    }
    return true;
}

void HeroButton::touchBeganResponse()
{
    m_pressed = true;
    m_focused = true;
}

void HeroButton::touchEndResponse()
{
    if (std::exchange(m_pressed, false)) {
        // Goes before the skill, since setFoucs plays "stand" and would cut it off.
        setFoucs(true);
        log("m_heroID");
        m_figure->play("skill1");
    }
}

void HeroButton::setFoucs(bool focused)
{
    m_focused = focused;
    // Only a gain of focus changes visibility here; on a loss the effect stays visible until
    // onDisappear.
    if (focused) {
        m_focusEffect->setVisible(true);
    }
    m_focusEffect->play(focused ? "appear" : "disappear");
    m_figure->play("stand");
    m_figure->setColor(focused ? m_normalColor : UnfocusedTint);
}

void HeroButton::onFrameEvent(const std::string& event)
{
    if (event == "onAppear") {
        m_focusEffect->play("display");
    } else if (event == "onDisappear") {
        m_focusEffect->setVisible(false);
    } else if (event == "onEndSkill") {
        m_figure->play("stand");
    }
}
