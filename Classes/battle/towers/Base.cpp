/*
 * Turns taps on a tower site into the opening and closing of the scene's shared menus.
 * m_touchState carries a tap from touchBeganResponse() to touchEndResponse(): a press turns Idle
 * into Pressed, a release turns Pressed into MenuOpen, and the release of a later tap turns
 * MenuOpen back into Idle. The button type decides which menu belongs to the site and which
 * picture shows. initButton() has to run before the type is changed or a tap arrives, because it
 * creates the pictures that showPictures() uses unchecked.
 */
#include "battle/towers/Base.h"

#include "app/Screen.h"
#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle/towers/UpgradeTower.h"
#include "battle_ui/BuildButton.h"
#include "battle_ui/ExpandButton.h"
#include "battle_ui/GameUI.h"
#include "battle_ui/NeutralButton.h"
#include "battle_ui/NewUpdateButton.h"
#include "battle_ui/TowerRange.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

// The locked pictures and the seal pictures carry this tag too, so a look-up by tag can't tell
// them apart; the members can.
constexpr int kPictureTag = 1;
constexpr int kPressedPictureTag = 2;
// Being below 0, this mark leaves the site unlocked; it only sets m_isNewlyUnlocked.
constexpr int kNewlyUnlockedMark = -2;
constexpr int kTowerListCapacity = 3;

// The sites that the tutorials point at.
constexpr int kCampaignLessonSite = 5;
constexpr int kEditorBuildSite = 6;
constexpr int kEditorMoveSite = 19;

bool inEditorTutorial()
{
    return battleModeIs(BattleMode::Defence) && !battle().m_teachPvpDone;
}

// Menus that are null or already hidden are skipped, so disappear() runs only on a menu that is on
// show.
template <class Menu>
void close(const Strong<Menu>& menu)
{
    if (menu && menu->isVisible()) {
        menu->disappear();
    }
}

} // namespace

Base* Base::create(int index)
{
    return make<Base>(index);
}

bool Base::init(int index)
{
    m_objectKind = SceneObjectKind::Other;
    m_baseIndex = index;
    return true;
}

Sprite* Base::addPicture(const std::string& picture, int tag, bool visible)
{
    auto* sprite = make<Sprite>(picture);
    sprite->setVisible(visible);
    addChild(sprite, 0, tag);
    return sprite;
}

void Base::initButton(int buttonId, int expand, int sealValue)
{
    m_sealValue = sealValue;
    m_isNewlyUnlocked = expand == kNewlyUnlockedMark;
    const std::string sitePicture = format("tower_button_%d.png", buttonId);
    m_buttonSprite = addPicture(sitePicture, kPictureTag, true);
    m_buttonSpritePressed = addPicture(sitePicture, kPressedPictureTag, false);
    // A negative `expand` is raised to 0, so -2 gives "tower_button_expand_0.png". The locked
    // pictures are needed even on an unlocked site, because showPictures() sets the visibility of
    // all four.
    const std::string lockedPicture = format("tower_button_expand_%d.png", std::max(expand, 0));
    m_expandSprite = addPicture(lockedPicture, kPictureTag, false);
    m_expandSpritePressed = addPicture(lockedPicture, kPictureTag, false);
    if (expand >= 0) {
        setButtonType(BaseButtonType::Locked);
        // setButtonType() leaves this field alone, so it still tells that the site began locked
        // after the type has changed.
        m_initialButtonType = BaseButtonType::Locked;
    }
    if (sealValue > 0) {
        // Sealed matches none of the states that the touch methods act on, so taps have no effect
        // until recoverBuild() or setButtonInfo() sets another state.
        m_touchState = BaseTouchState::Sealed;
        m_sealSprite = addPicture("tower_button_seal.png", kPictureTag, true);
        m_sealSpritePressed = addPicture("tower_button_seal.png", kPictureTag, false);
        // This has to follow setButtonType() above, which shows the locked picture again.
        m_buttonSprite->setVisible(false);
        m_expandSprite->setVisible(false);
    }
}

// For the tower and neutral types both flags are false, so all four pictures are hidden and only
// the building remains to be seen.
void Base::showPictures(bool pressed)
{
    const bool empty = m_buttonType == BaseButtonType::Empty;
    const bool locked = m_buttonType == BaseButtonType::Locked;
    m_buttonSprite->setVisible(empty && !pressed);
    m_buttonSpritePressed->setVisible(empty && pressed);
    m_expandSprite->setVisible(locked && !pressed);
    m_expandSpritePressed->setVisible(locked && pressed);
}

void Base::setButtonType(int buttonType)
{
    m_buttonType = buttonType;
    showPictures(false);
    // A neutral building changes its look with the type, which works only if setTower() came
    // first. Empty, Tower and Locked leave the building as it is.
    if (m_tower && (buttonType == BaseButtonType::Neutral || buttonType == BaseButtonType::RuinedNeutral)) {
        m_tower->setTowerDamage(buttonType == BaseButtonType::RuinedNeutral);
    }
}

