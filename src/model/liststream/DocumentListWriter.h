#pragma once
// The document list of a whole document: the items in their stored order, one writer per section,
// then the dictionaries of the formats and pool values that the items referred to by stream id.
#include <cstdint>
#include <vector>

#include "core/Com.h"

namespace core {
class ListOutStream;
}

namespace tabra {

class ColumnSet;
class StreamContext;
class SheetDocument;

class DocumentListWriter {
public:
    // The document writes through the context, which is attached to it for output.
    DocumentListWriter(SheetDocument& document, StreamContext& context);
    void write();

private:
    void writeVersionAndLanguages();
    void writePageParts();
    void writeRows();
    void writeColumnSets();
    void writeDrawings();
    void writeGroups();
    void writePageBreaks();
    void writePrintSetup();
    void writeBoundRanges();
    void writeFormats();
    void writeDictionaries();
    void writeViewSettings();
    void writeEmbeddedTables();
    void writeLaterItems();
    // The position of the set among the sets written, -1 when it is not one of them.
    int32_t positionOf(const ColumnSet* set) const;

    SheetDocument& document_;
    StreamContext& context_;
    core::ListOutStream& out_;
    // The column sets of the rows, in the order written.
    std::vector<core::ComPtr<ColumnSet>> sets_;
};

}  // namespace tabra
