/*
 * Shows the attacker monsters on one screen, where the player can select one, read its stats and
 * drop levels, turn its card, raise its star, recruit it or sell its pieces. setMonsterInfo is the
 * centre: the opening, a tap on a selector and a finished upgrade all lead to it, and it redraws
 * the screen from the monster's record. Upgrades, purchases and sales go out as requests to
 * services, and callbacks bring the screen up to date. init builds the card pictures, upgrade
 * marks and hand first, because the first setMonsterInfo relies on them.
 */
#include "collection/MonsterAtlasLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "app/UpgradeKind.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"

#include <utility>

using namespace engine;

namespace {

/// The atlas opens on this monster, and its tutorial is about it.
constexpr int OpeningMonster = 2;
/// No campaign level drops this one's pieces.
constexpr int MonsterWithoutDrops = 9;
constexpr int DropLevelCount = 3;
constexpr int MessageZ = 50;
constexpr int BackgroundTag = 100;
constexpr float CardPictureScale = 1.7f;

/// A missing row counts as all zeros.
MonsterInfo rowOf(int monsterId, int star)
{
    const MonsterInfo* row = Global::getInstance()->getMonsterInfo(monsterId, star);
    // The blank row has id 0, by which showStats recognises it.
    return row ? *row : MonsterInfo();
}

bool isObtained(int monsterId)
{
    const MonsetDataInfo* monster = monsterRecord(monsterId);
    return monster && monster->isObtain;
}

} // namespace

MonsterAtlasLayer* MonsterAtlasLayer::create()
{
    return make<MonsterAtlasLayer>();
}

MonsterAtlasLayer::MonsterAtlasLayer() = default;
MonsterAtlasLayer::~MonsterAtlasLayer() = default;

bool MonsterAtlasLayer::init()
{
    initLayout("UI_MonsterAtlas.ExportJson");
    Widget* background = find("Image_bg");
    background->setTag(BackgroundTag);
    bounce(background);
    m_openLevel = highestOpenLevel();

    initSelectors();
    bindButtons();
    initAni();
    // This may arm the tutorial, and the next call makes its hand. setMonsterInfo decides whether
    // the hand shows, so it must come after both.
    checkMonsterUpgrade();
    initTeachHand();
    setMonsterInfo(OpeningMonster);
    return true;
}

void MonsterAtlasLayer::initSelectors()
{
    for (int id = MonsterId::FirstAttacker; id <= MonsterId::LastAttacker; ++id) {
        const bool obtained = isObtained(id);
        Widget* selector = find(format("Button_%d", id));
        onTap(selector, UiSound::Select, [this, id] { setMonsterInfo(id); });
        setUsable(selector, obtained);
        find(format("Image_monster_%d", id))->setVisible(obtained);
        find(format("Image_monster_light%d", id))->setVisible(obtained);
        find(format("Image_monster_%d_0", id))->setVisible(!obtained);
    }
}

void MonsterAtlasLayer::bindButtons()
{
    // Only the atlas that the upgrade service opened, which has the tag, can be closed.
    onTap(find("Button_close"), UiSound::Close, [this] {
        hideTeachHand();
        closePopup(PopupTag::MonsterAtlas);
    });
    onTap(find("Button_fight"), [this] { ShopSystem::getInstance()->sendBuyMonsterMessage(m_selectedMonster); });
    onTap(find("Button_upgrade"), UiSound::Click, [this] { onUpgradeTapped(); });
    onTap(find("Button_exchange"), [this] { onExchangeTapped(); });
    onTap(find("Button_information_monster"), [this] { turnCardToBack(); });
    onTap(find("Button_29"), [this] { turnCardToFront(); });
    for (int place = 1; place <= DropLevelCount; ++place) {
        // m_dropLevels is read at the tap, so a button bound once leads to the levels of whichever
        // monster is selected then.
        onTap(find(format("Button_level%d", place)), UiSound::Click,
              [this, place] { goToCampaignLevel(m_dropLevels[place - 1]); });
    }
}

