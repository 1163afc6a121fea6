// The HUD of the defence editor: the account's money, the heroes to post, and the towers that wait for a new site.
#include "battle_ui/GameUI.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle/towers/Base.h"
#include "battle_ui/BattleUiHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

// Lets the player spend account money, post heroes and move towers while the battle scene shows
// the base. A tower lifted off its site becomes a list item that carries the tower's data; once
// the player has chosen an empty site, a tap on the item builds the tower there and removes the
// item. Emptying the list schedules a submit of the towers, which finishEditing brings forward if
// it is still waiting. Money changes reach the account at once, while the labels follow through
// counters that rollCounters steps on each update.
constexpr int kPendingTowerTag = 55123;
constexpr int kSendTowersAction = 1;

constexpr const char* kChooseSiteHint = "Image_defend_movetowe";
constexpr const char* kPutTowerHint = "Image_defend_puttowe";
constexpr const char* kPutHeroHint = "Image_defend_puthero";

/// What an item of the tower list keeps as its user value.
constexpr int packTower(int siteIndex, int kind, int level)
{
    // Site 4, kind 2, level 3 gives 523, from which packedKind takes 2 and packedLevel takes 3.
    // Kind and level must each stay within 0 to 9, or they spill into the digit beside them.
    return (siteIndex + 1) * 100 + kind * 10 + level;
}

constexpr int packedKind(int value)
{
    return value % 100 / 10;
}

constexpr int packedLevel(int value)
{
    return value % 10;
}

} // namespace

void GameUI::initDefencePanel(Widget* panel)
{
    m_editorGoldLabel = panel->find<DigitLabel>("AtlasLabel_atk");
    m_editorGoldBar = panel->find<LoadingBar>("ProgressBar_atk");
    m_diamondLabel = panel->find<DigitLabel>("AtlasLabel_diamond");
    // Comes after the label and the bar are bound, as showDefenceGold uses both without a test. It
    // also loads the capacity that the bar divides by.
    setDefenseCoin();
    setPVPDefenceDiamonds();

    // Bound before the handlers can run, because touchButton_defend tells this button from the
    // others by its pointer.
    m_finishButton = panel->find<Button>("Button_finish");
    for (const char* name : {"Button_finish", "Button_coin", "Button_diamond"}) {
        Widget* button = panel->find(name);
        onTap(button, [this, button] { touchButton_defend(*button); });
    }

    m_heroList = panel->find<ListView>("ListView_hero");
    addHeroChooseButton();
    m_towerList = panel->find<ListView>("ListView_tower");
    setPresent(m_towerList, false);
}

void GameUI::touchButton_defend(Widget& button)
{
    if (&button == m_finishButton) {
        finishEditing();
    } else if (button.name() == "Button_coin") {
        // With the gold store full there is no room for more, so the player gets a message and no
        // shop request is sent.
        if (UserInfo::getInstance()->m_gold >= Global::getInstance()->m_goldLimit) {
            showMessage(ConfirmId::GoldFull);
            return;
        }
        ShopSystem::getInstance()->m_buyGoldOrigin = BuyGoldOrigin::DefenceEditor;
        ShopSystem::getInstance()->sendGoldDataMessage();
    }
}

void GameUI::finishEditing()
{
    // A listed tower has no site yet, so editing cannot end until the list is empty.
    if (tutorialIsRunning() || m_towerListShown) {
        return;
    }
    // The final submit lists no towers, so moves that still wait to be sent must go first.
    if (hasAction(kSendTowersAction)) {
        // Cancelled before sending by hand, so that the delayed action does not submit the same
        // towers a second time.
        stopActions(kSendTowersAction);
        sendTowerData();
    }
    battle().onSubmitNetworkDefenseData(DefenceSubmit::Finish);
    clearBattle();
}

// Money

void GameUI::setDefenseCoin()
{
    // The capacity is copied here and not followed, so after a change of the gold limit this form
    // must be called again.
    m_goldCapacity = Global::getInstance()->m_goldLimit;
    showDefenceGold(UserInfo::getInstance()->m_gold);
}

void GameUI::setDefenseCoin(int current, int delta)
{
    m_goldRoll.startGold(current, delta);
    // Gold above the capacity is lost: 950 plus 100 with a capacity of 1000 stores 1000. The
    // counter is given the full delta.
    UserInfo::getInstance()->setGold(std::min(current + delta, m_goldCapacity));
}

void GameUI::showDefenceGold(int gold)
{
    m_editorGoldLabel->setNumber(gold);
    // 250 of 1000 fills the bar to 25. The capacity must not be 0.
    m_editorGoldBar->setPercent(100 * static_cast<float>(gold) / static_cast<float>(m_goldCapacity));
}

void GameUI::setPVPDefenceDiamonds()
{
    if (m_diamondLabel) {
        m_diamondLabel->setNumber(UserInfo::getInstance()->m_diamond);
    }
}

void GameUI::setPVPDefenceDiamonds(int current, int delta)
{
    // Unlike gold, diamonds have no upper limit here. The label is left to rollCounters.
    m_diamondRoll.startDiamonds(current, delta);
    UserInfo::getInstance()->setDiamonds(current + delta);
}

