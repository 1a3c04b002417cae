#pragma once
// One run of formatted text as the exporters take a formatted string apart: its font and
// colours, a flag, the text, an inline picture, and two counted references of the writers (an
// image and a picture source), each with a companion value. A new run has the platform's default
// font, no text, no picture, no references and the colours, flag and values zero.
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/Picture.h"

namespace tabra {

struct FormattedTextRun {
    core::Font font;
    core::Color textColor;
    core::Color backColor;
    bool flag = false;
    std::u16string text;
    core::Y4Picture picture;
    core::ComPtr<IUnknown> image;
    int32_t imageValue = 0;
    core::ComPtr<IUnknown> pictureSource;
    int32_t pictureSourceValue = 0;
};

}  // namespace tabra
