/*
 * Trains three tower attack bonuses, one button each, up to 30. The device settings hold the
 * lasting values; train reloads one from there, raises it and writes it to both Global and the
 * settings. setTowerATK then redraws the three labels from the settings.
 */
#include "collection/legacy/TowerUpgradeScene.h"

#include "app/Global.h"
#include "app/SceneTag.h"
#include "app/WidgetHelpers.h"

using namespace engine;

namespace {

constexpr int MaxBonus = 30;
/// By bonus.
constexpr std::array TrainButtons{"Button_4", "Button_8", "Button_9"};

std::string keyOf(int bonus)
{
    return format("towerATK%d", bonus);
}

} // namespace

bool TowerUpgradeScene::init()
{
    setTag(SceneTag::TowerTrainer);
    initLayout("ToweUpgradeUI_1.ExportJson");
    addBackButton(goToCampaignMap);
    for (int bonus = 1; bonus <= std::ssize(TrainButtons); ++bonus) {
        onTap(find("Panel_14")->find(TrainButtons[bonus - 1]), [this, bonus] { train(bonus); });
    }
    setTowerATK();
    return true;
}

void TowerUpgradeScene::train(int bonus)
{
    // A reference, so the reload and the increment below change Global's copy as well; at 30 only
    // the reload happens.
    int& value = Global::getInstance()->m_towerATK[bonus - 1];
    value = settings().getInt(keyOf(bonus));
    if (value < MaxBonus) {
        settings().setInt(keyOf(bonus), ++value);
        setTowerATK();
    }
}

void TowerUpgradeScene::setTowerATK()
{
    for (int bonus = 1; bonus <= std::ssize(TrainButtons); ++bonus) {
        find<TextWidget>(format("Label_atk_%d", bonus))->setNumber(settings().getInt(keyOf(bonus)));
    }
}
