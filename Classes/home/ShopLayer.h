#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

#include <array>

struct ShopData;

/// The shop: a page of cells that are sold for gold and a page of cards that are sold for diamonds. ShopSystem owns
/// the stock and settles every purchase; the call-backs only show the outcome.
class ShopLayer : public Popup {
public:
    static ShopLayer* create(bool openDiamondPage) { return engine::make<ShopLayer>(openDiamondPage); }
    bool init(bool openDiamondPage);
    void update(float dt) override;

    void refreshCallBack();
    void buyCoinGoodSuccessCallBack(int cellId);
    void buyDiamondGoodSuccessCallBack(int itemId);

private:
    /// Of either page; cells and cards are numbered from 1.
    static constexpr int kSlots = 8;
    static constexpr int kMessageZ = 5;

    struct Card {
        engine::Strong<engine::Widget> button;
        engine::Strong<engine::Widget> infoButton;
        engine::Strong<engine::Widget> nameLabel;
        engine::Strong<engine::TextWidget> backLabel;
        engine::Strong<engine::TextWidget> priceLabel;
        engine::Strong<engine::TextWidget> timeLabel;
        engine::Strong<engine::Widget> freeLabel;
        int restoreSeconds = -1; // until it is free; below 0 it never is
        float restoreAccum = 0;
    };

    static bool isSlot(int number) { return number >= 1 && number <= kSlots; }
    static void popBuyComfirm(bool isCoin, int id, int price);
    static void showBuySuccess();

    void initTab(std::string_view button, bool diamondPage);
    void showPage(bool diamondPage);

    engine::Widget* cellButton(int cellId) const;
    void initCoinPage();
    void addButtonContent(const ShopData& cell);
    void showSold(int cellId, bool sold);
    static void refresh();
    static void buyCell(int cellId);

    // ShopLayerCards.cpp
    void initDiamondPage();
    void initCard(int number);
    Card& card(int number) { return m_cards.at(static_cast<std::size_t>(number - 1)); }
    /// Shows the free label, or the price and any countdown.
    static void changeChestState(Card& card, int restoreSeconds);
    static void calculateTime(Card& card);
    void flip(Card& card, bool toBack);
    static void buyCard(int number);

    engine::Strong<engine::Widget> m_bgImage;
    std::array<Card, kSlots> m_cards;
    bool m_flipping = false;
};