void Base::setButtonInfo(int touchState, int buttonType)
{
    m_touchState = touchState;
    setButtonType(buttonType);
}

void Base::setTower(Tower* tower)
{
    m_tower = tower;
    // The type is copied from the tower, and a null tower resets it to None, so m_towerType
    // follows each call.
    m_towerType = tower ? tower->m_towerType : TowerType::None;
}

void Base::setTowerInfo(int type, int level, int index)
{
    m_towerType = type;
    m_towerLevel = level;
    m_baseIndex = index;
}

// Level, branch and skills go back to their starting values. The money spent, the unit count and
// the rally points are not touched here.
void Base::clearCreateTower()
{
    setButtonInfo(BaseTouchState::Idle, BaseButtonType::Empty);
    setTower(nullptr);
    m_towerLevel = 1;
    m_branch = 0;
    setTowerSkill(0, 0);
}

// The site becomes empty and idle whatever its type was. A site that never had a seal has null
// seal pictures, which the loop skips.
void Base::recoverBuild()
{
    setButtonInfo(BaseTouchState::Idle, BaseButtonType::Empty);
    for (Sprite* seal : {m_sealSprite.get(), m_sealSpritePressed.get()}) {
        if (seal) {
            seal->setVisible(false);
        }
    }
}

void Base::setChooseState()
{
    m_isChosen = true;
    setHighlight(m_buttonSprite, true);
}

void Base::cancleChooseState()
{
    m_isChosen = false;
    setHighlight(m_buttonSprite, false);
}

void Base::setTowerInfoBar()
{
    battle().m_gameUI->setTowerInfoBar(this);
}

Rect Base::rect() const
{
    Size size = m_buttonSprite->contentSize();
    const bool built = m_tower && m_tower->m_armature;
    // The box starts this far below the position. With a picture 80 high, an empty site reaches
    // from 40 below to 40 above, a built one from 20 below to 60 above. For a statue only the size
    // is replaced afterwards; this distance still comes from the button picture.
    const float below = size.height / (built ? 4 : 2);
    if (const auto* statue = dynamic_cast<const UpgradeTower*>(m_tower.get())) {
        size = statue->m_statuePicture->contentSize();
    }
    return toTouchBox({{x() - size.width / 2, y() - below}, size});
}

void Base::hideButton()
{
    GameMainScene& scene = battle();
    close(scene.m_buildButton);
    close(scene.m_expandButton);
    // The update menu is handled apart from the others because its items have to be hidden along
    // with it.
    if (scene.m_updateButton->isVisible()) {
        scene.m_updateButton->disappear();
        scene.m_updateButton->hideAllItem();
    }
    close(scene.m_neutralButton);
    close(scene.m_towerRange);
}

// Closes just what this site's type can have opened. A tower has two things on show, the command
// bar and the range; both neutral types share the default branch.
void Base::closeOwnMenu()
{
    GameMainScene& scene = battle();
    switch (m_buttonType) {
    case BaseButtonType::Empty: close(scene.m_buildButton); break;
    case BaseButtonType::Locked: close(scene.m_expandButton); break;
    case BaseButtonType::Tower:
        close(scene.m_updateButton);
        close(scene.m_towerRange);
        break;
    default: close(scene.m_neutralButton); break;
    }
}

void Base::touchBeganResponse()
{
    // The state stays MenuOpen here. touchEndResponse() turns it to Idle, which keeps the same tap
    // from opening the menu again.
    if (m_touchState == BaseTouchState::MenuOpen) {
        closeOwnMenu();
    } else if (m_touchState == BaseTouchState::Idle) {
        hideButton();
        // A tower opens its command bar at the press already, while the other types wait for the
        // release.
        if (m_buttonType == BaseButtonType::Tower) {
            pressTower();
        } else {
            showPictures(true);
            m_touchState = BaseTouchState::Pressed;
        }
    }
}

// Besides answering, this may show a message: the first group of refusals is silent, the two about
// the tower list tell the player why.
bool Base::mayOpenCommandBar() const
{
    const GameUI& hud = *battle().m_gameUI;
    if (!m_tower || (TowerType::isStatue(m_towerType) && hud.m_towerListShown) ||
        (inEditorTutorial() && battle().m_teachPvpStep > DefenceStep::ChooseNewSite)) {
        return false;
    }
    if (!battleModeIs(BattleMode::Defence) || !hud.m_towerListShown) {
        return true;
    }
    // While the list is shown, opening the bar moves the tower into it.
    if (m_tower->m_towerState == TowerState::Upgrading) {
        showMessage(ConfirmId::TowerUpgrading);
        return false;
    }
    // With a capacity of 3, a list of 2 still takes the tower and a list of 3 refuses it.
    if (hud.m_towerListCount >= kTowerListCapacity) {
        showMessage(ConfirmId::TowerListFull);
        return false;
    }
    return true;
}

