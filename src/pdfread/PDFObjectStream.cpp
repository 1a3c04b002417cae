// Objects held in object streams: the stream is found through the cross-reference data, decoded,
// and split at the offsets of its index, counted from /First.
#include <algorithm>

#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFInProgress.h"
#include "pdfread/PDFLexer.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParser.h"

namespace tabra {

namespace {

struct IndexPair {
    uint32_t number;
    uint64_t offset;
};

}  // namespace

// index is a position in the stream's index counted from 0, not an object number: 2 picks the
// third pair kept there. Both branches below leave the wanted stream at the front of
// objectStreams_, which is what the lookup after them relies on.
bool PDFParser::readCompressedObject(uint32_t streamNumber, uint32_t index, PDFStreamObject& out)
{
    auto cached = std::find_if(objectStreams_.begin(), objectStreams_.end(),
                               [&](const PDFObjectStreamContents& c) { return c.number == streamNumber; });
    if (cached == objectStreams_.end()) {
        PDFObjectStreamContents contents;
        // Reading one object stream can load another through an indirect /Length, and that inserts
        // into objectStreams_. So cached must not be used after this call, and the size is tested
        // only afterwards. A failed read adds no entry.
        if (!readObjectFromObjectStream(streamNumber, 0, contents))
            return false;
        // Kept under the number the cross-reference data gives it.
        contents.number = streamNumber;
        // The list is ordered by last use, so the back entry is the one unused for longest. With 8
        // streams held, a ninth drops it before going in at the front.
        if (objectStreams_.size() == kCachedObjectStreams)
            objectStreams_.pop_back();
        objectStreams_.insert(objectStreams_.begin(), std::move(contents));
    } else {
        // Moves the hit to the front and shifts the entries before it back by one: A B C with a
        // hit on C becomes C A B.
        std::rotate(objectStreams_.begin(), cached, cached + 1);
    }
    const PDFObjectStreamContents& contents = objectStreams_.front();
    if (index >= contents.objects.size())
        return false;
    out = contents.objects[index];
    return true;
}

// Only a stream that lies directly in the file is accepted: one listed as free, as compressed in
// another stream, or under another generation is refused before anything is read. The object is
// then read in two passes over stream_, first header and dictionary, then the data from the offset
// the first pass found.
bool PDFParser::readObjectFromObjectStream(uint32_t streamNumber, uint32_t generation, PDFObjectStreamContents& out)
{
    const std::optional<PDFXrefEntry> entry = findEntry(streamNumber);
    if (!entry || entry->kind != PDFXrefEntry::InUse || entry->second != generation)
        return false;
    // Refused when it is being read already (its own /Length inside itself) or nested too deep.
    PDFInProgress<uint32_t> guard(objectStreamsInProgress_, streamNumber, kMaxObjectStreamNesting);
    if (!guard.entered())
        return false;
    const uint64_t offset = entry->first;
    stream_->seek(static_cast<int64_t>(offset), core::SeekOrigin::Begin);
    uint64_t dataStart = 0;
    {
        PDFByteReader reader(stream_.get());
        size_t end = 0;
        if (!pdf::parseObjectHeader(pdf::readLineContent(reader), out.number, out.generation, end))
            return false;
        // end counts from the start of the header line, so a dictionary on the same line is not
        // skipped: with "12 0 obj<<" at offset 500, end is 8 and reading goes on at 508.
        reader.seek(offset + end);
        PDFStreamObject body;
        // A streamOffset of 0 means the body has no stream data, so there would be no index to
        // read.
        if (!pdf::parseObjectBody(reader, body) || body.streamOffset == 0)
            return false;
        out.dictionary = std::move(body.dictionary);
        dataStart = body.streamOffset;
    }
    // The guard is still held here on purpose, because finding /Length may lead back into this
    // method for the same stream number.
    std::optional<PDFStreamData> data = readObjectStreamData(out.dictionary, dataStart);
    return data && readObjectStreamIndex(out.dictionary, *data, out);
}

// Splits the decoded data in two steps: the number and offset pairs are collected first, then each
// object is read at its offset, since an object's end is known only from the pair after it. A
// missing /Type is accepted, a different name is not.
bool PDFParser::readObjectStreamIndex(const PDFDictionary& dictionary, PDFStreamData& data,
                                      PDFObjectStreamContents& out)
{
    const PDFObject* type = dictionary.find("/Type");
    if (type && type->is(kPDFName) && type->bytes() != "/ObjStm")
        return false;
    const PDFObject* n = dictionary.find("/N");
    if (!n || !n->is(kPDFInteger) || n->integer() <= 0)
        return false;
    PDFByteReader reader(data.stream.get());
    pdf::skipWhitespace(reader);
    std::vector<IndexPair> pairs;
    // /N is only an upper limit: with /N 5 and data that ends after three pairs, three objects are
    // read and the result is still true.
    for (int32_t i = 0; i < n->integer() && reader.peek() != kPDFEnd; ++i) {
        const uint64_t before = reader.tell();
        const std::string number = pdf::readToken(reader);
        pdf::skipWhitespace(reader);
        const std::string offset = pdf::readToken(reader);
        pdf::skipWhitespace(reader);
        if (pdf::beginsWithDigit(number) && pdf::beginsWithDigit(offset))
            pairs.push_back({pdf::parseUnsigned(number), pdf::parseUnsigned64(offset)});
        if (reader.tell() == before)
            break;  // a character no token takes ends the index
    }
    // The objects begin at /First; without it, where the index ends.
    const PDFObject* firstEntry = dictionary.find("/First");
    // The fallback takes the reader's position, so this must run before the loop below moves the
    // reader.
    const uint64_t first = firstEntry && firstEntry->is(kPDFInteger) && firstEntry->integer() >= 0
                               ? static_cast<uint64_t>(firstEntry->integer())
                               : reader.tell();
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Both ends are held to the data length. With first 20, offsets 0 and 15 and 60 bytes of
        // data, the objects span 20 to 35 and 35 to 60.
        const uint64_t start = std::min(first + pairs[i].offset, data.length);
        const uint64_t end = i + 1 < pairs.size() ? std::min(first + pairs[i + 1].offset, data.length) : data.length;
        PDFStreamObject object;
        object.number = pairs[i].number;
        reader.seek(start);
        uint32_t consumed = 0;
        if (!pdf::parseDictionary(reader, object.dictionary, consumed)) {
            // A failed parse may leave entries behind. Clearing them keeps an object that is not a
            // dictionary recognisable by its empty dictionary and its rawText, which is cut to the
            // bytes actually read.
            object.dictionary.clear();
            if (end > start) {
                object.rawText.resize(static_cast<size_t>(end - start));
                data.stream->seek(static_cast<int64_t>(start), core::SeekOrigin::Begin);
                object.rawText.resize(data.stream->read(object.rawText.data(), object.rawText.size()));
            }
        }
        out.objects.push_back(std::move(object));
    }
    return true;
}

}  // namespace tabra
