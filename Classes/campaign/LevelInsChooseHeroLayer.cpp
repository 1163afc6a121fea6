/*
 * Builds a cell for each hero in UpGradeSystem's map from kFirstSecondHero up, and writes the pick
 * to Global's m_heroId on each tap rather than on confirming. A tap runs displayChoose, which
 * moves the marker and flags a change to SingleSystem; confirm only hands the index to the parent
 * panel and has it remove this popup. Hero ids and indexes differ by kFirstSecondHero, so a value
 * must be converted wherever it passes from one to the other.
 */
#include "campaign/LevelInsChooseHeroLayer.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "campaign/LevelInsLayer.h"

using namespace engine;

namespace {

constexpr Size kCellSize{200, 130};

} // namespace

LevelInsChooseHeroLayer* LevelInsChooseHeroLayer::create()
{
    return make<LevelInsChooseHeroLayer>();
}

bool LevelInsChooseHeroLayer::init()
{
    // Read before displayChoose runs below, because that call writes m_heroId and compares each
    // pick with this value.
    m_heroAtOpen = Global::getInstance()->m_heroId;
    initLayout("UI_LevelMapShow_Hero.ExportJson");
    bounce(find("Image_1"), [this] { displayTeachHand(); });
    onTap(find("Button_4"), UiSound::Click, [this] { confirm(); });

    auto* list = find<ListView>("ListView_5");
    for (const auto& [heroId, hero] : UpGradeSystem::getInstance()->m_heroes) {
        if (heroId >= kFirstSecondHero) {
            list->addItem(makeCell(heroId));
        }
    }
    find("Label_no_heroes")->setVisible(list->items().empty());
    // Needs the cells, whose markers it shows or hides. A stored hero 3 passes 1; an id below 2
    // passes a negative index, which matches no marker and writes the same id back.
    displayChoose(m_heroAtOpen - kFirstSecondHero);
    return true;
}

Widget* LevelInsChooseHeroLayer::makeCell(int heroId)
{
    auto* cell = make<Panel>();
    cell->setSize(kCellSize);

    auto* button = make<Button>(format("hero_head_%d.png", heroId));
    button->setName(format("heroButton_%d", heroId));
    button->setPosition(cell->localBounds().center());
    onTap(button, [this, heroId] {
        displayChoose(heroId - kFirstSecondHero);
        if (heroId == kHintedHero) {
            hideTeachHand();
        }
    });
    cell->addChild(button);

    auto* marker = make<ImageView>("choose_box.png");
    marker->setPosition({120, 40});
    marker->setScale(1.6f);
    cell->addChild(marker);
    m_markers[heroId] = marker;
    return cell;
}

void LevelInsChooseHeroLayer::displayChoose(int index)
{
    playSound(UiSound::Select);
    m_chosenIndex = index;
    const int chosen = index + kFirstSecondHero;
    for (const auto& [heroId, marker] : m_markers) {
        marker->setVisible(heroId == chosen);
    }
    Global::getInstance()->m_heroId = chosen;
    // Here rather than on confirming, because the back key closes the chooser too.
    if (chosen != m_heroAtOpen) {
        SingleSystem::getInstance()->m_heroChanged = true;
    }
}

void LevelInsChooseHeroLayer::confirm()
{
    if (auto* panel = dynamic_cast<LevelInsLayer*>(parent())) {
        // The index is handed over first, while this popup is still the panel's child; removing it
        // comes last.
        panel->chooseHero(m_chosenIndex);
        panel->removePopups(PopupTag::HeroChooser);
    }
}

void LevelInsChooseHeroLayer::displayTeachHand()
{
    if (LevelInsLayer::cheackHero3() && !Global::getBoolForKey(SettingsKey::TeachChangeHero)) {
        // Hero 3 has the second cell if hero 2 is listed too, and the first if not, so the hand's
        // place depends on hero 2.
        const bool inSecondCell = m_markers.contains(kFirstSecondHero);
        m_hand = addTeachHand(this, inSecondCell ? Vec2{530, 300} : Vec2{330, 310}, 4);
    }
}

void LevelInsChooseHeroLayer::hideTeachHand()
{
    // The hand may never have been shown, but the setting below is stored either way.
    if (m_hand) {
        m_hand->setVisible(false);
    }
    Global::setBoolForKey(SettingsKey::TeachChangeHero, true);
}
