// The hero hall's frame: its tabs, the choice of a unit, and the unit's card.
#include "collection/HeroUpgradeLayer.h"

#include "app/ButtonEffect.h"
#include "app/HeroId.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "collection/ExpLayer.h"
#include "collection/SkillIntroLayer.h"

using namespace engine;

namespace {

// Where a figure stands on the popup, its size and the animation it plays. The defaults serve for
// entries that give a position alone.
struct FigurePose {
    Vec2 feet;
    float scale = 1;
    const char* animation = "stand";
};

constexpr std::array<FigurePose, HeroId::Count> HeroPoses{
    {{{330, 160}}, {{330, 160}}, {{310, 160}}, {{330, 160}}, {{330, 160}}}};

// The order is that of the boss numbers, as addFigures pairs entry 0 with BossMonster_1. The
// fourth entry differs in scale and animation name.
constexpr std::array<FigurePose, MonsterId::BossCount> BossPoses{
    {{{330, 160}}, {{320, 140}}, {{330, 160}}, {{310, 150}, 0.8f, "stand1"}, {{310, 125}}}};

// Matches no index, so showOnlyFigure hides the whole list when given it.
constexpr int NoFigure = -1;
// Half of the 10 grades, which gives the five images Image_star1 to Image_star5.
constexpr int GradeStarCount = MaxBossGrade / 2;

Armature* addFigure(Node* popup, const std::string& name, const FigurePose& pose)
{
    Armature* figure = makeArmature(name, pose.animation);
    // With the anchor at the middle of the lower edge, the position is where the feet stand, and a
    // change of scale leaves them there.
    figure->setAnchor({0.5f, 0});
    figure->setPosition(pose.feet);
    figure->setScale(pose.scale);
    // Figures start hidden; the card functions choose which one to show.
    figure->setVisible(false);
    popup->addChild(figure);
    return figure;
}

void showOnlyFigure(const std::vector<Strong<Armature>>& figures, int shownIndex)
{
    for (int index = 0; index < std::ssize(figures); ++index) {
        figures[index]->setVisible(index == shownIndex);
    }
}

} // namespace

HeroUpgradeLayer* HeroUpgradeLayer::create()
{
    return make<HeroUpgradeLayer>();
}

HeroUpgradeLayer::HeroUpgradeLayer() = default;
HeroUpgradeLayer::~HeroUpgradeLayer() = default;

bool HeroUpgradeLayer::init()
{
    initLayout("UI_HeroUpgrade.ExportJson");
    m_savedStars = UserInfo::getInstance()->m_star;
    setNumber("AtlasLabel_star", m_savedStars);
    m_background = find("Image_bg");
    // onOpened runs when the popup has bounced in, and m_opened tells the other methods whether
    // that has happened.
    bounce(m_background, [this] { onOpened(); });
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });

    // The tabs come first because they look up the panels and buttons that showTab and setHero
    // use. The teaching hands have to exist before setHero, which updates the teaching at once.
    initHeroTab();
    initBossTab();
    addFigures();
    showTab(true);
    checkHeroMarks();
    checkBossMarks();
    initTeachHands();
    setHero(HeroId::Main);
    return true;
}

int HeroUpgradeLayer::heroId() const
{
    return HeroId::First + m_heroIndex;
}

int HeroUpgradeLayer::bossId() const
{
    return MonsterId::FirstBoss + m_bossIndex;
}

