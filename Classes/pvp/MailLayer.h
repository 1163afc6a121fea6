#pragma once

#include "app/Popup.h"
#include "engine/widgets/Views.h"

#include <string>

/// The mailbox: system mails on one tab, fight reports on the other. Its rows are built once, when it opens.
class MailLayer : public Popup {
public:
    static MailLayer* create();
    bool init();

private:
    void initWindow();
    engine::Widget* createItem_system(int key);
    static engine::Widget* createItem_defence(int key);

    void showTab(int mailList);
    void onTabTapped(engine::Widget* tab, int mailList);
    void receive(engine::Widget* row);
    static void getReward(int type, int amount);

    void changeWindonInfo(int key);
    void insertInfo(const std::string& text, std::size_t index);
    void popWindow();
    void hideWindow();

    engine::Strong<engine::ListView> m_systemList;
    engine::Strong<engine::ListView> m_reportList;
    bool m_hasSystemMail = false;
    bool m_hasFightReport = false;
    engine::Strong<engine::Widget> m_detailPanel;
    engine::Strong<engine::ListView> m_detailList;
};
