/*
 * Writes baked files and skips those whose fingerprint matches the previous bake's manifest. The
 * constructor loads and deletes that manifest, make compares and records each file, and finish
 * writes the new one. Call finish after all calls to make have returned, since it reads the
 * records without the lock.
 */
#include "bake/core/Output.h"

#include <fstream>

namespace bake {

namespace {
constexpr const char* kManifest = ".manifest";
}

Output::Output(Path folder) : m_folder(std::move(folder))
{
    std::ifstream manifest(m_folder / kManifest);
    for (std::string stamp, name; manifest >> stamp >> std::ws && std::getline(manifest, name);) {
        m_previous[name] = stamp;
    }
    // An interrupted bake must not leave a record that no longer matches the files.
    std::filesystem::remove(m_folder / kManifest);
}

void Output::write(const std::string& name, const std::string& bytes)
{
    make(name, bytes, [&] { return bytes; });
}

void Output::make(const std::string& name, const std::string& recipe, const std::function<std::string()>& produce)
{
    const std::string stamp = fingerprint(recipe);
    const auto previous = m_previous.find(name);
    const bool fresh = previous != m_previous.end() && previous->second == stamp && exists(m_folder / name);
    if (!fresh) {
        // Runs outside the lock so that costly files can be made in parallel; m_previous is not
        // changed after construction.
        writeFile(m_folder / name, produce());
    }
    const std::scoped_lock lock(m_mutex);
    m_writtenCount += fresh ? 0 : 1;
    if (!m_current.emplace(name, stamp).second) {
        // This stamp matches no fingerprint, so the next bake makes the file again.
        m_current[name] = "ambiguous";
        throw Error("two sources make " + name);
    }
}

void Output::finish()
{
    for (const auto& [name, stamp] : m_previous) {
        if (!m_current.contains(name)) {
            std::filesystem::remove(m_folder / name);
        }
    }
    std::string manifest;
    for (const auto& [name, stamp] : m_current) {
        manifest.append(stamp).append(" ").append(name).append("\n");
    }
    writeFile(m_folder / kManifest, manifest);
}

} // namespace bake
