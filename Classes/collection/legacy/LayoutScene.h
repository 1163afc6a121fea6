// This folder holds collection screens that work but that no other screen opens at present.
#pragma once

#include "engine/Engine.h"

#include <functional>
#include <string_view>

/// The base of a scene that shows one layout.
class LayoutScene : public engine::Scene {
protected:
    void initLayout(std::string_view file);

    /// A widget of the layout; never null, see Widget::find.
    template <class T = engine::Widget>
    T* find(std::string_view name) const
    {
        return m_root->find<T>(name);
    }

    /// For a layout without a back button of its own. The button is named "Button_back".
    void addBackButton(std::function<void()> leave);

    static void goHome();
    static void goToCampaignMap();

    engine::Strong<engine::Widget> m_root;
};
