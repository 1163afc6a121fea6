// Protected storage for passwords. This base keeps them in memory only; KeyringStore adds the desktop's keyring.
#pragma once

#include "engine/core/Text.h"

namespace engine {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// Empty when none is stored. Neither call ever waits.
    virtual std::string get(std::string_view key);
    virtual void set(std::string_view key, std::string_view secret);

private:
    NameMap<std::string> m_secrets;
};

} // namespace engine
