/*
 * Hashes and checks passwords with Argon2, and makes digests and random values with libsodium.
 * hashPassword() writes the parameters, salt and hash into one text; passwordMatches() takes such
 * a text apart with parse() and computes with the parameters found there, so a change of cost
 * leaves older hashes usable. Both go through runArgon2(), which lends the caller's HashMemory to
 * the library through a thread-local pointer. startSecrets() has to succeed before the rest is
 * used.
 */
#include "server/Secrets.h"

#include <argon2.h>
#include <sodium.h>

#include <array>
#include <charconv>
#include <optional>
#include <span>

namespace server {
namespace {

/// The lengths in libsodium's own hashes, which every stored hash has.
constexpr std::size_t SaltBytes = crypto_pwhash_SALTBYTES;
constexpr std::size_t HashBytes = 32;
/// The most that a hash read back may have of either, far above what any writer uses.
constexpr std::size_t MaxReadBytes = 64;
// For new hashes; one that is read back brings its own number.
constexpr std::uint32_t Lanes = 1;
constexpr std::size_t BytesPerKibibyte = 1024;
constexpr auto Base64 = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;

struct Parameters {
    argon2_type type = Argon2_id;
    std::uint32_t passes = 0;
    std::uint32_t kibibytes = 0;
    std::uint32_t lanes = Lanes;
};

// libsodium gives its memory limits in bytes and Argon2 counts in KiB: 67108864 / 1024 gives the
// 65536 written as "m=65536".
Parameters parametersOf(HashCost cost)
{
    const bool isMinimal = cost == HashCost::Minimal;
    return {.passes = isMinimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
            .kibibytes = static_cast<std::uint32_t>(
                (isMinimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) / BytesPerKibibyte)};
}

/// The memory that the library's allocation call-backs hand out: they take no argument that could say whose.
thread_local HashMemory* t_memory = nullptr;

int takeMemory(std::uint8_t** memory, std::size_t bytes)
{
    *memory = t_memory->take(bytes);
    // The library passes this code on as its result, and runArgon2() turns it into NoHashMemory.
    return *memory ? ARGON2_OK : ARGON2_MEMORY_ALLOCATION_ERROR;
}

/// The memory stays with its owner for the next hash.
void keepMemory(std::uint8_t*, std::size_t) {}

/// Hashes `password` into `out`, or checks it against `expected`, which is as long as `out`; gives the library's code.
int runArgon2(std::string_view password, const Parameters& parameters, std::span<const std::uint8_t> salt,
              std::span<std::uint8_t> out, const std::uint8_t* expected, HashMemory& memory)
{
    argon2_context context{};
    context.out = out.data();
    context.outlen = static_cast<std::uint32_t>(out.size());
    // Neither is written: the flags ask to clear nothing.
    context.pwd = reinterpret_cast<std::uint8_t*>(const_cast<char*>(password.data()));
    context.pwdlen = static_cast<std::uint32_t>(password.size());
    context.salt = const_cast<std::uint8_t*>(salt.data());
    context.saltlen = static_cast<std::uint32_t>(salt.size());
    context.t_cost = parameters.passes;
    context.m_cost = parameters.kibibytes;
    context.lanes = parameters.lanes;
    // Lanes change the hash but threads do not, so even a stored hash with several lanes is
    // computed on the calling thread alone.
    context.threads = 1;
    // This is 0x13, the 19 in the "v=19" that is written and required when reading.
    context.version = ARGON2_VERSION_13;
    context.allocate_cbk = takeMemory;
    context.free_cbk = keepMemory;
    context.flags = ARGON2_DEFAULT_FLAGS;

    // Set only for the length of the call, as the library allocates on this same thread. A check
    // also computes into `out` first and then compares it with `expected`, so it needs that buffer
    // too.
    t_memory = &memory;
    const int result = expected ? argon2_verify_ctx(&context, reinterpret_cast<const char*>(expected), parameters.type)
                                : argon2_ctx(&context, parameters.type);
    t_memory = nullptr;
    // Thrown rather than returned, since passwordMatches() would otherwise report a lack of memory
    // as a wrong password.
    if (result == ARGON2_MEMORY_ALLOCATION_ERROR) {
        throw NoHashMemory();
    }
    return result;
}

std::string base64(std::span<const std::uint8_t> bytes)
{
    // Room for MaxReadBytes and the closing zero; sodium_bin2base64 aborts the program if more is
    // passed in.
    std::array<char, sodium_base64_ENCODED_LEN(MaxReadBytes, Base64)> text{};
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), Base64);
}

/// A stored hash taken apart.
struct StoredHash {
    Parameters parameters;
    std::array<std::uint8_t, MaxReadBytes> salt{};
    std::size_t saltSize = 0;
    std::array<std::uint8_t, MaxReadBytes> hash{};
    std::size_t hashSize = 0;
};

