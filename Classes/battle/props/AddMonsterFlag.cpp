/*
 * Shows the GatherPoint armature 10 points below the node and plays its animation on request; the
 * armature's onDelete event takes the whole node off its parent.
 */
#include "battle/props/AddMonsterFlag.h"

#include "battle/props/Looks.h"

AddMonsterFlag* AddMonsterFlag::create()
{
    return engine::make<AddMonsterFlag>();
}

bool AddMonsterFlag::init()
{
    m_objectKind = SceneObjectKind::Other;
    m_gatherArmature = addArmature(*this, {.name = "GatherPoint", .place = {0, -10}});
    reportEventsTo(m_gatherArmature, this);
    return true;
}

void AddMonsterFlag::playLayFlag()
{
    m_gatherArmature->play("Animation3");
}

void AddMonsterFlag::onFrameEvent(const std::string& event)
{
    if (event == "onDelete") {
        removeFromParent();
    }
}
