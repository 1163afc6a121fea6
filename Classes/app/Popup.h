#pragma once

#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/WidgetHelpers.h"

/// The base of a layer that shows one layout.
///
///     bool HelpLayer::init()
///     {
///         initLayout("UI_Help.ExportJson");
///         bounce(find("Image_bg"));
///         onTap(find("Button_close"), UiSound::Close, [this] { close(); });
///         return true;
///     }
class Popup : public engine::Layer {
public:
    /// Leaves the parent. The popup lives on until the end of the frame.
    void close() { removeFromParent(); }

protected:
    void initLayout(std::string_view file) { m_root = addLayout(this, file); }

    /// A widget of the layout; never null, see Widget::find.
    template <class T = engine::Widget>
    T* find(std::string_view name) const
    {
        return m_root->find<T>(name);
    }

    /// These two serve a label of any sort.
    void setText(std::string_view name, std::string_view text) const { find<engine::TextWidget>(name)->setText(text); }
    void setNumber(std::string_view name, long long number) const { find<engine::TextWidget>(name)->setNumber(number); }

    engine::Strong<engine::Widget> m_root;
};
