/*
 * Fills one layout that holds a panel for each of the three statues and shows only the panel of
 * the given kind. The word from lineOf is built into widget names and text keys, so layout, texts
 * and code must agree on it. After the level buttons are connected, the reached levels are marked
 * and the texts set; from then on only touches change the popup.
 */
#include "battle_ui/StatueInfoLayer.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/TowerType.h"
#include "app/WidgetHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kStatueLevels = 5;

const char* lineOf(int statueKind)
{
    switch (statueKind) {
    case TowerType::ArrowStatue: return "arrow";
    case TowerType::EngineerStatue: return "soldier";
    case TowerType::TurretStatue: return "bomb";
    default: return nullptr;
    }
}

} // namespace

StatueInfoLayer* StatueInfoLayer::create(int statueKind)
{
    return make<StatueInfoLayer>(statueKind);
}

bool StatueInfoLayer::init(int statueKind)
{
    m_statueKind = statueKind;
    m_uiLayer = addLayout(this, "UI_Tower_Info.ExportJson");
    bounce(m_uiLayer->find("Image_2"));
    onTap(m_uiLayer->find("Button_close"), [this] { removeFromParent(); });
    for (const int kind : {TowerType::ArrowStatue, TowerType::EngineerStatue, TowerType::TurretStatue}) {
        m_uiLayer->find(format("Panel_%s", lineOf(kind)))->setVisible(kind == statueKind);
    }
    // For a kind that is no statue all panels are hidden and only the close button works. The null
    // word must not reach the name formats below.
    if (!line()) {
        return true;
    }
    for (int level = 1; level <= kStatueLevels; ++level) {
        m_uiLayer->find(format("Button_%s_%d", line(), level))
            ->setEventHandler([this, level](Widget&, TouchEvent event) { touchButton(level, event); });
    }
    setStatueLevel();
    setStatueInfo();
    return true;
}

const char* StatueInfoLayer::line() const
{
    return lineOf(m_statueKind);
}

void StatueInfoLayer::setStatueLevel()
{
    // The cap keeps the loop from looking for widgets beyond the fifth level; at level 0 nothing
    // is switched on.
    const int reached = std::min(SingleSystem::getInstance()->statueLevel(m_statueKind), kStatueLevels);
    for (int level = 1; level <= reached; ++level) {
        m_uiLayer->find(format("Image_%s_level_%d", line(), level))->setVisible(true);
        m_uiLayer->find(format("Image_%s_star_%d", line(), level))->setVisible(true);
    }
}

void StatueInfoLayer::setStatueInfo()
{
    for (int level = 1; level <= kStatueLevels; ++level) {
        m_uiLayer->find<Label>(format("Label_info_%s_%d", line(), level))
            ->setText(localized(format("statueinfo_%s_%d", line(), level)));
    }
}

// Pressing shows the level's bubble, and any other event except a cancel hides it. A cancel hides
// all five, whichever button was held.
void StatueInfoLayer::touchButton(int level, TouchEvent event)
{
    if (event != TouchEvent::Cancelled) {
        showBubble(level, event == TouchEvent::Began);
        return;
    }
    for (int each = 1; each <= kStatueLevels; ++each) {
        showBubble(each, false);
    }
}

void StatueInfoLayer::showBubble(int level, bool shown)
{
    m_uiLayer->find(format("Image_%s_info_%d", line(), level))->setVisible(shown);
    m_uiLayer->find(format("light_%s_%d", line(), level))->setVisible(shown);
}
