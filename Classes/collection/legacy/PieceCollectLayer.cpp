/*
 * Loads a layout, bounces its panel and closes by popup tag on the cancel button.
 */
#include "collection/legacy/PieceCollectLayer.h"

#include "app/PopupTag.h"
#include "app/Screen.h"

bool PieceCollectLayer::init()
{
    initLayout("UI_HeroUpgrade_level.ExportJson");
    bounce(find("Image_2"));
    onTap(find("Button_cancel"), [] { closePopup(PopupTag::PieceCollect); });
    return true;
}
