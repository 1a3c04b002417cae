#pragma once
// HarfBuzz's own shaping command, hb-shape, run on a font file: the independent widths and glyphs
// the measuring and shaping code is checked against.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

struct HbGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;
    int32_t dx = 0, dy = 0, ax = 0, ay = 0;  // font units
    friend bool operator==(const HbGlyph&, const HbGlyph&) = default;
};

// hb-shape's glyphs of each text (one line each, without line feeds) at the size ("upem": in the
// face's own units; else pixels, also as pixels per em), with the language of a process that never
// set its locale ("c"); none when hb-shape cannot run. Without kerning the kern feature is off.
inline std::optional<std::vector<std::vector<HbGlyph>>> hbShapeGlyphs(const std::string& fontFile,
                                                                      const std::vector<std::u16string>& texts,
                                                                      const std::string& size = "upem",
                                                                      bool kerning = true)
{
    const auto textFile =
        std::filesystem::temp_directory_path() / ("tabra-hb-glyphs-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream lines(textFile);
        for (const std::u16string& text : texts) lines << core::utf16_to_utf8(text) << "\n";
    }
    const std::string command = "hb-shape --font-funcs=ot --font-size=" + size +
                                (size == "upem" ? "" : " --font-ppem=" + size) + (kerning ? "" : " --features=-kern") +
                                " --language=c --no-glyph-names --output-format=json --text-file='" +
                                textFile.string() + "' '" + fontFile + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    std::filesystem::remove(textFile);
    static const std::regex glyph(
        "\\{\"g\":([0-9]+),\"cl\":([0-9]+),\"dx\":(-?[0-9]+),\"dy\":(-?[0-9]+),\"ax\":(-?[0-9]+),\"ay\":(-?[0-9]+)\\}");
    std::vector<std::vector<HbGlyph>> shaped;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<HbGlyph>& glyphs = shaped.emplace_back();
        for (std::sregex_iterator it(line.begin(), line.end(), glyph), end; it != end; ++it) {
            const std::smatch& m = *it;
            glyphs.push_back({uint32_t(std::stoul(m[1].str())), uint32_t(std::stoul(m[2].str())), std::stoi(m[3].str()),
                              std::stoi(m[4].str()), std::stoi(m[5].str()), std::stoi(m[6].str())});
        }
    }
    if (shaped.size() != texts.size()) return std::nullopt;
    return shaped;
}

}  // namespace tabra::test
