#pragma once
// The pictures of the calamine corpus's picture.xlsx (made by Excel), read through unzip: real
// PNG and JPEG files for tests that need pictures with content.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tabra::test {

// The bytes of an entry of picture.xlsx; empty when it cannot be read.
inline std::vector<uint8_t> corpusPictureMedia(const std::string& entry)
{
    const std::string command =
        std::string("unzip -p '") + TABRA_CORPUS_DIR + "/calamine/picture.xlsx' " + entry + " 2>/dev/null";
    std::vector<uint8_t> bytes;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        uint8_t buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
        pclose(pipe);
    }
    return bytes;
}

inline std::vector<uint8_t> corpusPng() { return corpusPictureMedia("xl/media/image2.png"); }
inline std::vector<uint8_t> corpusJpeg() { return corpusPictureMedia("xl/media/image1.jpg"); }

}  // namespace tabra::test
