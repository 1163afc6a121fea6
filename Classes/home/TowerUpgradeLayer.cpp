/*
 * Shows two rows of worker slots and turns a token into a placed worker on a tap. The counts of
 * workers and tokens are read afresh from the shared systems each time, and a row itself remembers
 * only how many figures it has drawn. The slot boxes and the first figures wait for the opening
 * bounce, while labels, red points and the teaching hand are set at once. After a placement the
 * same methods run again and add just what is new.
 */
#include "home/TowerUpgradeLayer.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/SoundId.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "home/MenuScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSlotsPerRow = 6;

int openSlots()
{
    // A lodge of level 0 or 1 opens two slots, one of level 3 opens four. The result can exceed
    // the six places of a row, so drawing code caps it.
    return std::max(SingleSystem::getInstance()->buildingLevel(BuildingId::WorkersLodge), 1) + 1;
}

int slotX(int slot)
{
    // Slot 0 stands at x 375 and slot 5, the last, at 950.
    return 375 + 115 * slot;
}

} // namespace

int TowerUpgradeLayer::Row::placed() const
{
    return isForGold ? UserInfo::getInstance()->m_farmerGold : UserInfo::getInstance()->m_farmerCastle;
}

int TowerUpgradeLayer::Row::tokens() const
{
    return SingleSystem::getInstance()->itemCount(isForGold ? ItemId::GoldWorkerToken : ItemId::BuilderToken);
}

bool TowerUpgradeLayer::init()
{
    m_rows = {{{true, 460, "Button_worker1_add", "AtlasLabel_19", "Image_redpoint_1", "farmerStand"},
               {false, 340, "Button_worker2_add", "AtlasLabel_build", "Image_redpoint_2", "farmerStand_build"}}};

    initLayout("UI_Work.ExportJson");
    bounce(find("Image_bg"), [this] { actionCallBack(); });
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });
    for (Row& row : m_rows) {
        // The handler refers to the row inside m_rows, so a placement works with the same row that
        // counts the drawn figures.
        onTap(find(row.addButton), UiSound::Click, [this, &row] { placeWorker(row); });
    }
    setCanUserFarmerCount();
    checkWorkUpgrade();
    initTeachHand();
    return true;
}

void TowerUpgradeLayer::actionCallBack()
{
    setPosOpen();
    setFarmer();
}

void TowerUpgradeLayer::setPosOpen()
{
    for (const Row& row : m_rows) {
        for (int slot = 0; slot < std::min(openSlots(), kSlotsPerRow); ++slot) {
            auto* box = make<ImageView>("work_worker_box.png");
            box->setPosition({slotX(slot), row.y});
            m_root->addChild(box);
        }
    }
}

void TowerUpgradeLayer::setFarmer()
{
    for (Row& row : m_rows) {
        // Only the difference is drawn: with two figures on show and three workers placed, one is
        // added. Calling this again without a change adds nothing.
        while (row.farmers < std::min(row.placed(), kSlotsPerRow)) {
            addFarmer(row);
        }
    }
}

void TowerUpgradeLayer::addFarmer(Row& row)
{
    Armature* farmer = makeArmature("farmer", row.animation);
    farmer->setAnchor({0.5f, 0});
    farmer->setScale(0.7f);
    // The count goes up after its old value has picked the slot, so the first farmer takes slot 0.
    // The offsets move the figure 5 left and 15 down from the slot's position.
    farmer->setPosition({slotX(row.farmers++) - 5, row.y - 15});
    addChild(farmer);
}

void TowerUpgradeLayer::setCanUserFarmerCount()
{
    for (const Row& row : m_rows) {
        setNumber(row.tokenLabel, row.tokens());
    }
}

void TowerUpgradeLayer::checkWorkUpgrade()
{
    for (const Row& row : m_rows) {
        // The point shows only when a token can be used now: one is in hand and an open slot is
        // empty.
        find(row.redPoint)->setVisible(row.tokens() > 0 && row.placed() < openSlots());
    }
}

void TowerUpgradeLayer::initTeachHand()
{
    m_teachHand = TeachHand::create(TeachType::HandOnly, 0);
    m_teachHand->setVisible(false);
    addChild(m_teachHand, 5);

    // The gold row comes first in m_rows, so it gets the hand when both rows have tokens. The hand
    // stays hidden once the stored flag says that a worker was placed with its help.
    const auto* row = std::ranges::find_if(m_rows, [](const Row& each) { return each.tokens() > 0; });
    if (row != m_rows.end() && !Global::getBoolForKey(SettingsKey::TeachMenuWorkers)) {
        m_teachHand->setPosition({1052, row->y + 35});
        m_teachHand->setVisible(true);
    }
}

void TowerUpgradeLayer::placeWorker(const Row& row)
{
    constexpr int kMessageZ = 6;
    // The checks go from the lasting obstacle to the passing one: a full row is reported even
    // without tokens, and a missing token before a missing slot. With level 3 and four workers
    // placed, a token in hand leads to the last message.
    if (row.placed() >= kSlotsPerRow) {
        showMessage(ConfirmId::WorkerRowFull, kMessageZ);
        return;
    }
    if (row.tokens() < 1) {
        showMessage(ConfirmId::NoWorkerToken, kMessageZ);
        return;
    }
    if (row.placed() >= openSlots()) {
        showMessage(ConfirmId::NoWorkerSlot, kMessageZ);
        return;
    }

    // The lesson counts as learned only when a worker is really placed while the hand shows;
    // refused taps leave it in view.
    if (m_teachHand->isVisible()) {
        m_teachHand->setVisible(false);
        Global::setBoolForKey(SettingsKey::TeachMenuWorkers, true);
    }
    // The request goes before the redraws, which read the counts as they stand when it returns.
    UpGradeSystem::getInstance()->sendFarmerRequest(row.isForGold);
    setFarmer();
    setCanUserFarmerCount();
    checkWorkUpgrade();
    // The home scene keeps a check of its own, which has to run again now that a token may be
    // gone.
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->checkWorkUpgrade();
    }
}