void MonsterAtlasLayer::initAni()
{
    Widget* card = find("Button_29");
    for (int id = MonsterId::FirstAttacker; id <= MonsterId::LastAttacker; ++id) {
        auto* picture = make<ImageView>(format("monster_%d.png", id));
        // A child is scaled along with its card, so dividing by the card's scale cancels that out.
        // On a card at 0.5 the picture gets 3.4 and appears at 1.7.
        picture->setScale(CardPictureScale / card->scaleX(), CardPictureScale / card->scaleY());
        picture->setVisible(false);
        card->addChild(picture);
        m_cardPictures[id - 1] = picture;
    }
}

void MonsterAtlasLayer::setMonsterInfo(int monsterId)
{
    m_selectedMonster = monsterId;
    showOnly(m_root, "Image_selected_%d", MonsterId::AttackerCount, monsterId);
    displayMonsterPiece(monsterId);
    if (monsterId == OpeningMonster) {
        displayTeachHand();
    } else {
        hideTeachHand();
    }
    showDropLevelBlock(monsterId != MonsterWithoutDrops);
    // One purchase ends recruiting for as long as this layer lives, whichever monster is selected.
    setOffered(find("Button_fight"), !m_hasRecruited && !isObtained(monsterId));

    const MonsetDataInfo* monster = monsterRecord(monsterId);
    // What stands above needs just the id. The rest reads the record, so without one the former
    // texts stay.
    if (!monster) {
        return;
    }
    setText("Label_name", localized(format("monster_name_%d", monsterId)));
    setText("Label_monster_fan", localized(format("monster_ins_%d", monsterId)));
    // The description belongs to the back of the card, and a newly selected monster starts with
    // the front.
    find("Label_monster_fan")->setVisible(false);
    showCardFront(true);
    showStats(*monster);
    showDropLevels(*monster);
    showUpgradeBlock(*monster);
}

void MonsterAtlasLayer::showDropLevelBlock(bool shown)
{
    find("Label_219_0")->setVisible(shown);
    for (int place = 1; place <= DropLevelCount; ++place) {
        Widget* button = find(format("Button_level%d", place));
        button->setVisible(shown);
        // A button that is not bright stays deaf to touches even when shown. For a monster with a
        // record, showDropLevels then decides anew by its own levels.
        button->setTouchable(shown && button->isBright());
        find(format("Image_level%d", place))->setVisible(shown);
    }
}

void MonsterAtlasLayer::showDropLevels(const MonsetDataInfo& monster)
{
    m_dropLevels = {monster.dropLevel1, monster.dropLevel2, monster.dropLevel3};
    for (int place = 1; place <= DropLevelCount; ++place) {
        const int level = m_dropLevels[place - 1];
        setNumber(format("AtlasLabel_level_%d", place), level);
        // The buttons of the monster without drops have just been hidden, and setUsable could make
        // them respond to touches again.
        if (monster.monsterId != MonsterWithoutDrops) {
            setUsable(find(format("Button_level%d", place)), level <= m_openLevel);
        }
    }
}

void MonsterAtlasLayer::showStats(const MonsetDataInfo& monster)
{
    const int star = monster.starLevel;
    const bool canRise = star != MaxMonsterStar;
    const MonsterInfo now = rowOf(monster.monsterId, star);
    const MonsterInfo next = canRise ? rowOf(monster.monsterId, star + 1) : MonsterInfo();
    const MonsterInfo top = rowOf(monster.monsterId, MaxMonsterStar);

    setNumber("AtlasLabel_level", star);
    showStat(m_root, {"ProgressBar_monster_hp", "ProgressBar_monster_hp_up", "AtlasLabel_hp"},
             {.value = now.hp, .preview = next.hp, .reference = top.hp, .showsGain = canRise});
    showStat(m_root, {"ProgressBar_monster_atk", "ProgressBar_monster_atk_up", "AtlasLabel_atk"},
             {.value = now.attack, .preview = next.attack, .reference = top.attack, .showsGain = canRise});
    setNumber("AtlasLabel_seat", now.seat);
    setNumber("AtlasLabel_mercenary", now.mercenary);
    setText("Label_speed", localized(speedGradeKey(now.speed)));
    setText("AtlasLabel_kill", outOfText(monster.kill, monster.killTarget));

    const bool hasNextRow = next.id != 0;
    // The row of the next star decides where there is one. At the top star `next` is blank, so the
    // present row is used. Range 0 gives the keys ending in 0, a greater range those ending in 1.
    const int ranged = (hasNextRow ? next : now).range > 0 ? 1 : 0;
    setText("Label_atktype", localized(format("monster_atktype_%d", ranged)));
    setText("Label_rob_ins", localized(format("monster_enemy_%d", ranged)));
}

