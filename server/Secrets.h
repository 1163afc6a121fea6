// Password hashes, with the argon2 reference library on memory that the caller keeps; digests and unguessable values,
// from libsodium.
#pragma once

#include "server/HashMemory.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// How much work a password hash takes. Minimal protects nothing and is for throw-away data.
enum class HashCost { Interactive, Minimal };

/// A password hash or check that could not get the memory it needs, and so has decided nothing.
struct NoHashMemory : std::runtime_error {
    NoHashMemory() : std::runtime_error("no memory for a password hash") {}
};

/// Must have been called before any of the others. Throws if the system has no random source.
void startSecrets();

/// A hash such as "$argon2id$v=19$m=65536,t=2,p=1$salt$hash", as libsodium writes and checks them, worked out on
/// `memory`. Throws NoHashMemory.
std::string hashPassword(std::string_view password, HashCost cost, HashMemory& memory);
/// Whether `password` is the one that `hash` was made of; a hash that cannot be read matches none. Throws NoHashMemory.
bool passwordMatches(std::string_view password, const std::string& hash, HashMemory& memory);
/// The same on memory that is given back at once.
std::string hashPassword(std::string_view password, HashCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);

/// A fast hash, for values that cannot be guessed in the first place.
std::string digest(std::string_view bytes);

std::int32_t secretNumber();
/// 128 random bits in hexadecimal.
std::string secretIdentity();

} // namespace server
