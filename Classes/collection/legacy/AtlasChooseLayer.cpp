/*
 * Wires three buttons that each create an AtlasScene and fade to it. The type is set before the
 * fade, since the scene chooses its content in onEnter.
 */
#include "collection/legacy/AtlasChooseLayer.h"

#include "app/PopupTag.h"
#include "app/Screen.h"
#include "collection/legacy/AtlasScene.h"

bool AtlasChooseLayer::init()
{
    initLayout("UI_ChooseAtlas.ExportJson");
    bounce(find("Image_1"));
    for (const int type : {AtlasType::Towers, AtlasType::Heroes, AtlasType::Monsters}) {
        // Types count from 0 and buttons from 1, so Heroes, which is 1, sits on Button_2.
        onTap(find(engine::format("Button_%d", type + 1)), [type] {
            AtlasScene* scene = AtlasScene::scene();
            scene->setAtlasType(type);
            fadeToScene(scene);
        });
    }
    onTap(find("Button_close"), [] { closePopup(PopupTag::MonsterAtlas); });
    return true;
}
