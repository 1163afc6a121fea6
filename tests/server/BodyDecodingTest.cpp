/*
 * Checks that decodeBody undoes the encoding a request names, passes unknown names through
 * unchanged, and gives nothing for a damaged body or one that decodes to more than the limit.
 */
#include "server/http/BodyDecoding.h"

#include "support/Compressed.h"

#include <gtest/gtest.h>

using server::decodeBody;

namespace {

constexpr std::size_t Limit = 4096;

TEST(BodyDecoding, UndoesEachEncodingUpToTheLimit)
{
    // The length is given because the text starts with zero bytes, at which a plain C string would
    // end.
    const std::string request("\x00\x00\xc3\xb5 a login", 12);
    const std::string full(Limit, 'x');
    // One byte over the limit, next to a body of exactly the limit, so a bound that is off by one
    // shows.
    const std::string tooLong(Limit + 1, 'x');
    const std::string gzip = deflated(request, Framing::Gzip);
    // A body named deflate may carry a zlib or a gzip frame but not raw data. The shortened gzip
    // body lacks only the last four bytes of its trailer, so its whole text can still be read.
    const struct {
        const char* encoding;
        std::string body;
        std::optional<std::string> decoded;
    } cases[] = {
        {"", request, request},
        {"identity", request, request},
        {"compress", request, request},
        {"gzip", gzip, request},
        {"deflate", deflated(request, Framing::Zlib), request},
        {"deflate", gzip, request},
        {"gzip", deflated(full, Framing::Gzip), full},
        {"br", brotlied(request), request},
        {"br", brotlied(full), full},
        // A body that grows past the limit, however small it came.
        {"gzip", deflated(tooLong, Framing::Gzip), std::nullopt},
        {"br", brotlied(tooLong), std::nullopt},
        // Damaged, or with bytes after its end.
        {"gzip", "garbage", std::nullopt},
        {"gzip", gzip + "junk", std::nullopt},
        {"br", brotlied(request) + "junk", std::nullopt},
        {"deflate", deflated(request, Framing::Raw), std::nullopt},
        // One that stops early gives what it held.
        {"gzip", gzip.substr(0, gzip.size() - 4), request},
    };
    for (const auto& [encoding, body, decoded] : cases) {
        EXPECT_EQ(decodeBody(encoding, body, Limit), decoded) << encoding << " of " << body.size() << " bytes";
    }
}

} // namespace
