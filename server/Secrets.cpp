#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {

void startSecrets()
{
    if (sodium_init() < 0) {
        throw std::runtime_error("the system's random source cannot be used");
    }
}

std::string hashPassword(std::string_view password, HashCost cost)
{
    const bool isMinimal = cost == HashCost::Minimal;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          isMinimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          isMinimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory for a password hash");
    }
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash)
{
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string digest(std::string_view bytes)
{
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return {hash.begin(), hash.end()};
}

std::int32_t secretNumber()
{
    return static_cast<std::int32_t>(randombytes_random());
}

std::string secretIdentity()
{
    std::array<unsigned char, 16> bits{};
    randombytes_buf(bits.data(), bits.size());
    std::array<char, 2 * bits.size() + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

} // namespace server
