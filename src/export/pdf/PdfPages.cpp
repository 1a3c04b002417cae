/*
 * Writes the page structure of the file and the resource dictionaries that tie names in content
 * streams to object numbers. writePagesTree reserves the numbers that writePage later fills; pages
 * and group forms share writeResources, which looks names up in PageResourceObjects. That table
 * therefore has to be filled before a dictionary is written, and writeGroupsAndPatterns fills its
 * last two kinds while ordering groups and patterns by what they refer to.
 */
#include "export/pdf/PdfPages.h"

#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

namespace {

// The numbers reserved a page: the page object, its content stream and the stream's length.
constexpr uint32_t kNumbersPerPage = 3;

// Walks the used keys rather than the objects, so the entries come out in key order and hold only
// what this record names.
template <class Key>
void writeNamedEntries(core::IByteStream* stream, const std::set<Key>& used, const std::map<Key, NamedObject>& objects)
{
    for (const Key& key : used)
        if (auto found = objects.find(key); found != objects.end())
            writeFormatted(stream, "/%s %u 0 R\n", found->second.name, found->second.number);
}

void writeNumberedEntries(core::IByteStream* stream, const std::set<std::string>& used,
                          const std::map<std::string, uint32_t>& objects)
{
    for (const std::string& name : used)
        if (auto found = objects.find(name); found != objects.end())
            writeFormatted(stream, "/%s %u 0 R\n", name, found->second);
}

// Only groups and patterns are checked, as they can refer to one another; the other kinds must be
// in objects already, or writeResources leaves them out without notice.
bool groupReady(const PDFPageResources& group, const PageResourceObjects& objects)
{
    for (const std::string& name : group.groupsUsed)
        if (!objects.groups.contains(name)) return false;
    for (uint64_t pattern : group.patternsUsed)
        if (!objects.patterns.contains(pattern)) return false;
    return true;
}

// A pattern depends on at most one group, the one it names; with no group name it is ready at
// once.
bool patternReady(const CustomPatternDesc& pattern, const PageResourceObjects& objects)
{
    return pattern.groupName.empty() || objects.groups.contains(pattern.groupName);
}

}  // namespace

uint32_t writePagesTree(PDFWriterState& state, core::IByteStream* stream, size_t pageCount,
                        std::vector<PageObjectNumbers>& numbers)
{
    // The tree takes its number before the pages take theirs. If the counter stands at 10 and
    // counts up by one, the tree is 10, the first page 11 with content 12 and length 13, the
    // second page 14, and /Kids reads "11 0 R 14 0 R".
    const uint32_t tree = beginNewObject(state, stream, "Pages");
    std::string kids;
    for (size_t i = 0; i < pageCount; ++i) {
        PageObjectNumbers page;
        page.page = state.takeObjectNumber();
        page.content = state.takeObjectNumber();
        page.length = state.takeObjectNumber();
        if (!kids.empty()) kids += ' ';
        kids += formatBytes("%u 0 R", page.page);
        // Appended without clearing, so numbers must come in empty for its index to be the page
        // index.
        numbers.push_back(page);
    }
    static_assert(kNumbersPerPage == 3, "a page reserves its object, its content and the content's length");
    writeFormatted(stream, "/Kids [ %s ]\n/Count %llu\n", kids, static_cast<uint64_t>(pageCount));
    endObject(stream);
    return tree;
}

void writeResources(core::IByteStream* stream, const PDFPageResources& record, const PageResourceObjects& objects)
{
    pdf_write_bytes(stream, "/Resources\n<<\n/ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ]\n");
    if (!record.fontsUsed.empty()) {
        pdf_write_bytes(stream, "/Font <<\n");
        writeNamedEntries(stream, record.fontsUsed, objects.fonts);
        pdf_write_bytes(stream, ">>\n");
    }
    // Images and group forms are both XObjects and a dictionary may hold a key only once, so one
    // /XObject entry covers the two kinds. /Pattern and /ExtGState below are shared in the same
    // way.
    if (!record.imagesUsed.empty() || !record.groupsUsed.empty()) {
        pdf_write_bytes(stream, "/XObject <<\n");
        writeNamedEntries(stream, record.imagesUsed, objects.images);
        writeNumberedEntries(stream, record.groupsUsed, objects.groups);
        pdf_write_bytes(stream, ">>\n");
    }
    if (!record.patternsUsed.empty() || !record.shadingPatternsUsed.empty()) {
        pdf_write_bytes(stream, "/Pattern\n<<\n");
        writeNamedEntries(stream, record.patternsUsed, objects.patterns);
        writeNumberedEntries(stream, record.shadingPatternsUsed, objects.shadings);
        pdf_write_bytes(stream, ">>\n");
    }
    if (!record.colorSpacesUsed.empty()) {
        pdf_write_bytes(stream, "/ColorSpace<<\n");
        writeNamedEntries(stream, record.colorSpacesUsed, objects.colorSpaces);
        pdf_write_bytes(stream, ">>\n");
    }
    if (!record.alphaStates.empty() || !record.softMasksUsed.empty()) {
        pdf_write_bytes(stream, "/ExtGState <<\n");
        // These states are written in place and need no object. An alpha of 0.5 gives "/ca 0.50
        // /CA 0.50"; alphas that round to the same two decimals still keep their separate names.
        for (const auto& [alpha, name] : record.alphaStates)
            writeFormatted(stream, "/%s << /ca %.2f /CA %.2f>> ", name, alpha, alpha);
        writeNumberedEntries(stream, record.softMasksUsed, objects.softMasks);
        pdf_write_bytes(stream, ">>\n");
    }
    pdf_write_bytes(stream, ">>\n");
}

