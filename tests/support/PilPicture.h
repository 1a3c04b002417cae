#pragma once
// The bytes of a picture that Python's imaging library makes: an expression of Image, saved in
// the format PIL names ("PNG", "BMP", "GIF", ...). Guard callers with
// TABRA_REQUIRE_PYTHON_MODULES("PIL").
#include <cstdint>
#include <string>
#include <vector>

#include "support/CommandOutput.h"

namespace tabra::test {

inline std::vector<uint8_t> pilPictureBytes(const std::string& image, const std::string& format)
{
    const std::string hex = commandOutput("/usr/bin/python3 -c \"import io, sys; from PIL import Image; b = io.BytesIO(); " +
                                          image + ".save(b, '" + format + "'); sys.stdout.write(b.getvalue().hex())\"");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace tabra::test
