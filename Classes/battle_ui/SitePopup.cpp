/*
 * Holds a background sprite with a menu on it and animates both as one, since the items are
 * children of the background. A derived popup adds its items, then calls openAt; disappear plays
 * the reverse and ends in disappearCallBack, which alone resets m_isShown.
 */
#include "battle_ui/SitePopup.h"

#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/ButtonItem.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kClosedScale = 0.5f;

} // namespace

bool SitePopup::init()
{
    m_objectKind = SceneObjectKind::Other;
    loadSheet("UI2.plist");
    m_background = make<Sprite>("buildbutton.png");
    m_background->setVisible(false);
    addChild(m_background);
    m_menu = addCenteredMenu(m_background);
    return true;
}

MenuItem* SitePopup::addItem(const char* name, std::string_view icon, int price, std::function<void()> action)
{
    MenuItem* item = ButtonItem::create(icon, true, price)->makeMenuItem(std::move(action));
    item->setName(name);
    // Every item starts at this same point, so a popup with several has to move them apart.
    item->setPosition({0, 50});
    m_menu->addChild(item);
    return item;
}

void SitePopup::openAt(Vec2 position)
{
    m_isShown = true;
    setVisible(true);
    // A site hides the popup at once to open its own, so the last closing may still be running.
    m_background->stopAllActions();
    m_background->setPosition(position);
    m_background->setVisible(true);
    m_background->setScale(kClosedScale);
    m_background->setOpacity(0);
    m_background->run(act::spawn(act::fadeIn(kFadeSeconds), act::scaleTo(kFadeSeconds, 1)));
}

void SitePopup::disappear()
{
    // An opening still in progress would otherwise compete with the closing for opacity and scale.
    m_background->stopAllActions();
    m_background->run(act::sequence(act::spawn(act::fadeTo(kFadeSeconds, 0), act::scaleTo(kFadeSeconds, kClosedScale)),
                                    act::call([this] { disappearCallBack(); })));
}

// Runs as the last step of the closing. If openAt stops that closing, this is dropped with it and
// cannot hide the reopened popup.
void SitePopup::disappearCallBack()
{
    setVisible(false);
    m_background->setVisible(false);
    m_isShown = false;
}
