// Undoes the Content-Encoding of a request's body, which the HTTP parser leaves as it came.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// "gzip" and "deflate" (either framing) and "br" are undone; any other encoding is taken as none. Nothing if the
/// body is damaged, has bytes after its end, or grows past `limit`. A body that stops early gives what it held.
std::optional<std::string> decodeBody(std::string_view encoding, std::string body, std::size_t limit);

} // namespace server
