/*
 * Packs entries from memory into a new archive, replacing an existing file.
 */
#include "support/ZipFile.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

std::string writeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // libzip does not copy these bytes and reads them in zip_close, so the entries must live
        // until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, entry.name.c_str(), source, 0));
        // The Unix mode belongs in the upper 16 bits; a link's bytes are its target.
        const zip_uint32_t mode = (entry.isLink ? S_IFLNK : S_IFREG) | S_IRUSR;
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16U);
    }
    if (zip_close(archive) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}
