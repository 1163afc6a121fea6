/*
 * Keeps a row of marks in step with a page view: each turn passes the current page to setDisplay,
 * which shows that page's mark and hides the others. The secret page is greyed and its texts
 * masked once, in init.
 */
#include "collection/legacy/AchievementScene.h"

#include "app/SceneTag.h"
#include "collection/CollectionWidgets.h"

using namespace engine;

bool AchievementScene::init()
{
    setTag(SceneTag::Achievements);
    initLayout("AchievementUI_1.ExportJson");
    addBackButton(goToCampaignMap);

    auto* pages = find("Panel_achivement")->find<PageView>("PageView_1");
    pages->setTurnHandler([this, pages] { setDisplay(pages->currentPage()); });

    // This page's achievement is a secret.
    Widget* secret = pages->find("Panel_2");
    secret->find("Image_5")->setColor(UnfocusedTint);
    for (const char* name : {"Label_10", "Label_11"}) {
        auto* label = secret->find<TextWidget>(name);
        label->setColor(UnfocusedTint);
        label->setText("???????????");
    }
    // Sets the marks for the first page without waiting for a turn.
    setDisplay(0);
    return true;
}

void AchievementScene::setDisplay(int page)
{
    constexpr int PageCount = 3;
    if (page < 0 || page >= PageCount) {
        return;
    }
    for (int mark = 0; mark < PageCount; ++mark) {
        find(format("Image_%d", mark))->setVisible(mark == page);
    }
}
