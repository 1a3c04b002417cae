// Where a new widget goes on its page: its rectangle from millimetres or from the natural size of
// what it shows, and the free place after the fields already there.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/PictureValue.h"
#include "image/ImageException.h"
#include "image/PictureService.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/sheet/ColumnSet.h"
#include "model/services/ServiceAccess.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// An inch is 72 points or 25.4 millimetres, so 10 millimetres are about 28.35 points.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr int32_t kDeviceDpi = 600;
// Picture sizes are pixels at screen resolution.
constexpr int32_t kPictureDpi = 96;

// Rounded half away from zero, saturated to 32 bits.
int32_t rounded(double value)
{
    // NaN fails the first comparison and becomes the minimum, so the cast below only sees values
    // that int32_t can hold.
    const double r = std::round(value);
    if (!(r > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(r < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// The factor 72.0 makes the product a double, so large extents do not overflow before the
// division. 600 units give 72 points.
int32_t deviceUnitsToPoints(int32_t units) { return rounded(units * 72.0 / kDeviceDpi); }

// Scales pixels to the 600 units per inch that documents are measured in, so that callers can
// treat both kinds alike: 96 pixels become 600 units, later 72 points. A missing picture service
// or an undecodable picture gives a zero size instead of an exception.
core::Size pictureSize(core::IPictureValue& value)
{
    core::IPictureService* pictures = getPictureService();
    if (!pictures) return {};
    try {
        const core::Size pixels = pictures->getNaturalSize(value.getPicture(), core::kFullPictureScale);
        return {core::MulDiv(pixels.cx, kDeviceDpi, kPictureDpi), core::MulDiv(pixels.cy, kDeviceDpi, kPictureDpi)};
    } catch (const image::ImageException&) {
        return {};
    }
}

// The layouter must already be bound to this document and measure at kDeviceDpi, as
// presentationLayouter sets it up. A document without columns or used rows keeps 0 for that side.
core::Size documentSize(ITabraDocument& document, ITabraLayouter& layouter)
{
    core::Size size;
    if (const core::ComPtr<ColumnSet> set = document.getWidestColumnSet(); set && set->getColumnCount() > 0) {
        int32_t left = 0;
        int32_t right = 0;
        layouter.columnRangeExtentInView(set.get(), 0, set->getColumnCount() - 1, &left, &right);
        size.cx = right - left;
    }
    if (const int32_t rows = document.getUsedRowCount(); rows > 0) {
        int32_t top = 0;
        int32_t bottom = 0;
        layouter.rowRangeExtentInView(0, rows - 1, &top, &bottom);
        size.cy = bottom - top;
    }
    return size;
}

}  // namespace

core::Size PDFParser::getPresentationSize(IUnknown* presentation, ITabraLayouter* layouter)
{
    if (const core::ComPtr<core::IPictureValue> picture = core::query<core::IPictureValue>(presentation))
        return pictureSize(*picture);
    if (const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(presentation); document && layouter)
        return documentSize(*document, *layouter);
    return {};
}

// Looks for a place to the right of the rightmost field, with the top edge at the highest lower
// edge among the fields; PDF's vertical axis points upwards. With fields [10 100 60 120] and [70
// 140 200 160] on a page 595 wide, the answer is x 200 and y 140. A coordinate the caller has
// given stays 0 and is not meant to be used.
core::Point PDFParser::findFreePosition(const std::vector<PDFStreamObject>& fieldsOnPage, const PDFPageBox& box,
                                        int32_t left, int32_t top, int32_t naturalHeight)
{
    bool found = false;
    double maxLow = 0.0;
    double maxRight = box.left;
    for (const PDFStreamObject& field : fieldsOnPage) {
        const PDFObject* rect = field.dictionary.find("/Rect");
        // A /Rect of fewer than four numbers counts as absent, as readRect has it.
        if (!rect || !rect->is(kPDFArray) || rect->array().size() < 4) continue;
        const double low = pdf::toReal(rect->array()[1]);
        const double right = pdf::toReal(rect->array()[2]);
        // The first field replaces the starting value instead of competing with it, so a page
        // whose fields all lie at negative coordinates is still judged by those fields.
        maxLow = found ? std::max(maxLow, low) : low;
        maxRight = found ? std::max(maxRight, right) : right;
        found = true;
    }
    core::Point at;
    // Once a field reaches the right edge of the page box, the new widget starts again at the left
    // edge.
    if (left == -1) at.x = rounded(box.right > maxRight ? maxRight : box.left);
    // y is the widget's top edge, hence the natural height added to the bottom of the box: the
    // widget then stands on the page's lower edge.
    if (top == -1) at.y = maxLow > box.bottom ? rounded(maxLow) : rounded(box.bottom + naturalHeight);
    return at;
}

// The given left and top count from the upper left corner of the page box, while the result is in
// PDF coordinates, so vertical distances are subtracted. With a box top of 842, a top of 10
// millimetres gives 814, and a height of 20 then gives a lower edge of 757.
core::Rect PDFParser::placeWidget(IUnknown* presentation, ITabraLayouter* layouter, int32_t left, int32_t top,
                                  int32_t width, int32_t height, const PDFPageBox& box,
                                  const std::vector<PDFStreamObject>& fieldsOnPage, core::Size& naturalSize)
{
    int32_t naturalWidth = 0;
    int32_t naturalHeight = 0;
    if (width == -1 || height == -1) {
        naturalSize = getPresentationSize(presentation, layouter);
        naturalWidth = deviceUnitsToPoints(naturalSize.cx);
        naturalHeight = deviceUnitsToPoints(naturalSize.cy);
    }
    core::Point automatic;
    // Has to follow the measuring, since a page without usable fields is placed by naturalHeight.
    if (left == -1 || top == -1) automatic = findFreePosition(fieldsOnPage, box, left, top, naturalHeight);
    const double k = kPointsPerMillimetre;
    const int32_t x0 = left == -1 ? automatic.x : rounded(left * k + box.left);
    const int32_t yTop = top == -1 ? automatic.y : rounded(box.top - top * k);
    const int32_t x1 = width == -1 && naturalWidth != 0 ? rounded(double(x0) + naturalWidth) : rounded(width * k + x0);
    const int32_t yBottom =
        height == -1 && naturalHeight != 0 ? rounded(double(yTop) - naturalHeight) : rounded(yTop - height * k);
    return core::normalized(core::Rect{x0, yTop, x1, yBottom});
}

}  // namespace tabra
