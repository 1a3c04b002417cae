// The document as tab-separated text (DocumentTabSeparatedText.h).
#include <string>
#include <utility>

#include "model/document/DocumentTabSeparatedText.h"
#include "model/document/SheetDocument.h"

namespace tabra {

// Binds a short-lived converter to this document's rows, column sets and distributed rows for each
// call; reading and both ways of writing go through it, under one length limit.
DocumentTabSeparatedText SheetDocument::tabSeparatedText()
{
    return DocumentTabSeparatedText({*this, *this, rows_, sheetSets_, distributedRows_}, kMaxTabSeparatedTextLength);
}

void SheetDocument::setFromTabSeparatedText(const char16_t* text) { tabSeparatedText().read(text); }

void SheetDocument::getTabSeparatedText(std::u16string& out, bool crLf)
{
    // Gathered locally, so out keeps its old text if writing throws.
    std::u16string result;
    writeTabSeparatedText([&result](std::u16string_view piece) { result += piece; }, crLf);
    out = std::move(result);
}

void SheetDocument::writeTabSeparatedText(const PieceSink& sink, bool crLf) { tabSeparatedText().write(sink, crLf); }

}  // namespace tabra
