/*
 * Gives login handlers their password hashes and checks, either worked out on the spot or looked
 * up in results that workOut() has filled. A missing result is thrown as the very task that
 * workOut() needs to supply it.
 */
#include "server/Passwords.h"

namespace server {

void PasswordResults::workOut(const PasswordTask& task, HashCost cost, HashMemory& memory)
{
    if (task.storedHash) {
        // Filed under the stored hash alone, so one PasswordResults must serve a single password.
        checks[*task.storedHash] = passwordMatches(task.password, *task.storedHash, memory);
    } else {
        newHash = hashPassword(task.password, cost, memory);
    }
}

std::string Passwords::hash(std::string_view password) const
{
    if (!m_results) {
        return hashPassword(password, m_cost);
    }
    if (!m_results->newHash) {
        throw PasswordsNeeded{{std::string(password), std::nullopt}};
    }
    return *m_results->newHash;
}

bool Passwords::matches(std::string_view password, const std::string& storedHash) const
{
    if (!m_results) {
        return passwordMatches(password, storedHash);
    }
    const auto check = m_results->checks.find(storedHash);
    if (check == m_results->checks.end()) {
        throw PasswordsNeeded{{std::string(password), storedHash}};
    }
    return check->second;
}

} // namespace server
