// The hero tab's weapon card. Its front offers the upgrade; its back shows what is still lacking for it.
#include "collection/HeroUpgradeLayer.h"

#include "app/ConfirmId.h"
#include "app/HeroId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/UpgradeKind.h"
#include "app/UserInfo.h"
#include "collection/ChooseLevelLayer.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"

using namespace engine;

namespace {

/// A piece button's tag is its place in the grid.
constexpr int GridPlaces = 9;
constexpr int GridColumns = 3;

Button* makePieceButton(const PieceNeed& piece, int place)
{
    const std::string picture = format("item%d.png", piece.itemId);
    auto* button = make<Button>(picture, picture);
    // Three to a row: place 5 lies in column 2 of row 1, at x = 166 and y = -103.
    button->setPosition({83 * (place % GridColumns), -60 * (place / GridColumns) - 43});
    button->setScale(0.5f);
    onTap(button, [] { openPopup(ChooseLevelLayer::create(1, 2, 3), PopupTag::PieceSources, CollectionPopupZ); });
    // The buttons start out deaf to touches; showPieceGrid switches them on together with the
    // grid.
    button->setTouchable(false);

    DigitLabel* count = makeDigitLabel(outOfText(piece.held, piece.needed), 0.5f);
    count->setPosition({0, -35});
    button->addChild(count);
    return button;
}

} // namespace

void HeroUpgradeLayer::initWeaponCard()
{
    m_weaponCard = find("Button_heroequip");
    m_weaponUpgradeButton = find("Button_upgrade_hero");
    m_pieceGrid = find("Label_items_title_fan");
    onTap(m_weaponCard, [this] { turnWeaponToFront(); });
    onTap(m_weaponUpgradeButton, [this] { onWeaponUpgradeTapped(); });
}

void HeroUpgradeLayer::showWeaponFront(bool shown)
{
    // Id 0 picks no picture, so turning the front away hides them all.
    showOnly(m_weaponCard, "Image_weapon_%d", HeroId::Count, shown ? heroId() : 0);
    for (const char* name : {"Image_lv", "AtlasLabel_weaponup_coin", "Image_weaponup_coin"}) {
        find(name)->setVisible(shown);
    }
    setOffered(m_weaponUpgradeButton, shown);
    // This has to follow the loop above: the loop shows the price, and at the top weapon level
    // showWeaponLevel hides it again.
    if (shown) {
        showWeaponLevel();
    }
}

void HeroUpgradeLayer::showWeaponLevel()
{
    const int weapon = heroOrBlank(heroId()).equip;
    const bool canRise = weapon < MaxWeaponLevel;
    setNumber("AtlasLabel_weapon_lv", weapon);
    setNumber("AtlasLabel_weaponup_coin", upgradePrice(UpgradeKind::HeroWeapon, weapon + 1));
    find("AtlasLabel_weaponup_coin")->setVisible(canRise);
    find("Image_weaponup_coin")->setVisible(canRise);
    setUsable(m_weaponUpgradeButton, canRise);
    // The main hero's weapon is raised with stars instead of pieces, so it has a count of its own.
    if (heroId() == HeroId::Main) {
        setText("AtlasLabel_hero1_star", outOfText(UserInfo::getInstance()->m_star, starsForNextWeapon(weapon)));
    }
    // The frames of the skill buttons grow finer with the weapon.
    for (int skill = 1; skill <= HeroSkillCount; ++skill) {
        // Weapon levels start at 0 and the frames at 1, so there is one frame more than the top
        // level, and weapon 3 shows frame 4.
        showOnly(m_heroPanel, format("Image_herocircle_%%d_%d", skill), MaxWeaponLevel + 1, weapon + 1);
    }
}

