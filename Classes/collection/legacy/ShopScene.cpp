/*
 * Goes home from the layout's own back button and adds each delta to a total that starts at zero.
 */
#include "collection/legacy/ShopScene.h"

#include "app/SceneTag.h"
#include "app/WidgetHelpers.h"

bool ShopScene::init()
{
    setTag(SceneTag::Shop);
    initLayout("UI_Shop.ExportJson");
    onTap(find("Button_back"), goHome);
    return true;
}

void ShopScene::changeCoinLabel(int delta)
{
    m_coinTotal += delta;
    find<engine::TextWidget>("AtlasLabel")->setNumber(m_coinTotal);
}
