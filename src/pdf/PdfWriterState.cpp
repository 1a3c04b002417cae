/*
 * Hands out object numbers and font subset tags, each call moving the shared state on.
 */
#include "pdf/PdfWriterState.h"

#include <limits>

#include "core/Exception.h"

namespace tabra::pdf {

uint32_t PDFWriterState::takeObjectNumber()
{
    // The largest value is also kNewObject, so it must never become a real number.
    if (nextObjectNumber == std::numeric_limits<uint32_t>::max())
        throw core::IllegalArgumentException(u"nextObjectNumber", u"tabra", u"PdfWriterState.cpp", u"the PDF file has too many objects");
    return nextObjectNumber++;
}

std::u16string PDFWriterState::nextSubsetTag()
{
    if (subsetTag.empty()) {
        subsetTag = u"HPDFAA";
        return subsetTag;
    }
    // HPDFAZ is followed by HPDFBA; ZZZZZZ wraps round to AAAAAA.
    for (size_t i = subsetTag.size(); i-- > 0;) {
        if (subsetTag[i] != u'Z') {
            ++subsetTag[i];
            break;
        }
        subsetTag[i] = u'A';  // carry to the left
    }
    return subsetTag;
}

}  // namespace tabra::pdf
