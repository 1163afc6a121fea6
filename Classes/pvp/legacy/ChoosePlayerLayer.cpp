#include "pvp/legacy/ChoosePlayerLayer.h"

#include "app/PopupTag.h"
#include "app/Screen.h"
#include "pvp/BattleScene.h"
#include "pvp/legacy/ChooseMonsterScene.h"

bool ChoosePlayerLayer::init()
{
    initLayout("UI_choosePlayer_1.json");
    bounce(find("Image_1"));
    for (const char* name : {"Button_casual", "Button_normal", "Button_veteran"}) {
        onTap(find(name), [] { fadeToScene(ChooseMonsterScene::scene()); });
    }
    onTap(find("Button_close"), [this] { BattleScene::removePopups(parent(), PopupTag::OpponentClass); });
    return true;
}
