#pragma once
// Reading the document list of a whole document into a document, one reader per section in the
// stored order with the forms of the stream's version; then the pools are replaced by the
// dictionaries, so that every stream id read before is a pool index. Every index the stream gives
// is checked against what the stream holds, and every count is read item by item, so that a
// hostile count ends at the stream's end instead of allocating for it.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Picture.h"
#include "model/document/StreamedDocumentLinks.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/interface/FormatVersion.h"
#include "model/interface/PoolContents.h"
#include "model/pool/FormatRecordPool.h"

namespace core {
class ListInStream;
}

namespace tabra {

class ColumnSet;
class SheetDocument;
struct IStreamContext;

class DocumentListReader {
public:
    // The document reads through the context, which is attached to it.
    DocumentListReader(SheetDocument& document, IStreamContext& context);
    // The whole list; documents nested in it (the original sheet of compact mode) at most
    // SheetDocument::kMaxNestedDocuments deep, nesting counting those it lies in.
    StreamedDocumentLinks read(int nesting);
    // The list read from in through a context of the document's own.
    static StreamedDocumentLinks readStream(SheetDocument& document, core::ListInStream& in, int nesting);

private:
    void readVersion();
    void readLanguages();
    void readPageParts();
    void readRows();
    void readRowCells(int32_t row);
    void readColumnSets();
    core::ComPtr<ColumnSet> setAt(int64_t position, uint64_t at);
    void readDrawings();
    void readGroups();
    void readPageBreaks();
    void readPrintSetup();
    void readBoundRanges();
    void readFormats();
    void readDictionaries();
    void readViewSettings();
    void readViewSettingsItem();
    void readEmbeddedTables();
    void readStyleColors();
    void readLaterItems(int nesting);
    void checkIndexes();
    void applyDictionaries();
    // Drawings get the document's services; a repeated drawing id is replaced by a new one.
    void settleDrawings();

    SheetDocument& document_;
    IStreamContext& context_;
    core::ListInStream& in_;
    FormatVersion version_;
    // From 1.0.30 colours are ids into a dictionary; before, they travel inside the formats,
    // straight into the colour pool.
    bool colorDictionary_ = false;
    bool saveViewSettings_ = false;
    StreamedDocumentLinks links_;
    CellFormat defaultFormat_;
    // Format ids of the rows and cells with their offsets, checked once the formats are read.
    std::vector<std::pair<uint64_t, uint64_t>> formatIds_;
    // The drawings read with their offsets: their format and picture ids are checked the same way.
    std::vector<std::pair<core::ComPtr<DrawingItem>, uint64_t>> drawingOffsets_;
    std::vector<core::ComPtr<ColumnSet>> sets_;
    // The group and header colours read as colour ids, with their offsets.
    std::vector<std::pair<int32_t*, uint64_t>> colorIds_;
    // The dictionaries.
    FormatList formats_;
    std::vector<uint64_t> formatOffsets_;
    FontList fonts_;
    StringList formatStrings_;
    TypePatternList patterns_;
    GuidList controlTypes_;
    ColorList colors_;
    std::vector<core::Y4Picture> pictures_;
    StringList maskStrings_;
};

}  // namespace tabra
