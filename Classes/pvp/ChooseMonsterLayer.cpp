/*
 * Lets the player fill two ArmyRows, one for monsters and one for bosses, and start the attack
 * with them. The rows and the tap handlers are set up only after the opening bounce, and the
 * stored army is then loaded into the rows. Closing stores the choice and tells the search scene,
 * while fighting also hands it to DataModel before the attack starts. The tutorial state lives in
 * the parent SearchScene, and the tap handlers consult it before they act.
 */
#include "pvp/ChooseMonsterLayer.h"

#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/DataModel.h"
#include "app/MapLookup.h"
#include "app/MonsterId.h"
#include "app/SoundId.h"
#include "app/UserInfo.h"
#include "pvp/SearchScene.h"

using namespace engine;

namespace {

/// The monster that the tutorial has the player pick.
constexpr int TutorialMonster = 2;

// Bosses and monsters have separate records. A unit without a record counts as not obtained.
bool isObtained(int unitId)
{
    const auto obtainedIn = [unitId](const auto& records) {
        const auto* record = findIn(records, unitId);
        return record && record->isObtain;
    };
    const UpGradeSystem* upgrades = UpGradeSystem::getInstance();
    return MonsterId::isBoss(unitId) ? obtainedIn(upgrades->m_bosses) : obtainedIn(upgrades->m_monsters);
}

/// The part of a widget's name that stands for a unit: "monster_2", or "boss_1" for boss 101.
std::string nameOf(int unitId)
{
    return MonsterId::isBoss(unitId) ? format("boss_%d", unitId - MonsterId::BossBase) : format("monster_%d", unitId);
}

} // namespace

ChooseMonsterLayer* ChooseMonsterLayer::create()
{
    return make<ChooseMonsterLayer>();
}

bool ChooseMonsterLayer::init()
{
    initLayout("UI_PvpChooseMonster.ExportJson");
    // Fetched before the bounce, because hideFightButton can be called from outside while the
    // popup is still opening.
    m_fightButton = find("Button_fight");
    bounce(find("Image_bg"), [this] { windowAppearCallBack(); });
    return true;
}

void ChooseMonsterLayer::windowAppearCallBack()
{
    onTap(find("Button_close"), UiSound::Close, [this] { onCloseTapped(); });
    onTap(m_fightButton, UiSound::Click, [this] { onFightTapped(); });
    // Must come before loadInfo: a stored monster put into its slot offers the button again
    // through onSettled.
    hideFightButton();
    initMonsterList();
    initBossList();
    loadInfo();
}

void ChooseMonsterLayer::initMonsterList()
{
    const auto listEntry = [this](int id) { return find("Button_" + nameOf(id)); };
    // The callbacks dereference m_monsterSlots only when they run, after emplace has finished.
    // Capturing the row itself here would be too early.
    m_monsterSlots.emplace(
        ArmyRow::Setup{.layer = m_root,
                       .list = find("ListView_monster"),
                       .slotPositions = {ArmySlotPositions.begin(), ArmySlotPositions.begin() + FirstBossSlot},
                       .listEntry = listEntry,
                       .makeButton = [this](int id) { return makeSlotButton(id, *m_monsterSlots); },
                       .onSettled =
                           [this](bool arrived) {
                               // An arrival offers the fight and the last departure takes it away; neither undoes the
                               // countdown's hiding otherwise.
                               if (arrived != m_monsterSlots->units().empty()) {
                                   // With two monsters placed, one leaving gives arrived false and
                                   // empty() false, so the button stays. It also stays if a new
                                   // monster is picked while the last one is still fading, since a
                                   // flying unit already counts in units().
                                   setOffered(m_fightButton, arrived);
                               }
                           }});
    for (int id = MonsterId::FirstAttacker; id <= MonsterId::LastAttacker; ++id) {
        onTap(listEntry(id), [this, id] { onMonsterTapped(id); });
        // The lock is only a picture; the entry can still be tapped, and onMonsterTapped checks
        // again.
        find("Image_" + nameOf(id) + "_lock")->setVisible(!isObtained(id));
    }
}

void ChooseMonsterLayer::initBossList()
{
    const auto listEntry = [this](int id) { return find("Button_" + nameOf(id)); };
    // There is no onSettled here, so a boss alone never brings up the fight button.
    m_bossSlots.emplace(
        ArmyRow::Setup{.layer = m_root,
                       .list = find("ListView_boss"),
                       .slotPositions = {ArmySlotPositions.begin() + FirstBossSlot, ArmySlotPositions.end()},
                       .listEntry = listEntry,
                       .makeButton = [this](int id) { return makeSlotButton(id, *m_bossSlots); }});
    for (int id = MonsterId::FirstBoss; id <= MonsterId::LastBoss; ++id) {
        onTap(listEntry(id), UiSound::Select, [this, id] { onBossTapped(id); });
        find("Image_" + nameOf(id) + "_lock")->setVisible(!isObtained(id));
    }
}

