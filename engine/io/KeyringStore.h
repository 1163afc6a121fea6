// Protected storage in the desktop's keyring. The keyring is read and written on a thread of its own, and where
// there is none the secrets simply stay in memory.
#pragma once

#include "engine/io/SecretStore.h"
#include "engine/io/Worker.h"

namespace engine {

class KeyringStore : public SecretStore {
public:
    /// `profile` keeps the secrets of one data folder apart from another's.
    explicit KeyringStore(std::string profile) : m_profile(std::move(profile)) {}

    /// Starts reading the stored secrets; they are there some frames later. Reading may ask the player to unlock
    /// the keyring, but only if it holds a secret of this profile.
    void load();
    void set(std::string_view key, std::string_view secret) override;

private:
    std::string m_profile;
    /// Lets a late answer of the keyring see that the store has gone.
    std::shared_ptr<KeyringStore*> m_self = std::make_shared<KeyringStore*>(this);
    Worker m_worker;
};

} // namespace engine
