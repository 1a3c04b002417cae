#pragma once
// The pages of a file: the one pages tree, which reserves the numbers of every page, its content
// stream and that stream's length; each page with its boxes, resources dictionary and content;
// and the transparency groups (form objects) and tiling patterns the contents name, each written
// after everything it refers to.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "export/pdf/PdfPageRecord.h"
#include "export/pdf/PdfTilingPattern.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

struct PageObjectNumbers {
    uint32_t page = 0;
    uint32_t content = 0;
    uint32_t length = 0;
};

// A resource as the content streams name it (the PDF name, without "/") and its object.
struct NamedObject {
    std::string name;
    uint32_t number = 0;
};

// The objects of the resources the records use, by kind, filled as each kind is written. A
// resource a record uses that is missing here is left out of its resources dictionary.
struct PageResourceObjects {
    std::map<int32_t, NamedObject> fonts;
    std::map<uint32_t, NamedObject> images;
    std::map<uint64_t, NamedObject> patterns;
    std::map<uint32_t, NamedObject> colorSpaces;
    std::map<std::string, uint32_t> shadings;   // by gradient pattern name
    std::map<std::string, uint32_t> softMasks;  // by mask name
    std::map<std::string, uint32_t> groups;     // by group name
};

// The pages tree of pageCount pages, reserving three numbers a page after the tree's own. Answers
// the tree's number; numbers receives the page's numbers, in page order.
uint32_t writePagesTree(PDFWriterState& state, core::IByteStream* stream, size_t pageCount,
                        std::vector<PageObjectNumbers>& numbers);
// The page under its reserved numbers, then its content stream and the stream's length. annots:
// the page's "/Annots" entry, empty for a page without widgets.
void writePage(PDFWriterState& state, core::IByteStream* stream, const PageObjectNumbers& numbers,
               uint32_t pagesTreeNumber, const PDFPageResources& page, const PageResourceObjects& objects,
               std::string_view annots = {});
// The record as a transparency-group form: one stream object with its box, group and resources;
// at PDF/A-1, which admits no transparency, a plain form without the group. Answers its number.
uint32_t writeGroupForm(PDFWriterState& state, core::IByteStream* stream, const PDFPageResources& group,
                        const PageResourceObjects& objects, int32_t pdfaLevel);
// The "/Resources" dictionary of the record.
void writeResources(core::IByteStream* stream, const PDFPageResources& record, const PageResourceObjects& objects);

// Writes one tiling pattern; answers its object number.
using TilingPatternWriter = std::function<uint32_t(uint64_t number, const CustomPatternDesc& pattern)>;

// The groups and patterns in passes: each pass writes every item whose groups and patterns are
// already written, recording its number in objects; at most as many passes as there are items,
// so an item that waits for one never written is left out.
void writeGroupsAndPatterns(PDFWriterState& state, core::IByteStream* stream,
                            const std::map<std::string, PDFPageResources>& groups,
                            const std::map<uint64_t, CustomPatternDesc>& patterns,
                            const TilingPatternWriter& writePattern, PageResourceObjects& objects,
                            int32_t pdfaLevel);

}  // namespace tabra::pdf
