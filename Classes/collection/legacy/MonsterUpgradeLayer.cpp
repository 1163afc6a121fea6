/*
 * Shows a list of monster slots that slides left while a page view slides into place. init
 * collects the slots the layout has, and readDate then opens them and writes their figures, so the
 * slot list must be filled first. A tap on a slot leads through showPage to actionCallBack, which
 * offers the back button; showList reverses the slide. An upgrade tap only notes a charge in
 * m_pendingCharge, and the next setMonsterInfo call takes it from the gold.
 */
#include "collection/legacy/MonsterUpgradeLayer.h"

#include "app/PopupTag.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "pvp/BattleScene.h"

#include <utility>

using namespace engine;

namespace {

constexpr int SlotCount = 108;
constexpr int SealedSlot = 91;
constexpr float SlideSeconds = 0.5f;
constexpr int UpgradeCost = 1;

/// The slots that have a page come in runs; all others lead to the first page.
int pageOf(int slot)
{
    struct Run {
        int first;
        int last;
    };
    // Counts the pages of the runs already passed. Slot 55 skips the 32 pages of the first run and
    // is 3 into the second, so it gets page 35; slot 40 is in no run and gets page 0.
    int firstPage = 0;
    for (const Run run : {Run{1, 32}, Run{52, 60}, Run{77, 78}, Run{91, 91}, Run{101, 108}}) {
        if (slot >= run.first && slot <= run.last) {
            return firstPage + slot - run.first;
        }
        firstPage += run.last - run.first + 1;
    }
    return 0;
}

void popText(TextWidget* label, std::string_view text)
{
    label->setText(text);
    label->run(act::sequence(act::scaleTo(0.15f, 1.3f), act::scaleTo(0.15f, 1)));
}

} // namespace

bool MonsterUpgradeLayer::init()
{
    initLayout("UI_MonsterUpgrade.ExportJson");
    bounce(find("Image_bg"));
    m_list = find("ScrollView");
    m_pages = find<PageView>("PageView");
    // The list's height and width are kept, as the slides move it sideways by its own width and
    // must leave its height alone.
    m_scrollViewY = m_list->y();
    m_listWidth = m_list->contentSize().width;
    log("m_scrollViewY = %d", static_cast<int>(m_scrollViewY));
    setNumber("AtlasLabel_57", UserInfo::getInstance()->m_gold);

    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (m_root->findOptional(format("Button_%d", slot))) {
            initSlot(slot);
        }
    }
    m_backButton = find("Button_up_back");
    onTap(m_backButton, [this] { showList(); });
    setOffered(m_backButton, false);
    onTap(find("Button_close"), [this] { BattleScene::removePopups(parent(), PopupTag::MonsterList); });
    readDate();
    return true;
}

void MonsterUpgradeLayer::initSlot(int slot)
{
    m_slots.push_back(slot);
    onTap(find(format("Button_%d", slot)), [this, slot] { showPage(slot); });
    onTap(find(format("Button_up_%d", slot)), [this, slot] { touchPageButton(slot); });
    // Closed until readDate opens it; slot 91 is passed over there and stays closed.
    setSlotOpen(slot, false);
}

void MonsterUpgradeLayer::setSlotOpen(int slot, bool open)
{
    Widget* button = find(format("Button_%d", slot));
    setUsable(button, open);
    button->find("Label_lv_1")->setVisible(open);
    find(format("Button_head_%d", slot))->setBright(open);
    find(format("Panel_info_%d", slot))->setVisible(open);
    setUsable(find(format("Button_up_%d", slot)), open);
}

void MonsterUpgradeLayer::readDate()
{
    for (const int slot : m_slots) {
        if (slot == SealedSlot) {
            continue;
        }
        setSlotOpen(slot, true);
        // A slot without a record is opened all the same and keeps the layout's figures.
        if (const MonsetDataInfo* monster = monsterRecord(slot)) {
            setMonsterInfo(slot, 1, UpgradeCost, monster->hp, monster->atk);
        }
    }
}

void MonsterUpgradeLayer::setMonsterInfo(int monsterId, int level, int cost, int hp, int attack)
{
    Widget* panel = find(format("Panel_info_%d", monsterId));
    popText(panel->find<TextWidget>("AtlasLabel_hp"), std::to_string(hp));
    popText(panel->find<TextWidget>("AtlasLabel_atk"), std::to_string(attack));
    popText(panel->find<TextWidget>("Label_speed"), localized("degree_1"));
    if (level == MaxMonsterStar) {
        panel->find("Image_coin")->setVisible(false);
        setUsable(find(format("Button_up_%d", monsterId)), false);
    } else {
        panel->find<TextWidget>("AtlasLabel")->setNumber(cost);
    }
    find(format("Button_%d", monsterId))->find<TextWidget>("Label_lv_1")->setText(format("Lv%d", level));

    // Exchanging for 0 makes sure a charge is taken once: with 10 gold and a charge of 1, this
    // call leaves 9 and the next takes nothing.
    if (const int charge = std::exchange(m_pendingCharge, 0); charge > 0) {
        UserInfo* user = UserInfo::getInstance();
        user->setGold(user->m_gold - charge);
        setNumber("AtlasLabel_57", user->m_gold);
    }
}

void MonsterUpgradeLayer::changeLabel()
{
    setText("AtlasLabel_hp", "1");
    setText("AtlasLabel_atk", "1");
}

void MonsterUpgradeLayer::touchPageButton(int slot)
{
    if (monsterRecord(slot)) {
        // Set rather than added to, so two taps before the next setMonsterInfo still cost 1. Too
        // little gold leaves 0, which charges nothing.
        m_pendingCharge = UserInfo::getInstance()->m_gold >= UpgradeCost ? UpgradeCost : 0;
    }
}

void MonsterUpgradeLayer::showPage(int slot)
{
    m_list->run(act::moveTo(SlideSeconds, {-m_listWidth, m_scrollViewY}));
    m_pages->jumpToPage(pageOf(slot));
    m_pages->run(act::sequence(act::moveTo(SlideSeconds, {0, 0}), act::call([this] { actionCallBack(); })));
}

void MonsterUpgradeLayer::actionCallBack()
{
    setOffered(m_backButton, true);
    m_backButton->setOpacity(0);
    m_backButton->run(act::fadeIn(0.5f));
}

void MonsterUpgradeLayer::showList()
{
    // Withdrawn before the slide starts, whereas showPage offers it only after its slide has
    // ended.
    setOffered(m_backButton, false);
    m_list->run(act::moveTo(SlideSeconds, {0, m_scrollViewY}));
    m_pages->run(act::moveTo(SlideSeconds, {m_listWidth, 0}));
}
