#pragma once
// A stream read into a scratch document becomes the document's content by moving the scratch
// document's parts in, so that the stream is read once. The scratch document reads into the
// document's default column set, the object the document's areas and live ranges are owned by;
// every other object it made belongs to its parts and moves with them. What is bound to the
// document (views, live ranges, listeners, the undo history, the change tracking, the controls,
// the identity) stays; the drawings and embedded tables are handed to it.
//
// It reaches the parts of both documents as the document's friend; holding references only, it is
// made by the document for each takeover.
#include "model/document/StreamedDocumentLinks.h"

namespace tabra {

class SheetDocument;

class StreamedContentTakeover {
public:
    StreamedContentTakeover(SheetDocument& document, SheetDocument& read) noexcept : document_(document), read_(read) {}
    StreamedContentTakeover(const StreamedContentTakeover&) = delete;
    StreamedContentTakeover& operator=(const StreamedContentTakeover&) = delete;

    void takeOver();
    // The cell objects and bound ranges of the read, made in the document.
    static void linkObjects(SheetDocument& document, const StreamedDocumentLinks& links);

private:
    // The column sets, rows, groups, print setup, named items, merges, pools and default format.
    void takeOverSheet();
    void takeOverSettings();
    // The language settings object stays the document's; it takes the read settings field by field.
    void takeOverLanguages();
    void takeOverDrawingsAndTables();

    SheetDocument& document_;
    SheetDocument& read_;
};

}  // namespace tabra
