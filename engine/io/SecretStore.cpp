/*
 * Keeps secrets in a map in memory, where an unknown key reads as an empty text.
 */
#include "engine/io/SecretStore.h"

namespace engine {

std::string SecretStore::get(std::string_view key)
{
    const auto found = m_secrets.find(key);
    return found == m_secrets.end() ? std::string() : found->second;
}

void SecretStore::set(std::string_view key, std::string_view secret)
{
    m_secrets.insert_or_assign(std::string(key), secret);
}

} // namespace engine
