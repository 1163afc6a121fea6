// The ways into the game and the server from outside, each as the fuzzer drives it. The tests replay the kept inputs
// of tests/fuzz/cases/ through the same functions, so that what was mended stays mended.
#pragma once

#include <cstdint>
#include <span>

namespace fuzz {

using Input = std::span<const std::uint8_t>;

/// The body of a reply from the game server, to a logged-in player at home.
void serverReply(Input body);
/// A request body, as the server's HTTP front hands it on.
void serverRequest(Input body);
/// A downloaded table that a resource package installed in place of a shipped one.
void downloadedTable(Input input);
/// A downloaded update package, as the self-update unpacks it.
void updatePackage(Input zip);

/// For the entries that run the engine: drops the log and the reports of malformed content, which would otherwise
/// pile up over millions of inputs. VALE_LOG=1 in the environment shows the log.
void quietenEngine();

} // namespace fuzz

/// Makes a fuzz target of an entry. An empty input before the first one starts what starts once, which the leak
/// checker would otherwise charge to the first input.
#define VALE_FUZZ_TARGET(entry)                                                                                        \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                                                 \
    {                                                                                                                  \
        entry({});                                                                                                     \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                                  \
    {                                                                                                                  \
        entry({data, size});                                                                                           \
        return 0;                                                                                                      \
    }
