#pragma once
// The legacy layout of the native file: the document's sections after the version words, each
// in the legacy binary form of its records, written and read one section at a time. Counts read
// are checked against what is left of the stream before anything is made of them.
#include <cstdint>

#include "core/Com.h"
#include "core/Font.h"

namespace core {
struct IByteStream;
}

namespace tabra {

class ColumnSet;
class SheetDocument;

class LegacySectionsWriter {
public:
    LegacySectionsWriter(SheetDocument& document, core::IByteStream& out);
    // A picture drawing of a document without the host's view: policy 0 leaves it out, 1 raises
    // TabraException code 4, any other writes it.
    void write(uint32_t picturePolicy);

private:
    void buildTables();
    void writeFonts();
    void writeStrings();
    void writePageParts();
    void writeColumns();
    void writeRows();
    void writeDrawings(uint32_t picturePolicy);
    void writeMerges();
    void writeNamedRanges();

    SheetDocument& document_;
    core::IByteStream& out_;
};

class LegacySectionsReader {
public:
    LegacySectionsReader(SheetDocument& document, core::IByteStream& in);
    // Fills the emptied document; a count beyond what is left of the stream, or a stream that
    // ends early, raises core::FileException code 8.
    void read();

private:
    void readFonts();
    void readStrings();
    void readColumns();
    void readRows();
    void readDrawings();
    void readMerges();
    void readNamedRanges();
    void readPageBreaks();
    void readNamedAreas();

    SheetDocument& document_;
    core::IByteStream& in_;
    const core::ComPtr<ColumnSet> defaultSet_;
    // The font of the document's default format, which the cells' legacy forms start from.
    core::Font documentFont_;
};

}  // namespace tabra
