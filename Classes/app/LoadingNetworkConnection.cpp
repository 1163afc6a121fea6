/*
 * Lays a faint black layer over the screen and puts the loading animation at its centre.
 */
#include "app/LoadingNetworkConnection.h"

#include "app/WidgetHelpers.h"

using namespace engine;

bool LoadingNetworkConnection::init()
{
    addChild(make<ColorLayer>(Color{0, 0, 0, 50}));
    Armature* spinner = makeArmature("loading", "Animation1");
    spinner->setPosition(kScreenCenter);
    addChild(spinner);
    return true;
}
