/*
 * Draws a level's button on the world map: three looks of which one shows at a time, three stars,
 * a number plate and, on the first levels, a pointing hand. No look is visible until setStar has
 * been called. Touches arrive from outside as a began and an end call; a tap on an unlocked level
 * stores the selection and has the map layer show that level.
 */
#include "campaign/BannerAnimation.h"

#include "app/Global.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "app/WidgetHelpers.h"
#include "campaign/LevelStyle.h"
#include "campaign/WorldMapLayer.h"
#include "campaign/WorldMapScene.h"

#include <utility>

using namespace engine;

namespace {

// Levels count from 0, so the last button with a hand is the one numbered 3.
constexpr int kLastLevelWithHand = 2;
constexpr const char* kEmptyStar = "Animation1";
constexpr const char* kWonStar = "Animation3";

} // namespace

BannerAnimation* BannerAnimation::create(int level, int style, bool locked)
{
    return make<BannerAnimation>(level, style, locked);
}

bool BannerAnimation::init(int level, int style, bool locked)
{
    m_level = level;
    m_style = style;
    m_locked = locked;
    loadSheet("UI0.plist");

    // The names must stand in the order in which Look indexes m_looks.
    constexpr std::array kLookNames{"normal", "selected", "disable"};
    for (std::size_t look = 0; look < m_looks.size(); ++look) {
        m_looks[look] = make<Sprite>(format("levelbutton_%d_%s.png", style, kLookNames[look]));
        m_looks[look]->setAnchor({0.5f, 0});
        m_looks[look]->setVisible(false);
        addChild(m_looks[look]);
    }
    addStars();
    addNumber();
    if (level <= kLastLevelWithHand) {
        m_hand = addTeachHand(this, {0, 50}, 6);
        m_hand->setVisible(false);
    }
    return true;
}

void BannerAnimation::addStars()
{
    const int y = m_style >= LevelStyle::First && m_style <= LevelStyle::Last ? 93 : 83;
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        Armature* star = makeArmature("LevelStar", kEmptyStar);
        // The stars stand at x -35, 0 and 35, the middle one 23 higher: at 116 when y is 93.
        star->setPosition({35 * (i - 1), i == 1 ? y + 23 : y});
        star->setScale(0.8f);
        star->setVisible(false);
        addChild(star);
        m_stars[i] = star;
    }
}

void BannerAnimation::addNumber()
{
    auto* plate = make<Sprite>("levelicon_bg1.png");
    plate->setPosition({0, -10});
    addChild(plate);
    DigitLabel* number = makeDigitLabel(std::to_string(m_level + 1), 0.55f);
    number->setPosition({20, 14});
    plate->addChild(number);
}

// With two stars won, the first two play the won animation and the third the empty one. With none,
// or on a locked level, all three are hidden.
void BannerAnimation::setStar(int stars)
{
    diaplayButton(m_locked ? Disabled : Normal);
    const bool shown = !m_locked && stars > 0 && m_style != LevelStyle::Starless;
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        m_stars[i]->setVisible(shown);
        m_stars[i]->play(shown && i < stars ? kWonStar : kEmptyStar);
    }
}

void BannerAnimation::diaplayButton(Look look)
{
    for (Sprite* picture : m_looks) {
        picture->setVisible(picture == m_looks[look]);
    }
}

void BannerAnimation::displayHand()
{
    // Later levels have no hand, so the call does nothing there.
    if (m_hand) {
        m_hand->setVisible(true);
    }
}

// The touch area reaches 40 to either side of the position and 60 up from it: at x 100 it spans 60
// to 140.
Rect BannerAnimation::rect() const
{
    return {x() - 40, y(), 80, 60};
}

void BannerAnimation::touchBeganResponse()
{
    m_touched = true;
    if (!m_locked) {
        diaplayButton(Selected);
    }
}

void BannerAnimation::touchEndResponse(bool tap)
{
    // The flag is cleared even on a locked level, and an end without a beginning is ignored.
    if (!std::exchange(m_touched, false) || m_locked) {
        return;
    }
    // A touch that ends without being a tap still has to restore the normal look.
    diaplayButton(Normal);
    if (tap) {
        playSound(UiSound::Click);
        gotoGame();
    }
}

void BannerAnimation::gotoGame() const
{
    Global::getInstance()->m_chapter = 0;
    Global::getInstance()->m_level = m_level;
    // If another scene is running, only the selection is stored.
    if (auto* scene = runningSceneAs<WorldMapScene>()) {
        scene->m_mapLayer->displayLevelIns(m_level);
    }
}
