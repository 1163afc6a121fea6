// The folder that holds a player's settings, identity and local server, locked against a second game.
#pragma once

#include <filesystem>
#include <stdexcept>

class DataFolder {
public:
    /// Another game holds the folder's lock.
    struct InUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// "vale" in the XDG data folder.
    static std::filesystem::path defaultPath();

    /// Creates and locks the folder. Throws std::runtime_error, with a line for the player, if it cannot be written,
    /// and InUse if another game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};