void HeroUpgradeLayer::fillPieceGrid()
{
    for (int place = 0; place < GridPlaces; ++place) {
        // A button's place is also the tag it was added under, so this clears the former buttons
        // before new ones take the same tags.
        m_pieceGrid->removeChildByTag(place);
    }
    const HeroDataInfo hero = heroOrBlank(heroId());
    const auto pieces = piecesForNextWeapon(hero);
    if (!pieces || hero.heroId == HeroId::Main || hero.equip >= MaxWeaponLevel) {
        return;
    }
    // Needs past the ninth get no button, since the grid has nine places.
    for (int place = 0; place < GridPlaces && place < std::ssize(*pieces); ++place) {
        m_pieceGrid->addChild(makePieceButton((*pieces)[place], place), 0, place);
    }
}

void HeroUpgradeLayer::showPieceGrid(bool shown)
{
    const bool isMain = heroId() == HeroId::Main;
    m_pieceGrid->setVisible(shown);
    find("Label_13_0")->setVisible(!isMain);
    find("Image_hero1_star")->setVisible(isMain);
    for (int place = 0; place < GridPlaces; ++place) {
        if (auto* button = m_pieceGrid->childByTag<Widget>(place)) {
            button->setTouchable(shown);
        }
    }
}

void HeroUpgradeLayer::onWeaponUpgradeTapped()
{
    // A tap during a flip is dropped; otherwise two flips could run on one card.
    if (m_weaponFlipping) {
        return;
    }
    const HeroDataInfo hero = heroOrBlank(heroId());
    // Missing materials turn the card round to show them, while the other refusals bring a
    // message. With weapon and hero both at level 5, the message asks for hero level 6.
    if (!hasWeaponMaterials(hero)) {
        turnWeaponToBack();
    } else if (hero.equip >= hero.level) {
        showMessageWithValue(ConfirmId::WeaponNeedsHeroLevel, hero.equip + 1, CollectionMessageZ);
    } else if (UserInfo::getInstance()->m_gold < upgradePrice(UpgradeKind::HeroWeapon, hero.equip + 1)) {
        showMessage(ConfirmId::NotEnoughGold, CollectionMessageZ);
    } else {
        UpGradeSystem::getInstance()->sendUpgradeHeroEquipRequest(heroId());
    }
}

void HeroUpgradeLayer::turnWeaponToBack()
{
    m_weaponFlipping = true;
    // The front goes before the flip and the back comes in its callback, so the two faces are not
    // shown together.
    showWeaponFront(false);
    flipCard(m_weaponCard, [this] {
        m_weaponFlipping = false;
        showPieceGrid(true);
    });
}

void HeroUpgradeLayer::turnWeaponToFront()
{
    // A visible upgrade button means that the front is already showing.
    if (m_weaponFlipping || m_weaponUpgradeButton->isVisible() || !m_weaponUpgradeButton->isBright()) {
        return;
    }
    m_weaponFlipping = true;
    showPieceGrid(false);
    flipCard(m_weaponCard, [this] {
        m_weaponFlipping = false;
        showWeaponFront(true);
    });
}

void HeroUpgradeLayer::heroEquipUpgradeCallBack()
{
    if (heroId() == HeroId::Main) {
        finishHeroTeach();
    }
    showHeroAttack();
    fillPieceGrid();
    showWeaponLevel();
    // The record already holds the new level here, so the price is that of `equip` itself, not of
    // equip + 1. Raising 3 to 4 charges the price of 4, the one the card showed beforehand.
    changeGold(-upgradePrice(UpgradeKind::HeroWeapon, heroOrBlank(heroId()).equip));
    checkHeroMarks();
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->checkHeroUpgrade();
    }
}

void HeroUpgradeLayer::checkHeroMarks()
{
    for (int id = HeroId::First; id <= HeroId::Last; ++id) {
        const HeroDataInfo hero = heroOrBlank(id);
        // Without a row of pieces another hero's mark is left as it is. The main hero needs stars,
        // so its mark is set regardless.
        if (id == HeroId::Main || piecesForNextWeapon(hero)) {
            find(format("Image_heroupgrade_%d", id))->setVisible(canRaiseWeapon(hero));
        }
    }
}
