#pragma once
// Where the PDF font objects go: the file's object writer numbers and frames each object and
// compresses streams. Objects are numbered consecutively; a stream takes two numbers, its own and
// the next one for the object that holds its /Length.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tabra::pdf {

class PdfObjectSink {
public:
    virtual ~PdfObjectSink() = default;

    // The number the next object gets.
    virtual int32_t nextObjectNumber() const = 0;
    // The tag the next embedded font subset is named with (six capital letters).
    virtual std::string nextSubsetTag() = 0;
    // "<<\n", "/Type /<type>\n" unless the type is empty, the entries (each ending in a line feed),
    // ">>"; answers the object's number.
    virtual int32_t writeDictionary(std::string_view type, std::string_view entries) = 0;
    // A Flate-compressed stream: "<<\n/Filter /FlateDecode\n/Length <next> 0 R\n", the entries,
    // ">>\nstream\n", the compressed data, then the length object; answers the stream's number.
    virtual int32_t writeStream(std::string_view entries, std::span<const uint8_t> data) = 0;
};

}  // namespace tabra::pdf
