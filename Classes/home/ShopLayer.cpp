// The shop's frame and its coin page.
#include "home/ShopLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/ButtonEffect.h"
#include "app/BuySuccess.h"
#include "app/ConfirmId.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "home/GoodConfirmLayer.h"

using namespace engine;

namespace {

constexpr int kIconTag = 111;
constexpr Color kSoldTint{150, 150, 150};

} // namespace

// The layout must be loaded before the tabs and pages are set up, since they look their widgets up
// by name. Both pages are filled at once, so a tab only has to switch which one shows.
bool ShopLayer::init(bool openDiamondPage)
{
    initLayout("UI_ShopPup.ExportJson");
    m_bgImage = find("Image_bg");
    bounce(m_bgImage);

    initTab("Button_shop_coin", false);
    initTab("Button_shop_diamond", true);
    onTap(find("Button_f5"), UiSound::Click, refresh);
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });

    initCoinPage();
    initDiamondPage();
    showPage(openDiamondPage);
    // The request for the diamond page is used up by this opening and must not carry over to the
    // next.
    ShopSystem::getInstance()->m_openDiamondPage = false;
    startUpdates();
    return true;
}

void ShopLayer::initTab(std::string_view button, bool diamondPage)
{
    Widget* tab = find(button);
    onTap(tab, UiSound::Select, [this, tab, diamondPage] {
        ButtonEffect* spark = ButtonEffect::create();
        // The spark is a child of the layer while the tab's position is relative to the
        // background, so the two are added: a background at (400, 300) and a tab at (-50, 100) put
        // it at (350, 400).
        spark->setPosition(m_bgImage->position() + tab->position());
        addChild(spark);
        showPage(diamondPage);
    });
}

void ShopLayer::showPage(bool diamondPage)
{
    const auto show = [this](std::string_view panelName, std::string_view tabMark, bool shown) {
        Widget* panel = find(panelName);
        panel->setVisible(shown);
        // Visibility and enabling change together, so the page that is out of sight does not stay
        // enabled.
        panel->setEnabled(shown);
        find(tabMark)->setVisible(shown);
    };
    show("Panel_coin", "Image_shop_coin1", !diamondPage);
    show("Panel_diamond", "Image_shop_diamond1", diamondPage);
}

void ShopLayer::popBuyComfirm(bool isCoin, int id, int price)
{
    // The id means a cell number when isCoin is true and an item id when it is false, as buyCell()
    // and buyCard() pass them.
    openPopup(GoodConfirmLayer::create(isCoin, id, price), PopupTag::BuyConfirm, kMessageZ);
}

void ShopLayer::showBuySuccess()
{
    BuySuccess* word = BuySuccess::create();
    word->setPosition(kScreenCenter);
    // The word is added to the running scene and not to the shop, so it does not depend on the
    // shop staying open.
    runningScene()->addChild(word, 4);
}

Widget* ShopLayer::cellButton(int cellId) const
{
    return find(format("Button_shop%d_coin", cellId));
}

void ShopLayer::initCoinPage()
{
    for (int cellId = 1; cellId <= kSlots; ++cellId) {
        // The handler keeps the cell number, not the stock entry, so each tap looks up what the
        // cell holds at that time, even after a refresh.
        onTap(cellButton(cellId), UiSound::Select, [cellId] { buyCell(cellId); });

        // The item's text shows for as long as the finger is down.
        Widget* bubble = find(format("Image_shop_coin_info%d", cellId));
        find(format("Button_info_%d", cellId))->setEventHandler([bubble](Widget&, TouchEvent event) {
            if (event == TouchEvent::Began) {
                playSound(UiSound::Select);
            }
            bubble->setVisible(event == TouchEvent::Began);
        });
    }
    // The first fill takes the same path as every later refresh, so both leave the cells in the
    // same state.
    refreshCallBack();
}

void ShopLayer::refreshCallBack()
{
    const ShopSystem* store = ShopSystem::getInstance();
    setNumber("AtlasLabel_times", store->m_refreshCount);
    setNumber("AtlasLabel_coin_f5", store->m_refreshGold);
    for (int cellId = 1; cellId <= kSlots; ++cellId) {
        // The icon of the previous stock has to go before the new one is added, or both would lie
        // on the button. A cell that is no longer in the stock is left without an icon.
        cellButton(cellId)->removeChildByTag(kIconTag);
        if (const ShopData* cell = findIn(store->m_shopDataMap, cellId)) {
            addButtonContent(*cell);
        }
    }
}

void ShopLayer::addButtonContent(const ShopData& cell)
{
    Widget* button = cellButton(cell.cellId);
    // The cards have labels of the same names.
    button->find<TextWidget>(format("Label_fan%d", cell.cellId))->setText("");

    auto* icon = make<ImageView>(format("item%d.png", cell.itemId));
    icon->setName(format("icon_%d", cell.cellId));
    button->addChild(icon, 0, kIconTag);
    setNumber(format("AtlasLabel_coin%d_coin", cell.cellId), cell.price);
    setText(format("Label_items_info_%d", cell.cellId), localized(format("item_%d", cell.itemId)));
    // This has to follow the adding of the icon, because showSold() finds it by its tag to tint
    // it.
    showSold(cell.cellId, cell.isBuy);
}

void ShopLayer::showSold(int cellId, bool sold)
{
    find(format("AtlasLabel_coin%d_coin", cellId))->setVisible(!sold);
    // The price's plate goes with it, or a sold cell shows an empty one.
    find(format("Image_price%d", cellId))->setVisible(!sold);
    find(format("Image_shop_sellout%d", cellId))->setVisible(sold);
    // A cell without stock has no icon, so the lookup can come back null. White undoes the tint
    // when a cell is for sale.
    if (Node* icon = cellButton(cellId)->childByTag(kIconTag)) {
        icon->setColor(sold ? kSoldTint : kWhite);
    }
}

void ShopLayer::refresh()
{
    ShopSystem* store = ShopSystem::getInstance();
    // The count of refreshes is checked before the gold, so a player who lacks both is told about
    // the refreshes. The new stock is not shown here; refreshCallBack() does that.
    if (store->m_refreshCount < 1) {
        showMessage(ConfirmId::NoRefreshLeft, kMessageZ);
    } else if (UserInfo::getInstance()->m_gold > store->m_refreshGold) {
        store->sendRefreshShopDataMessage();
    } else {
        showMessage(ConfirmId::NotEnoughGold, kMessageZ);
    }
}

void ShopLayer::buyCell(int cellId)
{
    engine::log("Button_shop%d", cellId);
    const ShopData* cell = findIn(ShopSystem::getInstance()->m_shopDataMap, cellId);
    // A tap on a cell without stock does nothing.
    if (!cell) {
        return;
    }
    // Sold cells are answered first, whatever gold the player has. The price itself is enough:
    // with 100 gold a cell at 100 goes on to the confirmation, at 101 it is refused.
    if (cell->isBuy) {
        showMessage(ConfirmId::SoldOut, kMessageZ);
    } else if (UserInfo::getInstance()->m_gold < cell->price) {
        showMessage(ConfirmId::NotEnoughGold, kMessageZ);
    } else {
        popBuyComfirm(true, cellId, cell->price);
    }
}

void ShopLayer::buyCoinGoodSuccessCallBack(int cellId)
{
    // A number outside 1 to 8 has no widgets on the coin page, so only the success word is shown
    // for it.
    if (isSlot(cellId)) {
        showSold(cellId, true);
    }
    showBuySuccess();
}
