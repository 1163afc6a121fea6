// The shop's diamond page.
#include "home/ShopLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/TimeText.h"
#include "app/UserInfo.h"
#include "home/ChestLayer.h"

#include <optional>

using namespace engine;

namespace {

constexpr float kCardScale = 0.9f;
// Indexed by the distance from the first chest id: the first chest has size 3, the second 5 and
// the third 8.
constexpr std::array kChestSizes{3, 5, 8};
/// Of either kind, counting the tokens that are not placed yet.
constexpr int kWorkerLimit = 5;

// Null when the stock has nothing under that card number; callers either check for it or rely on
// initCard() having found an entry.
DiamondsShopData* entryOf(int number)
{
    return findIn(ShopSystem::getInstance()->m_diamondsShopMap, number);
}

// Gives the first reason that stands against a paid purchase, or nothing when it may go on to the
// confirmation. The price is checked first, so a player short of diamonds is not told of a shield
// or a worker limit.
std::optional<int> refusalFor(const DiamondsShopData& entry)
{
    const UserInfo* user = UserInfo::getInstance();
    if (user->m_diamond < entry.price) {
        return ConfirmId::NotEnoughDiamonds;
    }
    if (ItemId::isShield(entry.itemId) && Global::getInstance()->m_avoidTime > 0) {
        return ConfirmId::ShieldActive;
    }
    if (entry.itemId == ItemId::GoldWorkerToken || entry.itemId == ItemId::BuilderToken) {
        const int workers = entry.itemId == ItemId::GoldWorkerToken ? user->m_farmerGold : user->m_farmerCastle;
        // Three placed workers and two tokens make 5 and are refused; three and one make 4,
        // leaving room for one more. Tokens count too, or a player could buy more of them than can
        // ever be placed.
        if (workers + SingleSystem::getInstance()->itemCount(entry.itemId) >= kWorkerLimit) {
            return ConfirmId::WorkerLimit;
        }
    }
    return std::nullopt;
}

} // namespace

void ShopLayer::initDiamondPage()
{
    find("Image_redpoint")->setVisible(ShopSystem::getInstance()->setDiamondStoreFreeTime());
    for (int number = 1; number <= kSlots; ++number) {
        initCard(number);
    }
}

void ShopLayer::initCard(int number)
{
    const DiamondsShopData* entry = entryOf(number);
    // A card without an entry gets no handlers and keeps its restoreSeconds of -1, so update()
    // passes it over and its empty widget handles are not used.
    if (!entry) {
        return;
    }
    Card& made = card(number);
    made.button = find(format("Button_shop%d_diamond", number));
    made.infoButton = find(format("Button_information%d", number));
    made.nameLabel = find(format("Label_name%d", number));
    // The coin cells have labels of the same names.
    made.backLabel = made.button->find<TextWidget>(format("Label_fan%d", number));
    made.priceLabel = find<TextWidget>(format("AtlasLabel_%d", number));
    made.timeLabel = find<TextWidget>(format("AtlasLabel_time_%d", number));
    made.freeLabel = find(format("BitmapLabel_free_%d", number));

    made.priceLabel->setNumber(entry->price);
    made.backLabel->setText(localized(format("item_%d", entry->itemId)));
    changeChestState(made, entry->restoreTime);

    // The handlers hold a reference into m_cards. That is an array of fixed size inside the layer,
    // so the card does not move while the layer lives.
    onTap(made.infoButton, [this, &made] {
        if (!m_flipping) {
            playSound(UiSound::Select);
            flip(made, true);
        }
    });
    onTap(made.button, [this, &made, number] {
        // One flag serves the whole page, so taps on any card are ignored while one of them is
        // turning.
        if (m_flipping) {
            return;
        }
        playSound(UiSound::Select);
        // The info button is offered only on the front, so its visibility tells which side is up.
        // A tap on the front buys; a tap on the back turns the card over again.
        if (made.infoButton->isVisible()) {
            buyCard(number);
        } else {
            flip(made, false);
        }
    });
}

