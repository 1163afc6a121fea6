// The folder of baked files. It remembers what each file was made from, so only what changed is made again.
#pragma once

#include "bake/core/Files.h"

#include <functional>
#include <map>
#include <mutex>

namespace bake {

class Output {
public:
    explicit Output(Path folder);

    void write(const std::string& name, const std::string& bytes);
    /// For costly files: calls `produce` only if `recipe`, which must hold all that the file depends on, has changed.
    void make(const std::string& name, const std::string& recipe, const std::function<std::string()>& produce);
    /// Removes the files of the previous bake that this one has not made, and records the rest.
    void finish();

    int writtenCount() const { return m_writtenCount; }

private:
    Path m_folder;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_previous;
    std::map<std::string, std::string> m_current;
    int m_writtenCount = 0;
};

} // namespace bake