void GameUI::rollCounters()
{
    const UserInfo* user = UserInfo::getInstance();
    if (m_goldRoll.isRolling()) {
        // When the counter yields no value, the account's own amount is shown, so the label
        // settles on the stored gold even where the capacity cut the gain.
        showDefenceGold(m_goldRoll.step().value_or(user->m_gold));
    }
    if (m_diamondRoll.isRolling()) {
        m_diamondLabel->setNumber(m_diamondRoll.step().value_or(user->m_diamond));
    }
}

// Heroes

void GameUI::addHeroChooseButton()
{
    for (const auto& [heroId, hero] : UpGradeSystem::getInstance()->m_heroes) {
        // The index is the hero's place in this loop and not its id, and chooseHero passes it on
        // to the battle. Changing the loop's order would change which number each button sends.
        const int index = m_heroCount++;
        auto* button = make<Button>("atlas_box4.png");
        button->setName(format("chooseHero_%d", index));
        button->setScale(0.9f);
        onTap(button, [this, index] { chooseHero(index); });

        auto* item = make<ImageView>("game_box_100.png");
        item->addChild(button, 0, index);
        addImage(item, heroPortrait(heroId), {}, 0.8f);
        m_heroList->addItem(item);
    }
}

void GameUI::chooseHero(int index)
{
    if (tutorialIsRunning()) {
        // The tutorial accepts the first hero alone, and just at the step that asks for one.
        if (index != 0 || battle().m_teachPvpStep != DefenceStep::ChooseHero) {
            return;
        }
        battle().hidePVPTeach(DefenceStep::ChooseHero);
    }
    battle().moveInHero(index);
    showHint(kPutHeroHint, false);
}

void GameUI::displayPutHero()
{
    showHint(kPutHeroHint, true);
}

// Towers

void GameUI::addTowerButtonToListView(int siteIndex, int kind, int level, const std::string& towerKey)
{
    setPresent(m_towerList, true);
    m_towerListShown = true;
    if (m_towerListCount < kMaxPendingTowers) {
        auto* item = make<Button>("pvp_defend_box.png");
        // The item holds what is needed to build the tower again: its key as the name, and its
        // kind and level in the user value.
        item->setName(towerKey);
        item->setTag(kPendingTowerTag);
        item->setUserValue(packTower(siteIndex, kind, level));
        addImage(item, format("towericon_%d_%d.png", kind, level));
        onTap(item, [this, item] { touchButton_addTower(*item); });
        m_towerList->addItem(item);
        ++m_towerListCount;
    }
    displayMoveTower();
}

void GameUI::touchButton_addTower(Widget& item)
{
    // The site sets this flag together with the target's position, index and id, so without it
    // those fields must not be used.
    if (!m_targetChosen) {
        showMessage(ConfirmId::ChooseSiteFirst);
        return;
    }
    // Looked up at the time of the tap, because removing an item shifts the places of those after
    // it. An item that is no longer listed is ignored.
    const auto index = m_towerList->indexOf(&item);
    if (!index) {
        return;
    }
    battle().hidePVPTeach(DefenceStep::PlaceTower);
    battle().cancleAllBaseChooseState();
    battle().addNeutralTower(packedKind(item.userValue()), packedLevel(item.userValue()), m_targetPoint,
                             m_targetSiteIndex, m_targetSiteId, 0, item.name(), 0, 0);
    if (Base* site = battle().siteAt(m_targetSiteIndex)) {
        site->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Tower);
        site->m_isNewlyUnlocked = false;
    }
    // Kept after the last use of the item, since the list may hold the last reference to it.
    removeTowerButton(static_cast<int>(*index));
    // A chosen site takes one tower; the next item needs a new choice.
    m_targetChosen = false;
}

void GameUI::removeTowerButton(int index)
{
    m_towerList->removeItem(static_cast<std::size_t>(index));
    m_towerListCount = static_cast<int>(m_towerList->items().size());
    // While towers still wait, nothing is sent and the hints stay as they are.
    if (m_towerListCount > 0) {
        return;
    }
    if (m_towerListShown) {
        setPresent(m_towerList, false);
        m_towerListShown = false;
        // The action id lets finishEditing find and stop this delayed submit. Clearing the shown
        // flag just before keeps a second call on an empty list from scheduling another.
        after(
            0.5f, [this] { sendTowerData(); }, kSendTowersAction);
    }
    showHint(kPutTowerHint, false);
    showHint(kChooseSiteHint, false);
}

void GameUI::sendTowerData()
{
    battle().onSubmitNetworkDefenseData(DefenceSubmit::Towers);
}

// This and displayPutTower each show one hint and hide the other, so the player sees a single
// instruction at a time.
void GameUI::displayMoveTower()
{
    showHint(kChooseSiteHint, true);
    showHint(kPutTowerHint, false);
}

void GameUI::displayPutTower()
{
    showHint(kPutTowerHint, true);
    showHint(kChooseSiteHint, false);
}

void GameUI::showHint(const char* name, bool shown)
{
    // The name must exist in the layout, as the result of the search is used without a test.
    m_uiLayer->find(name)->setVisible(shown);
}
