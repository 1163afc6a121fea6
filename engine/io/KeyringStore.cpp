/*
 * Mirrors the secrets held in memory to the desktop keyring through libsecret. load() reads the
 * items of a profile on the worker and merges them into memory on the main thread, while set()
 * changes memory at once and leaves the keyring to the worker. The libsecret calls used here
 * block, which is why they stay off the main thread.
 */
#include "engine/io/KeyringStore.h"

#include "engine/Services.h"

#include <libsecret/secret.h>

namespace engine {
namespace {

// Items are found again by the schema name and these attributes, so changing either would lose
// sight of what is already stored.
const SecretSchema kSchema = {
    "org.vale.Secret",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

NameMap<std::string> readKeyring(const std::string& profile)
{
    NameMap<std::string> secrets;
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    GList* items = secret_password_search_sync(&kSchema, flags, nullptr, nullptr, "profile", profile.c_str(), nullptr);
    for (const GList* link = items; link; link = link->next) {
        auto* item = static_cast<SecretRetrievable*>(link->data);
        GHashTable* attributes = secret_retrievable_get_attributes(item);
        // The text belongs to the table, so it must be used before the table is released below.
        const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, "key"));
        if (SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr)) {
            if (const char* text = secret_value_get_text(value); key && text) {
                secrets.emplace(key, text);
            }
            secret_value_unref(value);
        }
        g_hash_table_unref(attributes);
    }
    g_list_free_full(items, g_object_unref);
    return secrets;
}

void writeKeyring(const std::string& profile, const std::string& key, const std::string& secret)
{
    // An empty secret removes the item, in keeping with get(), where empty means that none is
    // stored.
    if (secret.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, "profile", profile.c_str(), "key", key.c_str(), nullptr);
    } else {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Vale", secret.c_str(), nullptr, nullptr,
                                   "profile", profile.c_str(), "key", key.c_str(), nullptr);
    }
}

} // namespace

void KeyringStore::load()
{
    m_worker.add([profile = m_profile, self = std::weak_ptr(m_self)] {
        runOnMainThread([stored = readKeyring(profile), self] {
            const auto store = self.lock();
            for (const auto& [key, secret] : stored) {
                // A non-empty secret already in memory wins over the stored one. The base class's
                // set() is named outright, since the override would write each secret straight
                // back to the keyring.
                if (store && (*store)->get(key).empty()) {
                    (*store)->SecretStore::set(key, secret);
                }
            }
        });
    });
}

void KeyringStore::set(std::string_view key, std::string_view secret)
{
    SecretStore::set(key, secret);
    m_worker.add([profile = m_profile, key = std::string(key), secret = std::string(secret)] {
        writeKeyring(profile, key, secret);
    });
}

} // namespace engine
