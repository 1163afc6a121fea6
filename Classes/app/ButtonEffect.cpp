/*
 * Shows the spark at 0.7 of its size, then leaves its parent.
 */
#include "app/ButtonEffect.h"

#include "app/WidgetHelpers.h"

bool ButtonEffect::init()
{
    engine::Armature* spark = makeArmature("ui_anjianchumo", "Animation1");
    spark->setScale(0.7f);
    addChild(spark);
    after(1, [this] { removeFromParent(); });
    return true;
}
