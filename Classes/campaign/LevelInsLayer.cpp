/*
 * Fills the panel of one level from its stored stars, the ticket count and the level table, and
 * turns the start and sweep buttons into a stamina request. The order in init matters:
 * showStarsAndTickets sets the stars flag and ticket count that initSweepTeach reads, and the hero
 * pictures must be collected before initChangeHeroTeach shows one. Both buttons pass
 * refuseForStamina and end in spendStamina, which writes mode, chapter and level to Global before
 * it sends. The hero chooser is added as a child and calls back through chooseHero and
 * removePopups.
 */
#include "campaign/LevelInsLayer.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ButtonEffect.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/ItemId.h"
#include "app/JsonParse.h"
#include "app/LevelId.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "campaign/LevelInsChooseHeroLayer.h"

using namespace engine;

namespace {

constexpr int kMaxStars = 3;
constexpr int kMessageZ = 5555;
constexpr int kFirstSecondHero = LevelInsChooseHeroLayer::kFirstSecondHero;

/// The level whose picture stands for this one: some share their ground with an earlier level.
int pictureLevel(int level)
{
    static const std::map<int, int> borrowed{{5, 3},   {8, 6},   {10, 7},  {11, 6},  {20, 16},
                                             {27, 24}, {30, 25}, {31, 23}, {32, 26}, {33, 28}};
    // Level 5 takes the picture of level 3, while level 4 is not in the table and keeps its own.
    const int* other = findIn(borrowed, level);
    return other ? *other : level;
}

} // namespace

LevelInsLayer* LevelInsLayer::create(int level)
{
    return make<LevelInsLayer>(level);
}

bool LevelInsLayer::init(int level)
{
    m_level = level;
    initLayout("UI_LevelMapShow.ExportJson");
    m_background = find("Image_bg");
    bounce(m_background);

    Widget* startButton = find("Button_start");
    Widget* sweepButton = find("Button_sweep");
    onTap(startButton, UiSound::Click, [this, startButton] { start(*startButton); });
    onTap(sweepButton, UiSound::Click, [this, sweepButton] { sweep(*sweepButton); });
    onTap(find("Button_exchange"), UiSound::Click, [this] { openHeroChooser(); });
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });

    // Every picture starts hidden, so none shows until chooseHero picks one. The range includes
    // HeroId::Last.
    for (int heroId = kFirstSecondHero; heroId <= HeroId::Last; ++heroId) {
        m_heroPictures[heroId] = find(format("Image_%d", heroId));
        m_heroPictures[heroId]->setVisible(false);
    }
    // Levels count from 0 in the code and from 1 on the screen, so level 0 is titled 1.
    setText("Label_title", format("%s %d", localized("level_title").c_str(), level + 1));
    setText("AtlasLabel_tili", format(">%d", HeartSystem::staminaCost(level)));
    showMapPicture();
    setGoodsPiece();
    showStarsAndTickets();
    initChangeHeroTeach();
    initSweepTeach();
    return true;
}

void LevelInsLayer::showMapPicture()
{
    auto* picture = make<ImageView>(format("map_0_%d.jpg", pictureLevel(m_level)));
    picture->setScale(0.2f);
    picture->setPosition({-220, 62});
    m_background->addChild(picture, 2);
}

void LevelInsLayer::setGoodsPiece()
{
    const LevelInfo* info = Global::getInstance()->getLevelInfo(m_level);
    // A level without a row in the table leaves the list of drops empty.
    if (!info) {
        return;
    }
    for (const int itemId : {info->dropItem1, info->dropItem2}) {
        // An id of 0 or less stands for no drop and gets no cell.
        if (itemId > 0) {
            auto* item = make<ImageView>(format("item%d.png", itemId));
            item->setScale(0.7f);
            auto* cell = make<ImageView>("game_box.png");
            cell->addChild(item);
            find<ListView>("ListView_monster")->addItem(cell);
        }
    }
}

void LevelInsLayer::showStarsAndTickets()
{
    // A level with no entry in m_stages counts as having no stars.
    const mapLevelInfo* won = findIn(LoginSystem::getInstance()->m_stages, m_level);
    const int stars = won ? won->stars : 0;
    m_threeStars = stars == kMaxStars;
    // Shows the gold for the stars still to be won. Level 4 gives 500 a star, so with one star won
    // the label reads 1000; with three it reads 0.
    const int goldPerStar = 100 * (m_level + 1);
    setText("AtlasLabel_getCoin", format(":%d", goldPerStar * (kMaxStars - stars)));

    m_ticketLabel = find<DigitLabel>("AtlasLabel_sweep");
    // Must run before the scale is chosen, because it sets m_tickets.
    updateSweep();
    // Longer numbers are drawn smaller: up to 998 tickets at 0.5, from 999 to 9998 at 0.4, and
    // from 9999 at 0.3. Later calls of updateSweep alone leave the scale as it is.
    m_ticketLabel->setScale(m_tickets > 9998 ? 0.3f : m_tickets > 998 ? 0.4f : 0.5f);
}

