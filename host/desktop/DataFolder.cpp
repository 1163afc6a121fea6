/*
 * Finds, creates and locks the data folder. The lock belongs to the open descriptor, so it lasts
 * until the destructor closes it or the process ends; the file itself stays behind.
 */
#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace fs = std::filesystem;

fs::path DataFolder::defaultPath()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "vale";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vale";
}

DataFolder::DataFolder(const fs::path& path) : m_path(fs::absolute(path))
{
    std::error_code error;
    // True only if a folder was created, so an existing one keeps its permissions.
    if (fs::create_directories(m_path, error)) {
        fs::permissions(m_path, fs::perms::owner_all, error);
    }
    m_lock = ::open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0) {
        // An earlier folder error is preferred, as the likelier cause of the failed open.
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error("cannot write to the data folder " + m_path.string() + ": " + reason);
    }
    // Fails at once instead of waiting for the other holder. The destructor does not run after a
    // throw here, hence the close by hand.
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        throw InUse("another game is already using the data folder " + m_path.string());
    }
}

DataFolder::~DataFolder()
{
    ::close(m_lock);
}
