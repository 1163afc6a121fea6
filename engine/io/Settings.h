// Stored settings by key. Every change is written to disk at once; setting the value that a key has costs nothing.
#pragma once

#include "engine/core/Text.h"

namespace engine {

class Settings {
public:
    /// Loads the file. A damaged one is set aside and the settings start empty.
    explicit Settings(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    bool parse(const std::string& json);
    void save() const;

    std::string m_path;
    NameMap<std::string> m_values;
};

} // namespace engine