void writePage(PDFWriterState& state, core::IByteStream* stream, const PageObjectNumbers& numbers,
               uint32_t pagesTreeNumber, const PDFPageResources& page, const PageResourceObjects& objects,
               std::string_view annots)
{
    // The number was reserved by the pages tree, so the page is entered in the xref table by hand
    // instead of through beginNewObject, and before its first byte, since an xref entry gives the
    // offset where an object starts.
    addXrefEntry(state, stream, numbers.page, 0);
    beginObject(stream, numbers.page, 0, "Page");
    writeFormatted(stream, "/Parent %u 0 R\n/MediaBox [%.2f %.2f %.2f %.2f]\n", pagesTreeNumber, page.originX,
                   page.originY, page.width, page.height);
    for (const char* box : {"BleedBox", "TrimBox"})
        writeFormatted(stream, "/%s [%.2f %.2f %.2f %.2f]\n", box, page.printLeft, page.printTop, page.printRight,
                       page.printBottom);
    writeFormatted(stream, "/Contents %u 0 R\n", numbers.content);
    writeResources(stream, page, objects);
    pdf_write_bytes(stream, annots);
    endObject(stream);
    // Must use the two numbers reserved with the page, because /Contents above already refers to
    // the content.
    writeContentStream(state, stream, numbers.content, numbers.length, page.content);
}

// A form is a stream object of its own, so that what it holds is drawn: its dictionary carries
// the box, the transparency group and the resources.
uint32_t writeGroupForm(PDFWriterState& state, core::IByteStream* stream, const PDFPageResources& group,
                        const PageResourceObjects& objects, int32_t pdfaLevel)
{
    const uint32_t form = beginNewObject(state, stream, "XObject");
    // Taken while the dictionary is still open; writeStreamRest gets the number together with the
    // content.
    const uint32_t length = state.takeObjectNumber();
    writeFormatted(stream, "/Subtype /Form\n/BBox [%.2f %.2f %.2f %.2f]\n", group.originX, group.originY,
                   group.width, group.height);
    if (pdfaLevel != 1) pdf_write_bytes(stream, "/Group << /CS /DeviceRGB /I true /S /Transparency  /Type /Group >>");
    writeResources(stream, group, objects);
    writeStreamRest(state, stream, length, group.content);
    return form;
}

void writeGroupsAndPatterns(PDFWriterState& state, core::IByteStream* stream,
                            const std::map<std::string, PDFPageResources>& groups,
                            const std::map<uint64_t, CustomPatternDesc>& patterns,
                            const TilingPatternWriter& writePattern, PageResourceObjects& objects,
                            int32_t pdfaLevel)
{
    const size_t items = groups.size() + patterns.size();
    // A pass that writes nothing changes nothing for the next one, so as many passes as items are
    // enough for any chain, and two groups that name each other cannot loop forever. Say group1
    // uses pattern 7 and pattern 7 uses group2: the first pass skips group1, writes group2 and
    // then pattern 7, and the second writes group1.
    for (size_t pass = 0; pass < items; ++pass) {
        bool unwritten = false;
        for (const auto& [name, group] : groups) {
            // Being in objects marks an item as written, so later passes do not write it twice.
            if (objects.groups.contains(name)) continue;
            if (groupReady(group, objects))
                objects.groups[name] = writeGroupForm(state, stream, group, objects, pdfaLevel);
            else
                unwritten = true;
        }
        // Patterns follow the groups within a pass, so a pattern can use a group written a moment
        // earlier.
        for (const auto& [number, pattern] : patterns) {
            if (objects.patterns.contains(number)) continue;
            if (patternReady(pattern, objects))
                objects.patterns[number] = {escapeNameW(pattern.name), writePattern(number, pattern)};
            else
                unwritten = true;
        }
        if (!unwritten) return;
    }
}

}  // namespace tabra::pdf
