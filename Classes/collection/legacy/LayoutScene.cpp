/*
 * Loads a layout into m_root, which find and addBackButton both work on, so a derived init must
 * call initLayout before either of them.
 */
#include "collection/legacy/LayoutScene.h"

#include "app/Screen.h"
#include "app/WidgetHelpers.h"
#include "campaign/WorldMapScene.h"
#include "home/MenuScene.h"

void LayoutScene::initLayout(std::string_view file)
{
    m_root = addLayout(this, file);
}

void LayoutScene::addBackButton(std::function<void()> leave)
{
    auto* button = engine::make<engine::Button>("image_back0.png", "image_back1.png");
    button->setName("Button_back");
    button->setPosition({40, 440});
    onTap(button, std::move(leave));
    m_root->addChild(button);
}

void LayoutScene::goHome()
{
    fadeToScene(MenuScene::scene());
}

void LayoutScene::goToCampaignMap()
{
    fadeToScene(WorldMapScene::createScene(false, 0));
}
