#pragma once
// HarfBuzz's own shaping command, hb-shape, run on a font file at a pixel size: the independent
// width the measuring code is checked against.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "core/Utf.h"

namespace tabra::test {

// The sum of the advances hb-shape gives for the text, or none when hb-shape cannot run.
// Without kerning hb-shape shapes with the kern feature off.
inline std::optional<int32_t> hbShapeWidth(const std::string& fontFile, int32_t pixels, const std::u16string& text,
                                           bool kerning = true)
{
    const auto textFile =
        std::filesystem::temp_directory_path() / ("tabra-hb-shape-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(textFile) << core::utf16_to_utf8(text);
    const std::string command = "hb-shape --font-size=" + std::to_string(pixels) + " --output-format=json" +
                                (kerning ? "" : " --features=-kern") + " --text-file='" + textFile.string() + "' '" +
                                fontFile + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    std::filesystem::remove(textFile);
    if (out.find("\"ax\"") == std::string::npos) return std::nullopt;
    static const std::regex advance("\"ax\":(-?[0-9]+)");
    int32_t sum = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), advance), end; it != end; ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

}  // namespace tabra::test