void ShopLayer::changeChestState(Card& card, int restoreSeconds)
{
    // The value picks one of three looks: 0 shows the free label, a positive number the price with
    // a countdown, and a negative number the price alone.
    card.restoreSeconds = restoreSeconds;
    card.freeLabel->setVisible(restoreSeconds == 0);
    card.priceLabel->setVisible(restoreSeconds != 0);
    card.timeLabel->setVisible(restoreSeconds > 0);
    calculateTime(card);
}

void ShopLayer::calculateTime(Card& card)
{
    card.timeLabel->setText(hoursMinutesSecondsText(card.restoreSeconds));
}

void ShopLayer::update(float dt)
{
    for (int number = 1; number <= kSlots; ++number) {
        Card& counting = card(number);
        // Free cards and those that never become free have nothing to count.
        if (counting.restoreSeconds <= 0) {
            continue;
        }
        // Frame times are summed until they reach a second. With frames of 0.25 s the fourth one
        // takes a second off, and a single frame never takes off more than one.
        counting.restoreAccum += dt;
        if (counting.restoreAccum >= 1) {
            counting.restoreAccum = 0;
            changeChestState(counting, counting.restoreSeconds - 1);
            if (counting.restoreSeconds == 0) {
                // buyCard() asks the stock entry and not the card, so the entry has to become free
                // along with the label. It exists, since only initCard() or a purchase with an
                // entry sets a positive count.
                entryOf(number)->makeFree();
            }
        }
    }
}

void ShopLayer::flip(Card& card, bool toBack)
{
    m_flipping = true;
    card.nameLabel->setVisible(false);
    card.backLabel->setVisible(false);
    // Both texts and the info button are gone during the turn, and showSide() brings back only
    // what belongs to the new side.
    setOffered(card.infoButton, false);
    const auto showSide = [this, &card, toBack] {
        m_flipping = false;
        card.backLabel->setVisible(toBack);
        card.nameLabel->setVisible(!toBack);
        setOffered(card.infoButton, !toBack);
    };
    // The card narrows to no width in 0.2 s while keeping its height, then widens in another 0.2
    // s. The closing call must run, since it alone lifts m_flipping.
    card.button->run(
        act::sequence(act::scaleTo(0.2f, 0, kCardScale), act::scaleTo(0.2f, kCardScale), act::call(showSide)));
}

void ShopLayer::buyCard(int number)
{
    const DiamondsShopData& entry = *entryOf(number);
    // A free card skips the refusals and the confirmation and is requested at once.
    if (entry.isFree()) {
        ShopSystem::getInstance()->sendDiamondStoreBuyRequest(entry.itemId);
    } else if (const auto refusal = refusalFor(entry)) {
        showMessage(*refusal, kMessageZ);
    } else {
        popBuyComfirm(false, entry.itemId, entry.price);
    }
}

void ShopLayer::buyDiamondGoodSuccessCallBack(int itemId)
{
    if (ItemId::isChest(itemId)) {
        // The second chest is one above FirstChest, so it takes index 1 and opens with size 5.
        const int size = kChestSizes.at(static_cast<std::size_t>(itemId - ItemId::FirstChest));
        openPopup(ChestLayer::create(size), PopupTag::Chest, 11);
    } else {
        showBuySuccess();
    }

    const int number = ShopSystem::getDiamondStoreItemTag(itemId);
    const DiamondsShopData* entry = entryOf(number);
    // The check has to come before card(), which throws for a number outside 1 to 8.
    if (!entry || !isSlot(number)) {
        return;
    }
    Card& bought = card(number);
    bought.priceLabel->setNumber(entry->price);
    // Only a card that was free starts a new countdown here; one bought at its price during a
    // countdown keeps the seconds it has left.
    if (bought.restoreSeconds == 0) {
        changeChestState(bought, entry->restoreTime);
        find("Image_redpoint")->setVisible(false);
    }
}
