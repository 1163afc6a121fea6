// The popup that shows a statue's level, and what each of its five levels gives while that level's button is held.
#pragma once

#include "engine/Engine.h"

class StatueInfoLayer : public engine::Layer {
public:
    static StatueInfoLayer* create(int statueKind);
    bool init(int statueKind);

private:
    void setStatueLevel();
    void setStatueInfo();
    void touchButton(int level, engine::TouchEvent event);
    void showBubble(int level, bool shown);
    /// The word for the statue in widget names and string keys; null for a kind that is no statue.
    const char* line() const;

    engine::Strong<engine::Widget> m_uiLayer;
    int m_statueKind = 0;
};
