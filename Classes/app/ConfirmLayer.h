#pragma once

#include "app/Popup.h"

/// The game's one message and confirmation dialog. Its ConfirmId selects the text and what the two buttons do.
/// Open it with showMessage.
class ConfirmLayer : public Popup {
public:
    static ConfirmLayer* create(int messageId, int value) { return engine::make<ConfirmLayer>(messageId, value); }
    bool init(int messageId, int value);

    int messageId() const { return m_messageId; }
    int value() const { return m_value; }

private:
    std::string messageText() const;
    void touchButton(bool confirmed);
    void confirm();
    void cancel();

    int m_messageId = 0;
    int m_value = 0;
};