void LevelInsLayer::updateSweep()
{
    m_tickets = SingleSystem::getInstance()->itemCount(ItemId::SweepTicket);
    m_ticketLabel->setNumber(m_tickets);
}

// Starting and sweeping

void LevelInsLayer::start(const Widget& button)
{
    // The level is tested first, so a level past the campaign's last ends here without a message
    // about stamina.
    if (m_level > LevelId::LastCampaign || refuseForStamina()) {
        return;
    }
    addSpark(button);
    playSound(UiSound::LevelStart);
    spendStamina(false);
}

void LevelInsLayer::sweep(const Widget& button)
{
    addSpark(button);
    // Stamina is checked before stars and tickets, so a player who lacks several of them is told
    // of stamina first.
    if (refuseForStamina()) {
        return;
    }
    if (!m_threeStars || m_tickets <= 0) {
        // Missing stars are named before missing tickets: with two stars and no tickets, the
        // message is the one about three stars.
        showMessage(m_threeStars ? ConfirmId::NoSweepTicket : ConfirmId::SweepNeedsThreeStars, kMessageZ);
        return;
    }
    // Comes after all the refusals, so that a sweep turned down leaves the hint in place.
    hideSweepTeach();
    // The report counts the level's monsters as killed; a refused or abandoned sweep may have left its own.
    DataModel::getInstance()->m_killCounts.fill(0);
    JsonParse::readWaveJson(0, m_level, true);
    spendStamina(true);
}

bool LevelInsLayer::refuseForStamina() const
{
    // Stamina equal to the cost is enough.
    const bool lacking = UserInfo::getInstance()->m_stamina < HeartSystem::staminaCost(m_level);
    if (lacking) {
        HeartSystem::showStaminaShortage();
    }
    return lacking;
}

void LevelInsLayer::addSpark(const Widget& button)
{
    ButtonEffect* spark = ButtonEffect::create();
    // The spark is a child of this layer, while the button's position counts from the background,
    // so the two positions are added.
    spark->setPosition(m_background->position() + button.position());
    addChild(spark);
}

void LevelInsLayer::spendStamina(bool isSweep) const
{
    // The links from the hero and monster screens lead here in whatever mode was played last.
    Global* global = Global::getInstance();
    global->m_gameMode = GameMode::Campaign;
    global->m_chapter = 0;
    global->m_level = m_level;
    // Takes nothing from the stored stamina itself; starting and sweeping differ here only in this
    // flag.
    HeartSystem::getInstance()->sendUseHeartRequest(isSweep);
}

// The second hero

void LevelInsLayer::openHeroChooser()
{
    // The chooser must be a direct child, since it reaches this panel through its parent, and the
    // tag is what removePopups finds it by.
    addChild(LevelInsChooseHeroLayer::create(), 2, PopupTag::HeroChooser);
    hideChangeHeroTeach();
}

void LevelInsLayer::removePopups(int tag)
{
    removeChildByTag(tag);
}

void LevelInsLayer::chooseHero(int index)
{
    // A player without a second hero arrives here with a negative index, from init or from the
    // chooser. Returning early keeps the no-hero label on show.
    if (index < 0) {
        return;
    }
    for (const auto& [heroId, picture] : m_heroPictures) {
        picture->setVisible(heroId == index + kFirstSecondHero);
    }
    find("Label_no_hero")->setVisible(false);
}

bool LevelInsLayer::cheackHero3()
{
    return UpGradeSystem::getInstance()->m_heroes.contains(LevelInsChooseHeroLayer::kHintedHero);
}

// Hints

void LevelInsLayer::initChangeHeroTeach()
{
    const int secondHero = Global::getInstance()->m_heroId;
    chooseHero(secondHero - kFirstSecondHero);
    if (Global::getBoolForKey(SettingsKey::TeachChangeHero)) {
        return;
    }
    // A second hero other than the first one shows that the player has already changed heroes, so
    // the hint is marked as done without being shown.
    if (secondHero > kFirstSecondHero) {
        Global::setBoolForKey(SettingsKey::TeachChangeHero, true);
    } else if (cheackHero3()) {
        m_changeHeroHand = addTeachHand(this, {945, 400}, 4);
    }
}

// Only hides the hand. The setting is stored when hero 3 is tapped in the chooser, or by
// initChangeHeroTeach, so until then the hint can come back with the next panel.
void LevelInsLayer::hideChangeHeroTeach()
{
    if (m_changeHeroHand) {
        m_changeHeroHand->setVisible(false);
    }
}

void LevelInsLayer::initSweepTeach()
{
    // The hint appears only if a sweep would pass the checks on stars and tickets.
    if (m_threeStars && m_tickets > 0 && !Global::getBoolForKey(SettingsKey::TeachSweep)) {
        m_sweepHand = addTeachHand(this, {480, 275}, 1, TeachType::Sweep);
    }
}

void LevelInsLayer::hideSweepTeach()
{
    // The setting is stored only if the hand was shown on this panel, so a sweep made without the
    // hint does not mark it as seen.
    if (m_sweepHand) {
        m_sweepHand->setVisible(false);
        Global::setBoolForKey(SettingsKey::TeachSweep, true);
    }
}
