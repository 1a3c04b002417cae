#pragma once
// The corpus of files other programs made, kept beside the checkout (TABRA_CORPUS_DIR, by default
// ../shared/corpus). A test that asks for a file that is not there fails with an error naming the
// file and where it was looked for, instead of going on with empty data.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/CommandOutput.h"

namespace tabra::test {

inline std::filesystem::path corpusPath(const std::string& relative)
{
    const std::filesystem::path path = std::filesystem::path(TABRA_CORPUS_DIR) / relative;
    if (!std::filesystem::exists(path))
        throw std::runtime_error("the corpus file " + relative + " is missing (looked for " + path.string() +
                                 "; configure with -DTABRA_CORPUS_DIR=<folder> to use a corpus elsewhere)");
    return path;
}

// The names of the files of a corpus folder that have one of the extensions, sorted: the rows of a
// table test. None when the folder is missing, which a test of the folder's size reports.
inline std::vector<std::string> corpusFiles(const std::string& folder, std::initializer_list<std::string_view> extensions)
{
    std::vector<std::string> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TABRA_CORPUS_DIR) / folder, missing)) {
        const std::string extension = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The bytes of an entry of a ZIP file of the corpus, read by unzip.
inline std::vector<uint8_t> corpusZipEntry(const std::string& relative, const std::string& entry)
{
    const std::string file = corpusPath(relative).string();
    const CommandResult unzipped = runCommand("unzip -p '" + file + "' '" + entry + "'");
    if (unzipped.status != 0 || unzipped.out.empty())
        throw std::runtime_error("unzip could not read " + entry + " of " + file + " (exit status " +
                                 std::to_string(unzipped.status) + ")");
    return {unzipped.out.begin(), unzipped.out.end()};
}

// The pictures of picture.xlsx (made by Excel): real PNG and JPEG files for tests that need
// pictures with content.
inline std::vector<uint8_t> corpusPng() { return corpusZipEntry("calamine/picture.xlsx", "xl/media/image2.png"); }
inline std::vector<uint8_t> corpusJpeg() { return corpusZipEntry("calamine/picture.xlsx", "xl/media/image1.jpg"); }

}  // namespace tabra::test
