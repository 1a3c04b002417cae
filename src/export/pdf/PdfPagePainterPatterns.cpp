#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "core/String.h"
#include "export/pdf/PdfPagePainter.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

// Below this a gradient's transparency is not visible.
constexpr float kOpaqueTolerance = std::numeric_limits<float>::epsilon();

bool needsSoftMask(const GradientDesc& gradient) noexcept
{
    if (1 - gradient.opacity > kOpaqueTolerance) return true;
    for (uint32_t color : gradient.stopColors)
        if ((color >> 24) < 0xFF) return true;
    return false;
}

}  // namespace

uint32_t PDFPagePainter::registerCustomPattern(const CustomPatternDesc& pattern, bool addToCurrent)
{
    const uint64_t number = nextCustomPattern_ + 1;
    CustomPatternDesc stored = pattern;
    stored.name = core::string_printf("%s%s%d", resourceNamePrefix_, std::u16string(u"CustomPat"), number);
    patterns_[number] = std::move(stored);
    nextCustomPattern_ = number;
    if (addToCurrent) currentPage().patternsUsed.insert(number);
    return static_cast<uint32_t>(number);
}

void PDFPagePainter::registerGradient(const GradientDesc& gradient, const PageBox& box, std::string& patternName,
                                      std::string& maskName)
{
    const std::string number = std::to_string(gradients_.size());
    patternName = "grad" + number;
    maskName.clear();
    if (needsSoftMask(gradient)) maskName = "mask" + number;
    gradients_[patternName] = GradientEntry{patternName, gradient, box, maskName};
}

void PDFPagePainter::registerGradientForPage(const GradientDesc& gradient, std::string& patternName,
                                             std::string& maskName)
{
    registerGradient(gradient, getPageBox(), patternName, maskName);
}

bool PDFPagePainter::makeHatchPattern(uint32_t)
{
    throw TabraException(TabraException::kFailure, u"not implemented: PDF hatch patterns");
}

const PDFPagePainter::ColorSpaceEntry& PDFPagePainter::patternColorSpace()
{
    throw TabraException(TabraException::kFailure, u"not implemented: PDF pattern colour space");
}

}  // namespace tabra
