// Password hashes, digests and unguessable values, all from libsodium.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// How much work a password hash takes. Minimal protects nothing and is for throw-away data.
enum class HashCost { Interactive, Minimal };

/// Must have been called before any of the others. Throws if the system has no random source.
void startSecrets();

std::string hashPassword(std::string_view password, HashCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);
/// A fast hash, for values that cannot be guessed in the first place.
std::string digest(std::string_view bytes);

std::int32_t secretNumber();
/// 128 random bits in hexadecimal.
std::string secretIdentity();

} // namespace server
