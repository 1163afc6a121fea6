/*
 * Fills a card with the name, description and portrait of one monster, and resumes the battle when
 * its button is tapped.
 */
#include "battle_ui/NewMonsterTipLayer.h"

#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/BattleUiHelpers.h"

using namespace engine;

NewMonsterTipLayer* NewMonsterTipLayer::create(int monsterId)
{
    return make<NewMonsterTipLayer>(monsterId);
}

bool NewMonsterTipLayer::init(int monsterId)
{
    m_uiLayer = addLayout(this, "UI_NewMonster.ExportJson");
    bounce(m_uiLayer->find("Image_1"));
    onTap(m_uiLayer->find("Button_2"), [this] {
        // Removal may destroy this layer, so nothing after it in the handler uses a member.
        removeFromParent();
        battle().setPaused(false);
    });
    m_uiLayer->find<Label>("Label_6")->setText(localized(format("monster_name_%d", monsterId)));
    m_uiLayer->find<Label>("Label_7")->setText(localized(format("monster_ins_%d", monsterId)));
    addImage(m_uiLayer->find("Image_5"), monsterPortrait(monsterId));
    return true;
}
