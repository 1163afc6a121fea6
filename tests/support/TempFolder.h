// A folder that is removed with all that it holds when the object goes.
#pragma once

#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    /// Writes a file, with the folders that lead to it, and returns its path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};
