#include "layout/graphics/GraphicsBrush.h"

#include "core/Exception.h"
#include "core/String.h"

namespace tabra {

namespace {

using Rows = std::array<uint8_t, kHatchCellSize>;

// The cells of the hatch codes: lines (0 to 5), densities from 5 to 90 percent (6 to 17), then
// light, dark, wide and dashed diagonals and light, narrow and dark verticals and horizontals.
constexpr Rows kHatches[kLastHatchCode + 1] = {
    {0xFF, 0, 0, 0, 0, 0, 0, 0},                            // 0 horizontal
    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},       // 1 vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},       // 2 forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},       // 3 backward diagonal
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},       // 4 cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},       // 5 diagonal cross
    {0x80, 0, 0, 0, 0x08, 0, 0, 0},                         // 6 5 percent
    {0x80, 0, 0x08, 0, 0x80, 0, 0x08, 0},                   // 7 10 percent
    {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0},                   // 8 20 percent
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},       // 9 25 percent
    {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11},       // 10 30 percent
    {0xAA, 0x55, 0xAA, 0x51, 0xAA, 0x55, 0xAA, 0x15},       // 11 40 percent
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},       // 12 50 percent
    {0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55},       // 13 60 percent
    {0xEE, 0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD},       // 14 70 percent
    {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB},       // 15 75 percent
    {0xEE, 0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF},       // 16 80 percent
    {0xFE, 0xFF, 0xEF, 0xFF, 0xFE, 0xFF, 0xEF, 0xFF},       // 17 90 percent
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},       // 18 light downward diagonal
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},       // 19 light upward diagonal
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},       // 20 dark downward diagonal
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},       // 21 dark upward diagonal
    {0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83},       // 22 wide downward diagonal
    {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1},       // 23 wide upward diagonal
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},       // 24 light vertical
    {0xFF, 0, 0, 0, 0xFF, 0, 0, 0},                         // 25 light horizontal
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},       // 26 narrow vertical
    {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0},                   // 27 narrow horizontal
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},       // 28 dark vertical
    {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0},                   // 29 dark horizontal
    {0, 0, 0x88, 0x44, 0x22, 0x11, 0, 0},                   // 30 dashed downward diagonal
    {0, 0, 0x11, 0x22, 0x44, 0x88, 0, 0},                   // 31 dashed upward diagonal
};

class GraphicsBrush : public core::ObjectRoot, public IGraphicsBrush {
public:
    GraphicsBrush(int32_t kind, uint32_t color, int32_t hatchCode, uint32_t hatchColor)
        : kind_(kind), color_(color), hatchCode_(hatchCode), hatchColor_(hatchColor)
    {
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IGraphicsBrush>(this, iid); }
    int32_t getKind() override { return kind_; }
    uint32_t getColor() override { return color_; }
    int32_t getHatchCode() override { return hatchCode_; }
    uint32_t getHatchColor() override { return hatchColor_; }

private:
    int32_t kind_;
    uint32_t color_;
    int32_t hatchCode_;
    uint32_t hatchColor_;
};

core::ComPtr<IGraphicsBrush> makeBrush(int32_t kind, uint32_t color, int32_t hatchCode, uint32_t hatchColor)
{
    core::ComPtr<IGraphicsBrush> brush;
    if (failed(core::create_plain<GraphicsBrush>(IGraphicsBrush::iid, brush.putVoid(), kind, color, hatchCode,
                                                       hatchColor)))
        throw core::Exception(u"cannot create a graphics brush");
    return brush;
}

}  // namespace

core::ComPtr<IGraphicsBrush> createSolidBrush(uint32_t color) { return makeBrush(kSolidBrush, color, 0, 0); }

core::ComPtr<IGraphicsBrush> createHatchBrush(int32_t code, uint32_t clearColor, uint32_t hatchColor)
{
    if (code < 0 || code > kLastHatchCode)
        throw core::IllegalArgumentException(u"code", u"graphics", u"createHatchBrush",
                                             u"no hatch has the code " + core::string_ito(code));
    return makeBrush(kHatchBrush, clearColor, code, hatchColor);
}

std::array<uint8_t, kHatchCellSize> hatchRows(int32_t code) noexcept
{
    if (code < 0 || code > kLastHatchCode) return {};
    return kHatches[code];
}

}  // namespace tabra
