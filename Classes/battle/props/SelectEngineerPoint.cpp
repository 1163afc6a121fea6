/*
 * Plays one of two animations according to m_pointValid and removes itself on the armature's
 * onDelete event. The flag is read once, in awake, so it must be set before then; a later change
 * does not alter the marker.
 */
#include "battle/props/SelectEngineerPoint.h"

#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"

SelectEngineerPoint* SelectEngineerPoint::create()
{
    return engine::make<SelectEngineerPoint>();
}

bool SelectEngineerPoint::init()
{
    m_objectKind = SceneObjectKind::Other;
    return true;
}

void SelectEngineerPoint::awake()
{
    m_gatherArmature = addArmature(*this, {"GatherPoint", m_pointValid ? "Animation1" : "Animation2"});
    reportEventsTo(m_gatherArmature, this);
}

void SelectEngineerPoint::onFrameEvent(const std::string& event)
{
    if (event == "onDelete") {
        registry().removeObjectFromScene(this);
    }
}