void MonsterAtlasLayer::showUpgradeBlock(const MonsetDataInfo& monster)
{
    const bool canRise = monster.starLevel != MaxMonsterStar;
    setText("AtlasLabel_piece", outOfText(monster.piece, piecesForNextStar(monster)));
    // Upgrade and exchange take turns: selling pieces is offered here once the top star is
    // reached.
    setOffered(find("Button_upgrade"), canRise);
    setOffered(find("Button_exchange"), !canRise);
    find("Image_up_coin")->setVisible(canRise);
    find("AtlasLabel_up_cpin")->setVisible(canRise);
    setNumber("AtlasLabel_up_cpin", upgradePrice(UpgradeKind::MonsterStar, monster.starLevel + 1));
}

void MonsterAtlasLayer::showCardFront(bool shown)
{
    find("Image_star")->setVisible(shown);
    find("Label_atktype")->setVisible(shown);
    // The visibility of this button also tells which side is up: turnCardToFront does nothing
    // while it is visible.
    setOffered(find("Button_information_monster"), shown);
    if (shown) {
        setMonsterHead(m_selectedMonster);
    } else {
        hideMonsterHead();
    }
}

void MonsterAtlasLayer::setMonsterHead(int monsterId)
{
    // All pictures go first, since the last monster's could still be showing.
    hideMonsterHead();
    m_cardPictures[monsterId - 1]->setVisible(true);
}

void MonsterAtlasLayer::hideMonsterHead()
{
    for (ImageView* picture : m_cardPictures) {
        picture->setVisible(false);
    }
}

void MonsterAtlasLayer::displayMonsterPiece(int monsterId)
{
    showOnly(m_root, "Image_suipian_%d", MonsterId::AttackerCount, monsterId);
}

void MonsterAtlasLayer::checkMonsterUpgrade()
{
    for (int id = MonsterId::FirstAttacker; id <= MonsterId::LastAttacker; ++id) {
        if (!isObtained(id)) {
            continue;
        }
        // isObtained has just found this record, so the pointer is not null here.
        const MonsetDataInfo& monster = *monsterRecord(id);
        const bool ready = monster.piece >= piecesForNextStar(monster);
        find(format("Image_upgrade_%d", id))->setVisible(ready);
        if (ready && id == OpeningMonster && monster.starLevel == 0) {
            // Armed while the opening monster has no star yet; m_teachDone still has the last word
            // in displayTeachHand.
            m_teachArmed = true;
        }
    }
}

void MonsterAtlasLayer::onUpgradeTapped()
{
    const MonsetDataInfo* monster = monsterRecord(m_selectedMonster);
    const int nextStar = monster ? monster->starLevel + 1 : 1;
    // The top star needs no test here, as showUpgradeBlock does not offer the button then. Pieces
    // are checked before gold, so a player short of both hears about the pieces.
    if (monster && monster->piece < piecesForNextStar(*monster)) {
        showMessage(ConfirmId::NotEnoughMonsterPieces, MessageZ);
    } else if (UserInfo::getInstance()->m_gold < upgradePrice(UpgradeKind::MonsterStar, nextStar)) {
        showMessage(ConfirmId::NotEnoughGold, MessageZ);
    } else {
        UpGradeSystem::getInstance()->sendUpgradeMonsterStarRequest(m_selectedMonster);
    }
}

