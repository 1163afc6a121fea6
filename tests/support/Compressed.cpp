/*
 * Compresses a whole string at once, with zlib in the chosen framing or with brotli. Both
 * functions size the buffer for the worst case, compress into it and cut it to the length written;
 * a failure throws.
 */
#include "support/Compressed.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <stdexcept>

std::string deflated(const std::string& text, int framing)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, framing, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("no deflate stream");
    }
    // The bound covers the whole input, so a single deflate with Z_FINISH has the room to reach
    // Z_STREAM_END.
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked after deflateEnd, so that the throw does not leak the stream's memory.
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate did not finish");
    }
    return out;
}

std::string brotlied(const std::string& text)
{
    std::string out(BrotliEncoderMaxCompressedSize(text.size()), '\0');
    // Goes in as the buffer's capacity and comes back as the compressed length.
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                               reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                               reinterpret_cast<std::uint8_t*>(out.data()))) {
        throw std::runtime_error("brotli did not compress");
    }
    out.resize(size);
    return out;
}
