/*
 * Shows help pages and keeps the arrows in step with them. The arrows only scroll; showArrows() is
 * run by the page view's turn handler.
 */
#include "home/HelpLayer.h"

#include "app/PopupTag.h"
#include "app/Screen.h"

bool HelpLayer::init()
{
    initLayout("UI_Help.ExportJson");
    bounce(find("Image_bg"));
    onTap(find("Button_back"), [this] { close(); });
    // Unlike the back button, this also closes the settings popup.
    onTap(find("Button_close"), [this] {
        close();
        closePopup(PopupTag::Settings);
    });

    m_pageView = find<engine::PageView>("PageView");
    m_pageView->setTurnHandler([this] { showArrows(); });
    onTap(find("Button_left"), [this] { m_pageView->scrollToPage(m_pageView->currentPage() - 1); });
    onTap(find("Button_right"), [this] { m_pageView->scrollToPage(m_pageView->currentPage() + 1); });
    showArrows();
    return true;
}

void HelpLayer::showArrows()
{
    // Of three pages, page 0 offers only the right arrow and page 2 only the left.
    const int page = m_pageView->currentPage();
    setOffered(find("Button_left"), page > 0);
    setOffered(find("Button_right"), page < m_pageView->pageCount() - 1);
}
