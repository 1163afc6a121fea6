// The folder that holds a player's settings, identity and local server, locked against a second game.
#pragma once

#include <filesystem>

class DataFolder {
public:
    /// "vale" in the XDG data folder.
    static std::filesystem::path defaultPath();

    /// Creates and locks the folder. Throws std::runtime_error, with a line for the player, if it cannot be written
    /// or another game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};