void ChooseMonsterLayer::loadInfo()
{
    // storedArmy gives at most three monsters and two bosses without repeats, which initAddButton
    // relies on because it checks neither room nor duplicates.
    for (const int id : storedArmy()) {
        if (id != 0) {
            (MonsterId::isBoss(id) ? m_bossSlots : m_monsterSlots)->initAddButton(id);
        }
    }
}

Button* ChooseMonsterLayer::makeSlotButton(int unitId, ArmyRow& row) const
{
    auto* button = make<Button>(portraitOf(unitId));
    button->setName("addButton_" + nameOf(unitId));
    button->setScale(ArmyPortraitScale);
    // The row is held by reference, so it must stay in its optional for as long as its buttons can
    // be tapped.
    onTap(button, [this, &row, unitId] {
        // Until the tutorial is done, a picked unit cannot be taken out of its slot.
        if (search().m_teachDone) {
            row.buttonDisappear(unitId);
        }
    });
    return button;
}

void ChooseMonsterLayer::onMonsterTapped(int monsterId)
{
    SearchScene& scene = search();
    if (!scene.m_teachDone) {
        // In the tutorial a tap counts only for monster 2, and only at the step that asks for it.
        if (monsterId != TutorialMonster || scene.m_teachStep != SearchTeachStep::PickMonster) {
            return;
        }
        scene.hideTeachHand(SearchTeachStep::PickMonster);
        scene.displayTeachHand(SearchTeachStep::Fight);
    }
    if (isObtained(monsterId)) {
        m_monsterSlots->addButton(monsterId);
    }
}

void ChooseMonsterLayer::onBossTapped(int bossId)
{
    SearchScene& scene = search();
    // Depends on the order of the SearchTeachStep values: bosses can be picked up to and including
    // PickBoss, not after it.
    if (!scene.m_teachDone && scene.m_teachStep > SearchTeachStep::PickBoss) {
        return;
    }
    if (isObtained(bossId)) {
        m_bossSlots->addButton(bossId);
    }
    // Another boss may be picked at this step too, but only the first one moves the hand on to the
    // monsters.
    if (bossId == MonsterId::FirstBoss && scene.m_teachStep == SearchTeachStep::PickBoss) {
        scene.hideTeachHand(SearchTeachStep::PickBoss);
        scene.displayTeachHand(SearchTeachStep::PickMonster);
    }
}

void ChooseMonsterLayer::onCloseTapped()
{
    SearchScene& scene = search();
    if (!scene.m_teachDone || scene.attackHasBegun()) {
        return;
    }
    storeArmy(chosenArmy());
    scene.changeMonster();
    close();
}

void ChooseMonsterLayer::onFightTapped()
{
    SearchScene& scene = search();
    if (scene.attackHasBegun() || (!scene.m_teachDone && scene.m_teachStep != SearchTeachStep::Fight)) {
        return;
    }
    scene.finishTeachHand();
    // Runs before the checks below, so the army is stored even when the fight is then refused for
    // want of a monster or of attacks.
    setAddMonsterData();
    if (m_monsterSlots->units().empty() || UserInfo::getInstance()->m_pvpCount < 1) {
        return;
    }

    scene.beginAttack();
    Armature* clouds = makeArmature("pvp_yunsankai", "Animation1");
    clouds->setPosition(kScreenCenter);
    // The request waits for the clouds' "onOpen" event instead of going out with the tap. The
    // handler captures nothing, so it does not depend on this popup.
    clouds->setEventHandler([](const std::string& event) {
        if (event == "onOpen") {
            PVPHeartSystem::getInstance()->sendUsePVPHeartRequest();
        }
    });
    addChild(clouds, SearchScene::ClosingCloudsZ);
}

void ChooseMonsterLayer::setAddMonsterData()
{
    const Army army = chosenArmy();
    storeArmy(army);
    DataModel::getInstance()->m_armySlots = army;
}

void ChooseMonsterLayer::hideFightButton()
{
    setOffered(m_fightButton, false);
}

Army ChooseMonsterLayer::chosenArmy() const
{
    // The countdown can run out while the popup is still opening.
    if (!m_monsterSlots || !m_bossSlots) {
        return storedArmy();
    }
    // Follows the layout of Army, with 0 for an empty slot: monsters 2 and 5 with boss 101 give 2,
    // 5, 0, 101, 0.
    return {m_monsterSlots->unitAt(0), m_monsterSlots->unitAt(1), m_monsterSlots->unitAt(2), m_bossSlots->unitAt(0),
            m_bossSlots->unitAt(1)};
}

SearchScene& ChooseMonsterLayer::search() const
{
    // The popup must be a direct child of a SearchScene; with a parent of another type the cast
    // throws std::bad_cast.
    return dynamic_cast<SearchScene&>(*parent());
}
