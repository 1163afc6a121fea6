/*
 * Leaves the choice of atlas to onEnter, because the type arrives through setAtlasType only after
 * init has run.
 */
#include "collection/legacy/AtlasScene.h"

#include "app/SceneTag.h"
#include "collection/MonsterAtlasLayer.h"
#include "collection/legacy/HeroAtlasLayer.h"

bool AtlasScene::init()
{
    setTag(SceneTag::Atlas);
    return true;
}

void AtlasScene::onEnter()
{
    if (m_atlasType == AtlasType::Heroes) {
        addChild(HeroAtlasLayer::create());
    } else if (m_atlasType == AtlasType::Monsters) {
        addChild(MonsterAtlasLayer::create());
    }
}
