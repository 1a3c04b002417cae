/*
 * Locates objects in a PDF file through its cross-reference sections. checkHeader has to come
 * first because it sets stream_, and readTrailer next, because lookups find nothing until it has
 * set startxref_. From there getObject asks findEntry, which walks from the newest section to
 * older ones, and getXrefSection loads each section on first need into sections_. The methods
 * share the one position of stream_, so each seeks before it reads. The low-level readers report
 * bad data by returning false, and the methods that own the chain of sections turn that into an
 * exception.
 */
#include "pdfread/PDFParser.h"

#include <algorithm>
#include <cstring>

#include "core/String.h"
#include "pdfread/PDFInProgress.h"
#include "pdfread/PDFLexer.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

namespace {

// Being noreturn lets getXrefSection end in this call without returning a reference.
[[noreturn]] void raiseStructure(const char* textId, const std::string& detail)
{
    throw PDFParserException(PDFParserException::kStructureError, textId, core::widen(detail));
}

std::string atOffset(uint64_t offset)
{
    return " at offset " + std::to_string(offset);
}

}  // namespace

core::ComPtr<PDFParser> PDFParser::create()
{
    return core::ComPtr<PDFParser>(new core::Object<PDFParser>());
}

bool PDFParser::checkHeader(core::IByteStream* stream)
{
    stream_ = stream;
    version_ = 0;
    std::string header;
    pdf::readAt(*stream_, 0, header, 8);
    static constexpr const char* versions[] = {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7"};
    // A file shorter than 8 bytes gives a shorter header and is refused here along with a wrong
    // signature.
    if (header.size() == 8 && header.compare(0, 5, "%PDF-") == 0) {
        for (uint32_t i = 0; i < 8; ++i) {
            // version_ is the table position plus one, so "1.4" gives 5, and 0 is left to mean
            // that no version matched.
            if (header.compare(5, 3, versions[i]) == 0)
                version_ = i + 1;
        }
    }
    if (version_ == 0)
        throw PDFParserException(PDFParserException::kStructureError, "IDS_PDFPARSEREXCEPTION_INVALID_HEADER");
    return true;
}

// Both caches are emptied first, since their offsets and stream numbers hold only for the file as
// it was when they were filled. startxref_ is set again only after the section has been read, so a
// failure leaves the parser without a trailer.
void PDFParser::readTrailer()
{
    sections_.clear();
    objectStreams_.clear();
    startxref_ = kNoStartxref;
    const uint64_t size = stream_->seek(0, core::SeekOrigin::End);
    // The window from the end doubles until it holds "startxref", so a long tail costs linear time,
    // up to kMaxStartxrefSearch bytes.
    std::string window;
    uint64_t found = 0;
    for (uint64_t length = 32;; length = std::min(length * 2, kMaxStartxrefSearch)) {
        const uint64_t start = length < size ? size - length : 0;
        // The whole window is read again at each size, so a keyword cut by the start of the
        // previous window is found. For a file of 100 bytes the lengths are 32, 64 and 128, the
        // last of which starts at 0 and ends the search.
        pdf::readAt(*stream_, start, window, static_cast<size_t>(size - start));
        std::replace(window.begin(), window.end(), '\0', '\1');
        // The last occurrence is wanted, because every update appended to a file ends with a
        // "startxref" of its own.
        const size_t at = window.rfind("startxref");
        if (at != std::string::npos && start + at != 0) {
            found = start + at;
            break;
        }
        if (start == 0 || length == kMaxStartxrefSearch)
            throw PDFParserException(PDFParserException::kStructureError,
                                     "IDS_PDFPARSEREXCEPTION_TRAILER_NOT_FOUND");
    }
    PDFXrefSection section;
    if (!readStartXref(found, section))
        raiseStructure("IDS_PDFPARSEREXCEPTION_INVALID_TRAILER", "startxref" + atOffset(found));
    startxref_ = section.startxref;
    sections_.emplace(startxref_, std::move(section));
}

bool PDFParser::readStartXref(uint64_t position, PDFXrefSection& out)
{
    stream_->seek(static_cast<int64_t>(position), core::SeekOrigin::Begin);
    PDFByteReader reader(stream_.get());
    std::string line;
    pdf::readLine(reader, line);
    if (line.compare(0, 9, "startxref") != 0)
        return false;
    pdf::skipWhitespace(reader);
    std::string number;
    pdf::readLine(reader, number);
    if (!pdf::beginsWithDigit(number))
        return false;
    out.startxref = pdf::parseUnsigned(number);
    const PDFInProgress<uint64_t> guard(sectionsInProgress_, out.startxref);
    return readXrefAt(out.startxref, out);
}

bool PDFParser::readXrefAt(uint64_t offset, PDFXrefSection& out)
{
    stream_->seek(static_cast<int64_t>(offset), core::SeekOrigin::Begin);
    PDFByteReader reader(stream_.get());
    pdf::skipWhitespace(reader);
    // Taken after the white space, since readXrefStreamAt adds the end of the header within the
    // line to this position.
    const uint64_t lineStart = reader.tell();
    std::string line;
    pdf::readLine(reader, line);
    if (line.compare(0, 4, "xref") == 0) {
        if (!pdf::parseXrefTable(reader, out.subsections))
            return false;
        // The table parser must leave the reader just before the trailer's "<<", with no more than
        // white space between.
        uint32_t consumed = 0;
        if (!pdf::parseDictionary(reader, out.trailer, consumed))
            return false;
        out.form = PDFXrefSection::kTable;
        return true;
    }
    if (line.find("obj") != std::string::npos)
        return readXrefStreamAt(line, lineStart, out);
    return false;
}

// The line must contain "obj", which readXrefAt checks before calling: otherwise end is npos and
// the seek below has no meaning.
bool PDFParser::readXrefStreamAt(const std::string& line, uint64_t lineStart, PDFXrefSection& out)
{
    PDFStreamObject object;
    size_t end = 0;
    // A header of other than three parts leaves number and generation 0.
    if (!pdf::parseObjectHeader(line, object.number, object.generation, end)) {
        object.number = 0;
        object.generation = 0;
    }
    stream_->seek(static_cast<int64_t>(lineStart + end), core::SeekOrigin::Begin);
    {
        PDFByteReader reader(stream_.get());
        if (!pdf::parseObjectBody(reader, object) || object.streamOffset == 0)
            return false;
    }
    const std::optional<PDFStreamData> data = readStreamData(object);
    if (!data || !readXrefStream(object.dictionary, *data, out.subsections))
        return false;
    // The dictionary of a cross-reference stream doubles as its trailer, so /Prev and /Root are
    // looked up the same way for both forms.
    out.trailer = object.dictionary;
    out.form = PDFXrefSection::kStream;
    return true;
}

// The returned reference stays valid while further sections are loaded, because an unordered_map
// does not move its elements when it grows. It ends when readTrailer clears the map.
const PDFXrefSection& PDFParser::getXrefSection(uint64_t offset)
{
    if (const auto it = sections_.find(offset); it != sections_.end())
        return it->second;
    PDFXrefSection section;
    {
        const PDFInProgress<uint64_t> guard(sectionsInProgress_, offset);
        // Reading a cross-reference stream may require looking up an object, which can ask for
        // this very section before it is cached. Without the guard that would recurse without end.
        if (!guard.entered())
            raiseStructure("IDS_PDFPARSEREXCEPTION_INVALID_TRAILER",
                           "the cross-reference section" + atOffset(offset) + " is needed to read itself");
        if (readXrefAt(offset, section))
            return sections_.emplace(offset, std::move(section)).first->second;
    }
    raiseStructure("IDS_PDFPARSEREXCEPTION_INVALID_TRAILER", "cross-reference section" + atOffset(offset));
}

bool PDFParser::hasXrefStream() const
{
    for (const auto& [offset, section] : sections_) {
        if (section.form == PDFXrefSection::kStream) return true;
    }
    return false;
}

const PDFDictionary& PDFParser::trailer()
{
    static const PDFDictionary none;
    if (startxref_ == kNoStartxref)
        return none;
    return getXrefSection(startxref_).trailer;
}

// The first section that lists the number decides, even when it lists it as free, so an object
// deleted by an update does not reappear from an older section.
std::optional<PDFXrefEntry> PDFParser::findEntry(uint32_t number)
{
    if (startxref_ == kNoStartxref)
        return std::nullopt;
    std::set<uint64_t> visited;
    for (uint64_t offset = startxref_;;) {
        // Each offset may be visited once: a chain 900, 400, 900 raises here instead of looping
        // for ever.
        if (!visited.insert(offset).second)
            raiseStructure("IDS_PDFPARSEREXCEPTION_INVALID_TRAILER",
                           "the /Prev chain returns to the section" + atOffset(offset));
        const PDFXrefSection& section = getXrefSection(offset);
        if (const PDFXrefEntry* entry = section.find(number))
            return *entry;
        const PDFObject* prev = section.trailer.find("/Prev");
        if (!prev)
            return std::nullopt;
        const int32_t next = prev->integer();
        // Refused before the cast, which would turn a negative number into a huge offset.
        if (next < 0)
            raiseStructure("IDS_PDFPARSEREXCEPTION_INVALID_TRAILER", "/Prev " + std::to_string(next));
        offset = static_cast<uint64_t>(next);
    }
}

bool PDFParser::getObject(uint32_t number, uint32_t generation, PDFStreamObject& out)
{
    const std::optional<PDFXrefEntry> entry = findEntry(number);
    if (!entry)
        return false;
    // The meaning of first and second depends on the kind: file offset and generation for an
    // object in use, object stream number and position in that stream for a compressed one.
    switch (entry->kind) {
    case PDFXrefEntry::InUse:
        return entry->second == generation && readInUseObject(entry->first, out);
    case PDFXrefEntry::Compressed:
        return readCompressedObject(entry->first, entry->second, out);
    default:
        return false;
    }
}

bool PDFParser::readInUseObject(uint64_t offset, PDFStreamObject& out)
{
    stream_->seek(static_cast<int64_t>(offset), core::SeekOrigin::Begin);
    PDFByteReader reader(stream_.get());
    const std::string number = pdf::readToken(reader);
    if (!pdf::beginsWithDigit(number))
        return false;
    pdf::skipWhitespace(reader);
    const std::string generation = pdf::readToken(reader);
    if (!pdf::beginsWithDigit(generation))
        return false;
    if (pdf::readToken(reader).find("obj") == std::string::npos)
        return false;
    // Filled apart from out, so the caller's object is unchanged when the body cannot be read.
    PDFStreamObject object;
    object.number = pdf::parseUnsigned(number);
    object.generation = pdf::parseUnsigned(generation);
    if (!pdf::parseObjectBody(reader, object))
        return false;
    out = std::move(object);
    return true;
}

}  // namespace tabra