/// Reads "$argon2id$v=19$m=65536,t=2,p=1$salt$hash" from the front, one piece at a time.
class HashReader {
public:
    explicit HashReader(std::string_view text) : m_rest(text) {}

    bool skip(std::string_view expected)
    {
        // On a mismatch nothing is consumed, so parse() can try another prefix at the same place.
        if (!m_rest.starts_with(expected)) {
            return false;
        }
        m_rest.remove_prefix(expected.size());
        return true;
    }
    bool number(std::uint32_t& value)
    {
        // Takes no sign or leading space, and a value beyond 32 bits such as 4294967296 is an
        // error.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc() || end == m_rest.data()) {
            return false;
        }
        m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
        return true;
    }
    /// Decodes the Base64 up to the next '$' or the end.
    bool bytes(std::array<std::uint8_t, MaxReadBytes>& out, std::size_t& size)
    {
        const std::string_view text = m_rest.substr(0, m_rest.find('$'));
        const char* end = nullptr;
        // Fails when more than MaxReadBytes come out. Given an end pointer, the decoder may stop
        // at a foreign character and still report success, hence the comparison with the text's
        // end.
        if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &size, &end, Base64) != 0 ||
            end != text.data() + text.size()) {
            return false;
        }
        m_rest.remove_prefix(text.size());
        return true;
    }
    bool isAtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

std::optional<StoredHash> parse(std::string_view text)
{
    StoredHash stored;
    HashReader reader(text);
    Parameters& parameters = stored.parameters;
    if (reader.skip("$argon2id$")) {
        parameters.type = Argon2_id;
    } else if (reader.skip("$argon2i$")) {
        parameters.type = Argon2_i;
    } else {
        return std::nullopt;
    }
    // The first piece that does not fit ends the chain, and text left over after the hash is
    // refused as well.
    const bool isRead = reader.skip("v=19$m=") && reader.number(parameters.kibibytes) && reader.skip(",t=") &&
                        reader.number(parameters.passes) && reader.skip(",p=") && reader.number(parameters.lanes) &&
                        reader.skip("$") && reader.bytes(stored.salt, stored.saltSize) && reader.skip("$") &&
                        reader.bytes(stored.hash, stored.hashSize) && reader.isAtEnd();
    return isRead ? std::optional(stored) : std::nullopt;
}

} // namespace

void startSecrets()
{
    // A further call returns 1, which is no failure, so only negative values count.
    if (sodium_init() < 0) {
        throw std::runtime_error("the system's random source cannot be used");
    }
}

std::string hashPassword(std::string_view password, HashCost cost, HashMemory& memory)
{
    const Parameters parameters = parametersOf(cost);
    std::array<std::uint8_t, SaltBytes> salt{};
    // A fresh salt each time gives the same password a different text, so stored hashes can be
    // compared only through passwordMatches().
    randombytes_buf(salt.data(), salt.size());
    std::array<std::uint8_t, HashBytes> hash{};
    if (const int result = runArgon2(password, parameters, salt, hash, nullptr, memory); result != ARGON2_OK) {
        throw std::runtime_error(std::string("a password hash failed: ") + argon2_error_message(result));
    }
    return "$argon2id$v=19$m=" + std::to_string(parameters.kibibytes) + ",t=" + std::to_string(parameters.passes) +
           ",p=" + std::to_string(parameters.lanes) + "$" + base64(salt) + "$" + base64(hash);
}

bool passwordMatches(std::string_view password, const std::string& hash, HashMemory& memory)
{
    const auto stored = parse(hash);
    if (!stored) {
        // A text that cannot be read matches no password; it is not an error.
        return false;
    }
    std::array<std::uint8_t, MaxReadBytes> computed{};
    // The output length goes into Argon2's computation, so exactly as many bytes are asked for as
    // were stored. Parameters that the library refuses also end as false.
    return runArgon2(password, stored->parameters, std::span(stored->salt).first(stored->saltSize),
                     std::span(computed).first(stored->hashSize), stored->hash.data(), memory) == ARGON2_OK;
}

std::string hashPassword(std::string_view password, HashCost cost)
{
    // Memory for this one call; callers with many hashes pass their own to reuse it.
    HashMemory memory;
    return hashPassword(password, cost, memory);
}

bool passwordMatches(std::string_view password, const std::string& hash)
{
    HashMemory memory;
    return passwordMatches(password, hash, memory);
}

std::string digest(std::string_view bytes)
{
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    // Raw bytes, not text: they may include zeros.
    return {hash.begin(), hash.end()};
}

std::int32_t secretNumber()
{
    // Any 32-bit pattern can come out, so the number may be negative or zero.
    return static_cast<std::int32_t>(randombytes_random());
}

std::string secretIdentity()
{
    std::array<unsigned char, 16> bits{};
    randombytes_buf(bits.data(), bits.size());
    // Two hex digits for each byte and a closing zero: 16 bytes need 33 characters, and the
    // returned string has 32.
    std::array<char, 2 * bits.size() + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

} // namespace server