void HeroUpgradeLayer::initHeroTab()
{
    for (int id = HeroId::First; id <= HeroId::Last; ++id) {
        Widget* selector = find(format("Button_hero%d", id));
        onTap(selector, [this, id] {
            setHero(id);
            playSound(UiSound::Select);
        });
        setText(format("Label_heroname%d", id), localized(format("hero_name_%d", id)));
        const bool owned = heroRecord(id) != nullptr;
        setUsable(selector, owned);
        find(format("hero_%d", id))->setVisible(owned);
        // No locked picture is looked up for the main hero, who is taken to be owned.
        if (id != HeroId::Main) {
            find(format("hero_%d_0", id))->setVisible(!owned);
        }
    }

    m_heroPanel = find("Panel_hero");
    m_heroCard = find("Button_heroskill");
    m_heroInfoButton = find("Button_information_hero");
    m_heroExpButton = find("Button_hero_up_exp");
    m_mainHeroTip = find("BitmapLabel_mainHero");
    setText("BitmapLabel_mainHero", localized("mainherotip"));

    Widget* tab = find("Button_hero");
    onTap(tab, UiSound::Click, [this, tab] { onTabTapped(tab, true); });
    onTap(m_heroInfoButton, [this] { turnCardToBack(true); });
    onTap(m_heroCard, [this] { turnCardToFront(true); });
    // heroId() is read at the tap, not here, so the potions go to the hero who is selected at that
    // moment.
    onTap(m_heroExpButton,
          [this] { openPopup(ExpLayer::create(true, heroId()), PopupTag::ExpPotions, CollectionPopupZ); });
    for (int skill = 1; skill <= HeroSkillCount; ++skill) {
        // These buttons take the raw touch events instead of a tap, since onSkillTouch acts on the
        // kind of event.
        find(format("Button_heroskill_%d", skill))->setEventHandler([this, skill](Widget&, TouchEvent event) {
            onSkillTouch(true, skill, event);
        });
    }
    // The layout may lack this button, so it is looked up in the way that allows for null.
    if (Widget* intro = m_root->findOptional("Button_skill_1_0")) {
        onTap(intro, [this] { addChild(SkillIntroLayer::create(HeroId::Main, 1), 0, PopupTag::SkillDescription); });
    }
    initWeaponCard();
}

void HeroUpgradeLayer::initBossTab()
{
    for (int number = 1; number <= MonsterId::BossCount; ++number) {
        Widget* selector = find(format("Button_monster%d", number));
        // Widgets are numbered from 1 while setBoss takes an index from 0, so Button_monster3
        // selects index 2.
        onTap(selector, UiSound::Select, [this, number] { setBoss(number - 1); });
        setText(format("Label_monstername_%d", number), localized(format("boss_name_%d", number)));
        // The tab opens on the first boss, so that one is never locked.
        if (const int id = MonsterId::BossBase + number; id != MonsterId::FirstBoss) {
            // A boss can be on record without being owned, so the flag decides here, whereas for a
            // hero the record itself is enough.
            const bool owned = bossOrBlank(id).isObtain;
            setUsable(selector, owned);
            find(format("monster_%d", number))->setVisible(owned);
            find(format("monster_%d_0", number))->setVisible(!owned);
        }
    }

    m_bossPanel = find("Panel_monster");
    m_bossCard = find("Button_monsterskill");
    m_bossInfoButton = find("Button_information_monster");
    m_bossExpButton = find("Button_monster_up_exp");

    Widget* tab = find("Button_monster");
    onTap(tab, UiSound::Click, [this, tab] { onTabTapped(tab, false); });
    onTap(m_bossInfoButton, [this] { turnCardToBack(false); });
    onTap(m_bossCard, [this] { turnCardToFront(false); });
    onTap(m_bossExpButton,
          [this] { openPopup(ExpLayer::create(false, bossId()), PopupTag::ExpPotions, CollectionPopupZ); });
    for (int skill = 1; skill <= BossSkillCount; ++skill) {
        find(format("Button_monsterskill_%d", skill))->setEventHandler([this, skill](Widget&, TouchEvent event) {
            onSkillTouch(false, skill, event);
        });
    }
    initGradePanel();
}

void HeroUpgradeLayer::addFigures()
{
    // Figures are added in the order of the selection indices, so m_heroIndex and m_bossIndex can
    // pick from these lists directly.
    for (int index = 0; index < HeroId::Count; ++index) {
        m_heroArmatures.emplace_back(addFigure(this, format("hero_%d", index + 1), HeroPoses[index]));
    }
    for (int index = 0; index < MonsterId::BossCount; ++index) {
        m_bossArmatures.emplace_back(addFigure(this, format("BossMonster_%d", index + 1), BossPoses[index]));
    }
}

void HeroUpgradeLayer::onOpened()
{
    // Must be set before setHero, which would otherwise return early for the selected hero, and
    // before the card front is shown, which keeps the hero's figure hidden until then.
    m_opened = true;
    addSkillMarks();
    // A quick player is on the other tab already.
    if (m_heroPanel->isVisible()) {
        setHero(HeroId::Main);
    } else {
        setBoss(m_bossIndex);
    }
}

