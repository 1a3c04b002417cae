#pragma once
// The hatch, gradient and stroke-dash definitions that stand beside the styles and that graphic
// styles name for their fills and outlines.
#include <string>

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

struct OdsHatchRecord {
    std::u16string color;     // draw:color
    std::u16string name;      // draw:name
    std::u16string rotation;  // draw:rotation, tenths of a degree
    std::u16string style;     // draw:style
};

struct OdsStrokeDashRecord {
    std::u16string dots1;        // draw:dots1
    std::u16string dots1Length;  // draw:dots1-length
    std::u16string dots2;        // draw:dots2
    std::u16string dots2Length;  // draw:dots2-length
    std::u16string name;         // draw:name
};

struct OdsGradientRecord {
    std::u16string endColor;    // draw:end-color
    std::u16string name;        // draw:name
    std::u16string startColor;  // draw:start-color
};

// Each reader stands on its element's start and returns on its end.
OdsHatchRecord readHatch(excel::XmlPartReader& part);
OdsStrokeDashRecord readStrokeDash(excel::XmlPartReader& part);
OdsGradientRecord readGradient(excel::XmlPartReader& part);

}  // namespace tabra::ods
