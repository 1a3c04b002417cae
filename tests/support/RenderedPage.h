#pragma once
// The first page of a PDF file as pdftoppm renders it.
#include <cstdint>
#include <fstream>
#include <string>

#include "support/CommandOutput.h"

namespace tabra::test {

// A page rendered by pdftoppm: its size and RGB bytes, row by row from the top.
struct RenderedPage {
    int width = 0;
    int height = 0;
    std::string rgb;
    // The colour at x, y as 0xRRGGBB.
    uint32_t at(int x, int y) const
    {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return static_cast<uint32_t>(static_cast<unsigned char>(rgb[i])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(rgb[i + 1])) << 8 | static_cast<unsigned char>(rgb[i + 2]);
    }
};

// The first page of the file rendered at the resolution, as binary PPM read back.
inline RenderedPage renderFirstPage(const std::string& pdfPath, int dpi)
{
    const std::string base = pdfPath + ".render";
    runCommand("pdftoppm -r " + std::to_string(dpi) + " -singlefile '" + pdfPath + "' '" + base + "'");
    std::ifstream in(base + ".ppm", std::ios::binary);
    RenderedPage page;
    std::string magic;
    int maximum = 0;
    in >> magic >> page.width >> page.height >> maximum;
    in.get();
    if (magic != "P6" || maximum != 255 || page.width <= 0 || page.height <= 0)
        return {};
    page.rgb.resize(static_cast<size_t>(page.width) * page.height * 3);
    in.read(page.rgb.data(), static_cast<std::streamsize>(page.rgb.size()));
    return page;
}

}  // namespace tabra::test