void HeroUpgradeLayer::showTab(bool heroes)
{
    m_heroPanel->setVisible(heroes);
    // The panel is disabled as well as hidden, so that the two tabs' widgets are never active
    // together.
    m_heroPanel->setEnabled(heroes);
    m_bossPanel->setVisible(!heroes);
    m_bossPanel->setEnabled(!heroes);
    find("Image_hero1")->setVisible(heroes);
    find("Image_monster1")->setVisible(!heroes);
    // Figures are children of the popup, not of a panel, so hiding the panel leaves them standing.
    // The tab being left is cleared here; the figure of the new tab comes with setHero or setBoss.
    showOnlyFigure(heroes ? m_bossArmatures : m_heroArmatures, NoFigure);
    showOnlyFigure(heroes ? m_bossSkillMarks : m_heroSkillMarks, NoFigure);
}

void HeroUpgradeLayer::onTabTapped(Widget* tab, bool heroes)
{
    ButtonEffect* spark = ButtonEffect::create();
    // The spark is a child of the popup while the tab's position counts from the background, so
    // the two are added: a background at (480, 320) and a tab at (-200, 150) put it at (280, 470).
    spark->setPosition(m_background->position() + tab->position());
    addChild(spark);

    showTab(heroes);
    if (heroes) {
        m_bossHand->setVisible(false);
        // Selecting the same hero again redraws the card from the records. Before the popup has
        // opened this stops after the teaching, and onOpened does the drawing later.
        setHero(heroId());
    } else {
        m_heroHand->setVisible(false);
        m_bossTabHand->setVisible(false);
        setBoss(m_bossIndex);
    }
}

void HeroUpgradeLayer::setHero(int id)
{
    updateHeroTeach(id);
    // While the popup is still bouncing in, the selected hero needs no drawing, because onOpened
    // calls again. Afterwards the same hero passes through, so this method also serves as a
    // refresh.
    if (id == heroId() && !m_opened) {
        return;
    }
    // The index has to change before the calls below, as the card functions take their hero from
    // heroId().
    m_heroIndex = id - HeroId::First;
    showOnly(m_heroPanel, "Image_herolight_%d", HeroId::Count, id);
    setText("Label_name_hero", localized(format("hero_name_%d", id)));
    setText("Label_ins_hero", localized(format("hero_ins_%d", id)));
    // The description belongs to the back of the card, and a newly selected hero starts with the
    // front.
    find("Label_ins_hero")->setVisible(false);
    m_heroExpButton->setVisible(id != HeroId::Main);
    showHeroCardFront(true);
    showHeroLevel();

    showHeroHp();
    showHeroAttack();
    showHeroSkills();
    for (int skill = 1; skill <= HeroSkillCount; ++skill) {
        // The doubled percent sign survives the first formatting: skill 2 gives
        // "Image_skill_%d_2", and showOnly then puts in the hero's number, as in
        // "Image_skill_3_2".
        showOnly(m_heroPanel, format("Image_skill_%%d_%d", skill), HeroId::Count, id);
    }

    // The grid is filled while out of sight, so that it is ready when the weapon card is turned.
    fillPieceGrid();
    showPieceGrid(false);
    showWeaponFront(true);
}

void HeroUpgradeLayer::setBoss(int bossIndex)
{
    // Set first, because bossId() and so the card functions depend on it. Unlike setHero, this
    // method has no early return and redraws even before the popup has opened.
    m_bossIndex = bossIndex;
    updateBossTeach();
    const int number = bossIndex + 1;
    showOnly(m_bossPanel, "Image_item_%d", MonsterId::BossCount, number);
    showOnly(m_bossPanel, "Image_monsterlight_%d", MonsterId::BossCount, number);
    setText("Label_name_monster", localized(format("boss_name_%d", number)));
    setText("Label_ins_monster", localized(format("boss_ins_%d", number)));
    find("Label_ins_monster")->setVisible(false);
    showBossCardFront(true);
    showBossLevel();

    showBossHp();
    showBossAttack();
    showBossSkills();
    for (int skill = 1; skill <= BossSkillCount; ++skill) {
        // As with the heroes, the first formatting fills in the skill and showOnly the boss: index
        // 2 and skill 1 end as "Image_monsterskill_3_1".
        showOnly(m_bossPanel, format("Image_monsterskill_%%d_%d", skill), MonsterId::BossCount, number);
    }

    showDropLevels();
    showGrade();
}

