/*
 * Opens the layout with a bounce and wires its close button.
 */
#include "home/DiamondLayer.h"

bool DiamondLayer::init()
{
    initLayout("UI_Diamond.ExportJson");
    bounce(find("Image_1"));
    onTap(find("Button_close"), [this] { close(); });
    return true;
}
