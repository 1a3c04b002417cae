#pragma once
// The part form of a document: its column sets, drawings (controls left out), row groups, merged
// areas and pictures in one list stream, without cells. Formats travel as the writer's indexes
// (identity ids), pictures in a dictionary of their own.
//
// It owns no state of its own: holding references to the document's parts only, it is made by
// the document for each write or read.
#include "model/merge/SheetMerges.h"
#include "model/pool/SheetPictures.h"
#include "model/settings/DocumentSettings.h"
#include "model/sheet/SheetColumnSets.h"
#include "model/stream/ListStorage.h"

namespace tabra {

class StreamDocument;
struct ITabraDocument;

// The document (its main interface and what its stream context writes and reads) and the parts
// the form is made of.
struct DocumentPartParts {
    ITabraDocument& document;
    StreamDocument& streamDocument;
    DocumentSettings& settings;
    SheetColumnSets& sets;
    SheetMerges& merges;
    SheetPictures& pictures;
};

class DocumentPartStream {
public:
    explicit DocumentPartStream(const DocumentPartParts& parts) noexcept : parts_(parts) {}
    DocumentPartStream(const DocumentPartStream&) = delete;
    DocumentPartStream& operator=(const DocumentPartStream&) = delete;

    void save(const RefPtr<ListOutputStorage>& storage);
    // Loading replaces the document's content by the part, and from then on the document writes
    // and finds the part's column sets. A malformed part raises core::ListStreamException and
    // changes nothing.
    void load(const RefPtr<ListInputStorage>& storage);

private:
    const DocumentPartParts parts_;
};

}  // namespace tabra