void Base::pressTower()
{
    GameMainScene& scene = battle();
    if (!scene.m_updateButton->isVisible()) {
        if (!mayOpenCommandBar()) {
            // m_touchState is still Idle here, so the release that follows does nothing.
            return;
        }
        scene.m_updateButton->setVisible(true);
        scene.m_updateButton->setTowerInfo(m_towerType, m_towerLevel, m_baseIndex, m_tower->m_upgradeSeconds);
        scene.m_updateButton->appear(position());
    }
    if (!scene.m_towerRange->isVisible()) {
        scene.m_towerRange->setTowerInfo(m_towerType, m_towerLevel, m_baseIndex, position());
    }
    m_touchState = BaseTouchState::Pressed;
}

void Base::touchEndResponse()
{
    if (m_touchState == BaseTouchState::MenuOpen) {
        // The check below lets only Pressed through, so the closing tap ends here.
        m_touchState = BaseTouchState::Idle;
    }
    if (m_touchState != BaseTouchState::Pressed) {
        return;
    }
    GameMainScene& scene = battle();
    // The lesson's site only: gold spent elsewhere could leave too little for the upgrade that the lesson waits for,
    // and nothing else would go on. The refused site lets go of the press, or the next release of all sites would
    // open it after all.
    if (battleModeIs(BattleMode::Campaign) && !scene.m_teachPveDone &&
        scene.m_teachPveStep == CampaignStep::ChooseSite && m_siteId != kCampaignLessonSite) {
        m_touchState = BaseTouchState::Idle;
        showPictures(false);
        return;
    }
    // The empty and tower cases return because their methods set m_touchState themselves; the
    // other cases share the last line.
    switch (m_buttonType) {
    case BaseButtonType::Empty: releaseEmptySite(); return;
    case BaseButtonType::Tower: releaseTower(); return;
    case BaseButtonType::Locked:
        showPictures(false);
        if (!scene.m_expandButton->isVisible()) {
            scene.m_expandButton->appear(m_baseIndex, position());
        }
        break;
    default:
        if (!scene.m_neutralButton->isVisible()) {
            // A ruined building is offered as kRuined instead of by its tower type.
            const int offer = m_buttonType == BaseButtonType::RuinedNeutral ? NeutralButton::kRuined : m_towerType;
            scene.m_neutralButton->appear(m_baseIndex, offer, position());
        }
        break;
    }
    m_touchState = BaseTouchState::MenuOpen;
}

void Base::releaseEmptySite()
{
    GameMainScene& scene = battle();
    if (inEditorTutorial()) {
        // While the tutorial runs, site 6 answers up to and including ChooseNewSite, and site 19
        // answers at ChooseNewSite alone.
        if (m_siteId == kEditorBuildSite && scene.m_teachPvpStep <= DefenceStep::ChooseNewSite) {
            scene.hidePVPTeach(DefenceStep::ChooseSite);
        } else if (m_siteId == kEditorMoveSite && scene.m_teachPvpStep == DefenceStep::ChooseNewSite) {
            scene.hidePVPTeach(DefenceStep::ChooseNewSite);
        } else {
            return;
        }
    }
    showPictures(false);
    if (!scene.m_buildButton->isVisible()) {
        setChooseState();
        GameUI& hud = *scene.m_gameUI;
        // With the tower list open, the tap picks a place for a listed tower. The HUD gets the
        // site's id, index and point before displayPutTower() is called; without the list the
        // build menu opens.
        if (hud.m_towerListShown) {
            hud.m_targetSiteId = m_siteId;
            hud.m_targetSiteIndex = m_baseIndex;
            hud.m_targetPoint = position();
            hud.m_targetChosen = true;
            hud.displayPutTower();
        } else {
            scene.m_buildButton->appear(m_siteId, m_baseIndex, position());
        }
    }
    m_touchState = BaseTouchState::MenuOpen;
    if (battleModeIs(BattleMode::Campaign) && !scene.m_teachPveDone && m_siteId == kCampaignLessonSite) {
        scene.hidePVETeach(CampaignStep::ChooseSite);
    }
}

void Base::releaseTower()
{
    GameMainScene& scene = battle();
    if (inEditorTutorial()) {
        if (scene.m_teachPvpStep > DefenceStep::LiftTower) {
            // Past LiftTower the tower is no longer chosen, but the state still moves on, so the
            // next tap closes the menus.
            m_touchState = BaseTouchState::MenuOpen;
            return;
        }
        if (m_siteId != kEditorBuildSite) {
            return;
        }
        if (scene.m_teachPvpStep == DefenceStep::ChooseTower) {
            scene.hidePVPTeach(DefenceStep::ChooseTower);
        }
    }
    m_touchState = BaseTouchState::MenuOpen;
    if (m_tower) {
        m_tower->setChooseState();
    }
}