void HeroUpgradeLayer::showHeroCardFront(bool shown)
{
    const bool isMain = heroId() == HeroId::Main;
    setOffered(m_heroInfoButton, shown);
    find("Label_exp_hero")->setVisible(shown);
    m_mainHeroTip->setVisible(shown && isMain);
    // Potions can be opened from the front alone, and neither for the main hero nor for a hero at
    // the top level.
    m_heroExpButton->setTouchable(shown && !isMain && heroOrBlank(heroId()).level != UpGradeSystem::kMaxLevel);
    // Until the popup has opened the figure stays away, since it is not a child of the bouncing
    // background and would stand there before it.
    showOnlyFigure(m_heroArmatures, shown && m_opened ? m_heroIndex : NoFigure);
}

void HeroUpgradeLayer::showBossCardFront(bool shown)
{
    // Null for a boss without a record, which leaves the potion button dead.
    const BossDataInfo* boss = bossRecord(bossId());
    setOffered(m_bossInfoButton, shown);
    find("Label_exp_monster")->setVisible(shown);
    m_bossExpButton->setTouchable(shown && boss && boss->level < UpGradeSystem::kMaxLevel);
    // The stars lie on the front of the card and go with it when it turns.
    for (int star = 1; star <= GradeStarCount; ++star) {
        find(format("Image_star%d", star))->setVisible(shown);
    }
    showOnlyFigure(m_bossArmatures, shown ? m_bossIndex : NoFigure);
}

void HeroUpgradeLayer::turnCardToBack(bool hero)
{
    // One flag serves both cards, so a tap during a turn is dropped, even on the other tab.
    if (m_cardFlipping) {
        return;
    }
    m_cardFlipping = true;
    if (hero) {
        // The front's parts go before the squeeze starts, and the description comes up once the
        // card is wide again.
        showHeroCardFront(false);
    } else {
        showBossCardFront(false);
    }
    flipCard(hero ? m_heroCard : m_bossCard, [this] {
        m_cardFlipping = false;
        find(m_heroPanel->isVisible() ? "Label_ins_hero" : "Label_ins_monster")->setVisible(true);
    });
}

void HeroUpgradeLayer::turnCardToFront(bool hero)
{
    // The information button shows on the front alone, so its visibility tells which side is up
    // and no separate flag is needed.
    const bool frontShows = (hero ? m_heroInfoButton : m_bossInfoButton)->isVisible();
    if (m_cardFlipping || frontShows) {
        return;
    }
    m_cardFlipping = true;
    // The description goes at once, while the front waits for the end of the turn, so the two
    // sides never show together.
    find(hero ? "Label_ins_hero" : "Label_ins_monster")->setVisible(false);
    flipCard(hero ? m_heroCard : m_bossCard, [this] {
        m_cardFlipping = false;
        // The tab may have changed during the turn. Asking which panel shows keeps the figure of
        // the tab that was left from appearing over the new one.
        if (m_heroPanel->isVisible()) {
            showHeroCardFront(true);
        } else {
            showBossCardFront(true);
        }
    });
}

void HeroUpgradeLayer::removePopups(int tag)
{
    removeChildByTag(tag);
}

void HeroUpgradeLayer::displayTip(int number)
{
    // A tip asked for while another shows is dropped, not queued. One tip takes 1.6 seconds: 0.3
    // to fade in, 1 to stay and 0.3 to fade out.
    if (m_tipShowing) {
        return;
    }
    m_tipShowing = true;
    setText("Label_tip", localized(format("tip_heroupgrade_%d", number)));
    // The last step clears the flag; without it no further tip would appear.
    find("Image_tip")->run(act::sequence(act::fadeIn(0.3f), act::delay(1), act::fadeOut(0.3f), act::call([this] {
                                             m_tipShowing = false;
                                         })));
}

void HeroUpgradeLayer::changeStarNum(int spent)
{
    // The layer's own count, taken in init, changes first, and the account and the label are then
    // set from it so that the three agree.
    m_savedStars -= spent;
    UserInfo::getInstance()->m_star = m_savedStars;
    setNumber("AtlasLabel_star", m_savedStars);
}
