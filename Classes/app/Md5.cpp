/*
 * Hashes a file through OpenSSL's EVP interface in blocks of 64 KiB, so memory use does not grow
 * with the file.
 */
#include "app/Md5.h"

#include "engine/core/Text.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

std::optional<std::string> md5(const std::string& path)
{
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::array<char, 1 << 16> block{};
    while (file) {
        file.read(block.data(), block.size());
        // The last read usually comes up short and ends the loop; gcount() is what it did get, so
        // the tail is still hashed.
        EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(file.gcount()));
    }
    std::array<unsigned char, 16> digest{};
    // A file that did not open never reaches eof, so it gives nothing instead of the digest of
    // empty input.
    if (!file.eof() || EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) != 1) {
        return std::nullopt;
    }
    std::string text;
    // Two digits per byte keep the leading zero: 10 becomes "0a".
    for (const unsigned byte : digest) {
        text += engine::format("%02x", byte);
    }
    return text;
}
