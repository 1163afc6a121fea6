/*
 * Lets the player pick a head and type a new name. A tap on a head only changes m_chosenIcon and
 * the preview; the request goes out when the back button is tapped, if the choice differs from
 * m_currentIcon. The name is sent at once while m_renameTime is 0, and otherwise a confirm message
 * is shown first. The results come back through two static callbacks, which look up open popups by
 * tag and need no instance.
 */
#include "home/ExePerInfoLayer.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundId.h"
#include "app/UserInfo.h"
#include "home/MenuScene.h"
#include "home/PerInforLayer.h"
#include "home/PlayerCard.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMessageZ = 7;
constexpr int kChosenHeadTag = 111;
constexpr Vec2 kChosenHeadPosition{375, 470};

// While m_renameTime is 0 the rename is free, whatever m_renameDiamond holds.
int renamePrice()
{
    const Global* global = Global::getInstance();
    return global->m_renameTime > 0 ? global->m_renameDiamond : 0;
}

} // namespace

bool ExePerInfoLayer::init()
{
    initLayout("UI_Information_Exchange.ExportJson");
    m_currentIcon = m_chosenIcon = UserInfo::getInstance()->m_iconId;
    // Has to come before showCurrentHead(), since changehead() looks up a highlight for each place
    // up to m_iconCount.
    initHeadButtons();
    loadInfo();
    bounce(find("Image_2"), [this] { showCurrentHead(); });

    onTap(find("Button_back"), UiSound::Click, [this] {
        if (m_chosenIcon != m_currentIcon) {
            LoginSystem::getInstance()->sendChangeIconRequest(m_chosenIcon);
        }
        close();
    });
    onTap(find("Button_23"), UiSound::Click, [this] {
        if (Global::getInstance()->m_renameTime == 0) {
            sendName();
        } else {
            showMessage(ConfirmId::ConfirmRename, kMessageZ);
        }
    });
    return true;
}

void ExePerInfoLayer::initHeadButtons()
{
    constexpr int kColumns = 4;
    const auto& icons = LoginSystem::getInstance()->m_icons;
    m_iconCount = static_cast<int>(icons.size());
    // Rows are 150 high, and the 450 rounds a started row up: nine icons give 1800 / 4 = 450,
    // three rows. The minimum of 300 fits two.
    const int height = std::max(300, (150 * m_iconCount + 450) / kColumns);
    auto* view = find<ScrollView>("ScrollView_13");
    view->setInnerSize({500, height});

    int index = 0;
    for (const auto& [id, icon] : icons) {
        auto* button = make<Button>("sign_box.png");
        button->setName(format("headButton_%d", index));
        button->setScale(0.7f);
        button->setPosition({120 * (index % kColumns) + 70, height - 150 * (index / kColumns) - 75});
        button->addChild(makeHeadImage(icon.iconId));
        view->addContent(button);

        // A button picks by its place, so the server numbers a player's icons from 1 without gaps.
        const int place = ++index;
        auto* highlight = make<ImageView>("sign_box_light.png");
        // Highlights count from 1 and buttons from 0, so headButton_0 holds choose_1.
        highlight->setName(format("choose_%d", place));
        highlight->setVisible(false);
        button->addChild(highlight);
        onTap(button, UiSound::Select, [this, place] { changehead(place); });
    }
}

void ExePerInfoLayer::loadInfo()
{
    setText("Label_name", UserInfo::getInstance()->m_nickname);
    setText("Label_ID", playerIdText());
    setNumber("AtlasLabel_diamond", renamePrice());
}

void ExePerInfoLayer::showCurrentHead()
{
    auto* frame = make<ImageView>("menu_head_box.png");
    frame->setPosition(kChosenHeadPosition);
    // At 21 the frame stays above each head that changehead() adds at 20.
    m_root->addChild(frame, 21);
    changehead(m_chosenIcon);
}

void ExePerInfoLayer::changehead(int icon)
{
    m_chosenIcon = icon;
    ImageView* head = makeHeadImage(icon);
    head->setPosition(kChosenHeadPosition);
    head->run(act::fadeIn(0.2f));
    // The old head goes first, as both use the same tag.
    m_root->removeChildByTag(kChosenHeadTag);
    m_root->addChild(head, 20, kChosenHeadTag);
    for (int place = 1; place <= m_iconCount; ++place) {
        find(format("choose_%d", place))->setVisible(place == icon);
    }
}

// A balance equal to the price is enough. Nothing is deducted here; expChangeNameCallBack() does
// that with the figures it is given.
void ExePerInfoLayer::sendName()
{
    const std::string& name = find<TextField>("TextField_17")->text();
    if (name.empty()) {
        showMessage(ConfirmId::NameEmpty, kMessageZ);
    } else if (UserInfo::getInstance()->m_diamond < renamePrice()) {
        showMessage(ConfirmId::NotEnoughDiamonds, kMessageZ);
    } else {
        LoginSystem::getInstance()->onSendNewUserSubmitNameRequest(name);
    }
}

void ExePerInfoLayer::expChangeNameCallBack(int currentDiamonds, int diamondChange)
{
    if (auto* editor = findPopup<ExePerInfoLayer>(PopupTag::Rename)) {
        editor->setText("Label_name", UserInfo::getInstance()->m_nickname);
        editor->setNumber("AtlasLabel_diamond", Global::getInstance()->m_renameDiamond); // only the first was free
    }
    if (auto* profile = findPopup<PerInforLayer>(PopupTag::Profile)) {
        profile->setName();
    }
    auto* home = runningSceneAs<MenuScene>();
    if (!home) {
        // No counter rolls here, so the sum is stored directly: 100 with a change of -50 becomes
        // 50.
        UserInfo::getInstance()->setDiamonds(currentDiamonds + diamondChange);
        return;
    }
    home->setName();
    if (diamondChange != 0) {
        home->setDiamond(currentDiamonds, diamondChange);
    }
}

// The editor needs no update: the tap that sends the request also closes it.
void ExePerInfoLayer::expChangeHeadCallBack()
{
    if (auto* profile = findPopup<PerInforLayer>(PopupTag::Profile)) {
        profile->changeHead();
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->changehead();
    }
}
