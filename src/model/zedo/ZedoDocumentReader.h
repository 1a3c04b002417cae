#pragma once
// The document's ZEDO form, read element by element into a scratch document, one reader per kind
// of element; a read that succeeds moves the scratch document's content in, one that fails leaves
// the document as it was. Elements may come in any order, but a column set is named only by the
// columns elements read before, the n-th format element is format n - 1 and the n-th embedded
// table table n, which the one named item of that number places.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "model/pool/FormatRecordPool.h"
#include "model/sheet/RowStorage.h"
#include "model/zedo/ZedoElements.h"

namespace tabra {

class SheetDocument;

namespace zedo {

class ZedoDocumentReader {
public:
    static void read(SheetDocument& document, IUnknown* serializer, xml2::IXmlReader* reader, bool applyKey, bool allRows);
    // A scratch document read from the form, sharing the document's default column set, whose
    // fields a failed read puts back as defaultBefore holds them.
    static core::ComPtr<ITabraDocument> readScratch(SheetDocument& document, ::zedo::IZedoSerializer& values,
                                                    xml2::IXmlReader& reader, bool applyKey, bool allRows,
                                                    const ColumnSet& defaultBefore);
    // The scratch document read becomes the document's content.
    static void takeOver(SheetDocument& document, SheetDocument& read);

private:
    // The rows a run has made so far in the whole read.
    struct RunCounts {
        int64_t rows = 0;
        int64_t cells = 0;
    };
    struct RowsItem {
        int32_t first = 0;
        int32_t last = 0;
        GUID setId = core::kUUIDNull;
        int64_t format = 0;
        bool empty = false;
        CellVector cells;
    };

    ZedoDocumentReader(SheetDocument& document, ReadSource& source, bool applyKey, bool allRows);
    void readElements();
    void skipBetweenElements();
    void readElement(const std::u16string& name);
    void readKey(std::u16string_view name);
    void readLanguages(std::u16string_view name);
    void readColumnSet(std::u16string_view name);
    void readRowsItem(std::u16string_view name);
    bool readRowField(std::u16string_view field, RowsItem& item);
    void placeRows(const RowsItem& item);
    void readCompactMode(std::u16string_view name);
    // The originalSheet element: a document of its own, read with the same flags.
    core::ComPtr<ITabraDocument> readOriginalSheet();
    void readPictures(std::u16string_view name);
    void readGroupOrHeaderColor(std::u16string_view name);
    void readFlag(std::u16string_view name);
    void readChoice(std::u16string_view name);
    void readNumber(std::u16string_view name);
    core::ComPtr<ColumnSet> setOrDefault(const GUID& id) const;
    void readGroupElement(std::u16string_view name);
    void readPageBreakElement(std::u16string_view name);
    void readMergeElement(std::u16string_view name);
    void readNamedItemElement(std::u16string_view name);
    void readPrintSetup(std::u16string_view name);
    void readPrintAreas(std::u16string_view name);
    void readDataSource(std::u16string_view name);
    void readTableOrView(std::u16string_view name);
    void readPoolEntry(std::u16string_view name);
    void readPagePart(std::u16string_view name);
    void finish();
    // Each embedded table read gets the area name of the one named item that places it; a named
    // item of a table number that no table or another item has raises the ZEDO error code 11.
    void placeEmbeddedTables();

    SheetDocument& document_;
    ReadSource& source_;
    xml2::IXmlReader& reader_;
    const bool applyKey_;
    const bool allRows_;
    ColumnSetsById sets_;
    uint32_t maxDrawingId_ = 0;
    bool defaultColumnsRead_ = false;
    FormatList formats_;
    RunCounts runs_;
};

}  // namespace zedo
}  // namespace tabra
