/*
 * Unpacks a compressed body chunk by chunk and checks the limit after each, so a small body that
 * expands enormously is given up at most one chunk past it. Both decoders follow the same rules:
 * damage or bytes after the end give nothing, while input that stops early gives what came out so
 * far.
 */
#include "server/http/BodyDecoding.h"

#include <brotli/decode.h>
#include <zlib.h>

#include <array>
#include <memory>

namespace server {
namespace {

/// zlib's window bits for the largest window, plus 32 to read both the gzip and the zlib framing.
constexpr int EitherFraming = 15 + 32;

std::optional<std::string> inflated(const std::string& body, std::size_t limit)
{
    z_stream stream{};
    if (inflateInit2(&stream, EitherFraming) != Z_OK) {
        return std::nullopt;
    }
    // Made only once the stream is set up, so that every return below releases it.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanUp(&stream, inflateEnd);
    // zlib's interface is older than const.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());

    std::string out;
    std::array<char, 4096> chunk{};
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        if (out.size() > limit || (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)) {
            return std::nullopt;
        }
        if (result == Z_STREAM_END) {
            // Input left over after the end counts as damage, so a second gzip member in the same
            // body is refused.
            return stream.avail_in == 0 ? std::optional(std::move(out)) : std::nullopt;
        }
        // Z_BUF_ERROR: the body is used up and ended early.
        if (result == Z_BUF_ERROR || (stream.avail_in == 0 && stream.avail_out > 0)) {
            // With the input used up and room left in the chunk, zlib holds nothing back. A full
            // chunk takes another turn instead, since more output may be waiting.
            return out;
        }
    }
}

std::optional<std::string> unbrotlied(const std::string& body, std::size_t limit)
{
    const std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!decoder) {
        return std::nullopt;
    }
    auto next = reinterpret_cast<const std::uint8_t*>(body.data());
    std::size_t available = body.size();
    std::string out;
    std::array<std::uint8_t, 4096> chunk{};
    // Otherwise it has ended, or the body is used up and ended early.
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::uint8_t* output = chunk.data();
        std::size_t room = chunk.size();
        // The decoder moves next and available along over the whole body, while output and room
        // start afresh for each chunk.
        result = BrotliDecoderDecompressStream(decoder.get(), &available, &next, &room, &output, nullptr);
        out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - room);
        if (result == BROTLI_DECODER_RESULT_ERROR || out.size() > limit) {
            return std::nullopt;
        }
    }
    // When the decoder wants more input it has taken all there was, so a body cut short passes;
    // bytes left after a proper end do not.
    return available == 0 ? std::optional(std::move(out)) : std::nullopt;
}

} // namespace

// The name must match exactly: "GZIP" or "gzip, br" leaves the body as it came.
std::optional<std::string> decodeBody(std::string_view encoding, std::string body, std::size_t limit)
{
    if (encoding == "gzip" || encoding == "deflate") {
        return inflated(body, limit);
    }
    if (encoding == "br") {
        return unbrotlied(body, limit);
    }
    return body;
}

} // namespace server
