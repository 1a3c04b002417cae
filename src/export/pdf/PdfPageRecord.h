#pragma once
// One content stream the PDF page painter fills: a printed page, or a finished content kept as a
// transparency group and written as a form object. The record holds the box in points, the
// content text and, kind by kind, the resources the content names, so that the page writer lists
// each of them once and in order in the stream's resource dictionary.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "layout/painter/IPaintTarget.h"

namespace tabra {

struct PDFPageResources {
    // The content's offset and size in points; the offset is 0, 0 for a page.
    double originX = 0;
    double originY = 0;
    double width = 0;
    double height = 0;
    // The margin box in points: the left and top margins, the width less the right margin and the
    // height less the bottom margin.
    double printLeft = 0;
    double printTop = 0;
    double printRight = 0;
    double printBottom = 0;
    // The device y that maps to the top edge; 0 for a page.
    int32_t baseY = 0;

    std::set<int32_t> fontsUsed;         // numbers of the painter's font cache
    std::set<uint32_t> imagesUsed;       // numbers of the painter's images
    std::set<uint64_t> patternsUsed;     // numbers of the painter's patterns
    std::set<uint32_t> colorSpacesUsed;  // ids of the painter's colour spaces
    std::string content;                 // the content-stream operators
    // Inline graphics states: an alpha from 0 to 1 and the name of the state that sets it as the
    // fill and the stroke alpha.
    std::map<double, std::string> alphaStates;
    std::set<std::string> shadingPatternsUsed;  // gradient pattern names ("grad" and a number)
    std::set<std::string> softMasksUsed;        // gradient mask names ("mask" and a number)
    std::set<std::string> groupsUsed;           // transparency group names ("group" and a number)
    std::set<std::u16string> formFieldNames;    // form fields placed on the page: its widgets
    // Written as a transparency-group form rather than as a page.
    bool isGroup = false;

    PageBox box() const noexcept { return {originX, originY, width, height}; }
};

}  // namespace tabra
