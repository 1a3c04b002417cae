#pragma once
// A PNG of a given size drawn by Python's imaging library, independent of the platform's own
// picture code.
#include <cstdint>
#include <string>
#include <vector>

#include "support/CommandOutput.h"

namespace tabra::test {

// The bytes of a red PNG of the size; empty when Python's imaging library cannot run.
inline std::vector<uint8_t> pngOfSize(int32_t width, int32_t height)
{
    const std::string hex = commandOutput(
        "/usr/bin/python3 -c \"import io, sys; from PIL import Image; b = io.BytesIO(); Image.new('RGB', (" +
        std::to_string(width) + ", " + std::to_string(height) + "), (200, 30, 30)).save(b, 'PNG'); sys.stdout.write(b.getvalue().hex())\"");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace tabra::test