void MonsterAtlasLayer::onExchangeTapped()
{
    const MonsetDataInfo* monster = monsterRecord(m_selectedMonster);
    if (monster && monster->piece > 0) {
        ShopSystem::getInstance()->sendSellPieceRequest(m_selectedMonster);
    } else {
        showMessage(ConfirmId::NoPiecesToSell, MessageZ);
    }
}

void MonsterAtlasLayer::onBuyMonster(int monsterId)
{
    m_hasRecruited = true;
    setOffered(find("Button_fight"), false);
    if (Widget* lock = m_root->findOptional(format("monster_%d_0", monsterId))) {
        lock->setVisible(false);
    }
    // The monster counts as obtained from the next opening, which fetches the records anew.
    MonsetDataInfo* monster = monsterRecord(monsterId);
    if (monster) {
        // The price is taken off the record held here, so that the label is right before the next
        // fetch: 25 pieces at a price of 10 leave 15.
        monster->piece -= monster->starPieces;
        setText("AtlasLabel_piece", outOfText(monster->piece, monster->starPieces));
    }
    // Pieces left over from the purchase can be sold at once, whatever the star. Without a record
    // there is nothing to offer.
    setOffered(find("Button_exchange"), monster && monster->piece > 0);
}

void MonsterAtlasLayer::exchangeCallBack(int monsterId, int gold)
{
    changeGold(gold);
    if (const MonsetDataInfo* monster = monsterRecord(monsterId)) {
        setText("AtlasLabel_piece", outOfText(monster->piece, monster->starPieces));
    }
    setOffered(find("Button_exchange"), false);
}

void MonsterAtlasLayer::monsterClassUpgradeCallBack(int monsterId)
{
    // Done first, so that setMonsterInfo finds m_teachDone set and keeps the hand hidden.
    if (monsterId == OpeningMonster) {
        finishTeachHand();
    }
    // Bosses are raised by the same request, and an id outside this range has no card picture:
    // setMonsterHead would look for it at an index that does not belong to it.
    if (monsterId >= MonsterId::FirstAttacker && monsterId <= MonsterId::LastAttacker) {
        setMonsterInfo(monsterId);
    }
    checkMonsterUpgrade();
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->checkMonsterUpgrade();
    }
}

void MonsterAtlasLayer::turnCardToBack()
{
    // exchange raises the flag and returns what it was, so a second tap during the turn ends here.
    if (std::exchange(m_isTurning, true)) {
        return;
    }
    playSound(UiSound::Select);
    showCardFront(false);
    flipCard(find("Button_29"), [this] { FturnBCallBack(); });
}

void MonsterAtlasLayer::turnCardToFront()
{
    if (m_isTurning || find("Button_information_monster")->isVisible()) {
        return;
    }
    m_isTurning = true;
    // The description leaves before the flip and the front returns in BturnFCallBack, so the two
    // sides do not overlap.
    find("Label_monster_fan")->setVisible(false);
    flipCard(find("Button_29"), [this] { BturnFCallBack(); });
}

void MonsterAtlasLayer::FturnBCallBack()
{
    m_isTurning = false;
    find("Label_monster_fan")->setVisible(true);
}

void MonsterAtlasLayer::BturnFCallBack()
{
    m_isTurning = false;
    showCardFront(true);
}

void MonsterAtlasLayer::initTeachHand()
{
    m_teachDone = Global::getBoolForKey(SettingsKey::TeachMonster);
    m_teachHand = addHiddenHand(this, {1020, 230});
}

void MonsterAtlasLayer::displayTeachHand()
{
    m_teachHand->setVisible(m_teachArmed && !m_teachDone);
}

void MonsterAtlasLayer::hideTeachHand()
{
    m_teachHand->setVisible(false);
}

void MonsterAtlasLayer::finishTeachHand()
{
    hideTeachHand();
    // The setting is written the first time; later upgrades of this monster find the flag already
    // set.
    if (!std::exchange(m_teachDone, true)) {
        Global::setBoolForKey(SettingsKey::TeachMonster, true);
    }
}
