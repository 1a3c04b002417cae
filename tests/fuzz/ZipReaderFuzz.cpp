// Feeds arbitrary bytes to the ZIP reader as an archive: it lists the entries, reads each, and
// extracts the whole archive into a fresh temporary folder. Faults must be ZIP64Exceptions, and
// what an extraction leaves must be plain files and folders named by the archive's entries.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/TempFiles.h"
#include "core/Utf.h"
#include "ext/Zip.h"

namespace {

namespace fs = std::filesystem;

// Tighter than the defaults, so that a fuzzing run spends its time on structure, not on bulk.
ext::ZipLimits fuzz_limits()
{
    ext::ZipLimits limits;
    limits.maxEntries = 256;
    limits.maxEntrySize = 4 << 20;
    limits.maxTotal = 16 << 20;
    limits.maxRatio = 200;
    return limits;
}

void check_extraction(ext::IZipReader& reader)
{
    core::TempFolder target;
    try {
        reader.extractAll(target.path(), 0);
    } catch (const ext::ZIP64Exception&) {
        return;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < reader.entryCount(); ++i) {
        std::string name = core::utf16_to_utf8(reader.entry(i).name);
        if (!name.empty() && name.back() == '/') name.pop_back();
        names.insert(name);
    }
    fs::path root(core::utf16_to_utf8(target.path()));
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        fs::file_type type = entry.symlink_status().type();
        if (type != fs::file_type::regular && type != fs::file_type::directory) std::abort();
        if (type == fs::file_type::regular && names.count(entry.path().lexically_relative(root).generic_string()) == 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    core::ComPtr<ext::IZipReader> reader = ext::create_zip_reader();
    reader->setLimits(fuzz_limits());
    try {
        reader->openMemory(std::vector<uint8_t>(data, data + size), {});
    } catch (const ext::ZIP64Exception&) {
        return 0;
    }
    for (size_t i = 0; i < reader->entryCount(); ++i) {
        try {
            reader->readEntry(i);
        } catch (const ext::ZIP64Exception&) {
        }
    }
    check_extraction(*reader);
    return 0;
}
