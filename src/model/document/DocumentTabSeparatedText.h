#pragma once
// The document as tab-separated text (model/text/TabSeparatedText.h): filling it from such text
// and giving its used rows back as such text, piece by piece.
//
// It owns no state of its own: holding references to the document and its rows only, it is made
// by the document for each operation.
#include <cstdint>

#include "model/interface/ITabSeparatedTextSource.h"
#include "model/sheet/DistributedRows.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

struct IDocumentText;
struct ITabraDocument;

// The document (its main interface and its texts) and the rows the text is made of.
struct TabSeparatedTextParts {
    ITabraDocument& document;
    IDocumentText& text;
    RowStorage& rows;
    const SheetColumnSets& sets;
    DistributedRows& distributedRows;
};

class DocumentTabSeparatedText {
public:
    // maxLength: the longest text the document gives.
    DocumentTabSeparatedText(const TabSeparatedTextParts& parts, uint64_t maxLength) noexcept
        : parts_(parts), maxLength_(maxLength)
    {
    }
    DocumentTabSeparatedText(const DocumentTabSeparatedText&) = delete;
    DocumentTabSeparatedText& operator=(const DocumentTabSeparatedText&) = delete;

    // The document's content becomes the text's cells; a text that is refused (null, or beyond
    // the sheet's rows or columns) leaves the document as it was.
    void read(const char16_t* text);
    // The used rows' text, handed to sink in pieces; a text longer than maxLength is refused
    // (TabraException) before it passes the limit.
    void write(const ITabSeparatedTextSource::PieceSink& sink, bool crLf);

private:
    const TabSeparatedTextParts parts_;
    const uint64_t maxLength_;
};

}  // namespace tabra
