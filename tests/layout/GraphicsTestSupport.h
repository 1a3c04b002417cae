#pragma once
// For the tests of graphics contexts and the renderer: a process with the platform's graphics,
// picture and environment services, and what Pillow (an independent reader) sees of our PNG
// pictures and of the widths of texts in the face fc-match picks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/Picture.h"
#include "core/Process.h"
#include "image/ImageServices.h"
#include "support/CommandOutput.h"

namespace tabra::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// The pixels of a PNG picture as Pillow decodes them.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Rgba at(int x, int y) const { return pixels.at(size_t(y) * size_t(width) + size_t(x)); }
};

inline std::string probeScript() { return std::string(TABRA_SOURCE_DIR) + "/tests/layout/png_probe.py"; }

// A file of the test's own in the temporary folder, removed at the end of the scope.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& suffix)
        : path_(std::filesystem::temp_directory_path() /
                ("tabra-layout-" + std::to_string(getpid()) + "-" + std::to_string(++counter_) + suffix))
    {
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline PngPixels pixelsOf(const core::Y4Picture& picture)
{
    ScratchFile file(".png");
    {
        std::ofstream out(file.path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(picture.bytes().data()), std::streamsize(picture.bytes().size()));
    }
    const CommandResult result = runCommand("/usr/bin/python3 " + probeScript() + " pixels " + file.path().string());
    PngPixels decoded;
    EXPECT_EQ(result.status, 0) << "Pillow could not read the picture";
    std::istringstream in(result.out);
    in >> decoded.width >> decoded.height;
    Rgba p;
    while (in >> p.r >> p.g >> p.b >> p.a) decoded.pixels.push_back(p);
    EXPECT_EQ(decoded.pixels.size(), size_t(decoded.width) * size_t(decoded.height));
    return decoded;
}

// The font file fc-match picks for the family.
inline std::string fontFileOf(const std::string& family)
{
    return commandOutput("fc-match -f '%{file}' '" + family + "'");
}

// The advance widths of the texts in the font file at an em size of pixels, as Pillow's FreeType
// layout measures them.
inline std::vector<double> independentWidths(const std::string& fontFile, int pixels, const std::vector<std::string>& texts)
{
    ScratchFile input(".txt");
    {
        std::ofstream out(input.path());
        for (const std::string& text : texts) out << text << "\n";
    }
    const CommandResult result = runCommand("/usr/bin/python3 " + probeScript() + " widths '" + fontFile + "' " +
                                            std::to_string(pixels) + " < " + input.path().string());
    EXPECT_EQ(result.status, 0) << "Pillow could not measure in " << fontFile;
    std::vector<double> widths;
    std::istringstream in(result.out);
    double w;
    while (in >> w) widths.push_back(w);
    EXPECT_EQ(widths.size(), texts.size());
    return widths;
}

// The platform services graphics need, in a process current for the test.
class GraphicsProcess : public testing::Test {
protected:
    GraphicsProcess() : previous_(core::current_process())
    {
        core::register_core_services(process_);
        core::register_graphics_services(process_);
        image::register_image_services(process_);
        core::set_current_process(&process_);
    }
    ~GraphicsProcess() override
    {
        core::set_current_process(previous_);
        process_.shutdown();
    }
    core::ZOKA_Process& process() noexcept { return process_; }

private:
    core::ZOKA_Process process_;
    core::ZOKA_Process* previous_;
};

}  // namespace tabra::test
