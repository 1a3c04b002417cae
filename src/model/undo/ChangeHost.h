#pragma once
// What a document's changes ask of the document: the document its undo steps record and replay
// (and its stream side, which the history's form is written from and read into), its rows fetched
// and its row source let go of once everything counts as changed, and the listeners told of a
// change.
#include "core/ListenerList.h"

namespace tabra {

struct ITabraDocument;
class StreamDocument;

class ChangeHost {
public:
    virtual ITabraDocument& changeDocument() = 0;
    virtual StreamDocument& changeStreamDocument() = 0;
    // Every row not in memory yet fetched from the row source; raises when fetching fails.
    virtual void fetchAllRows() = 0;
    // The row source let go of, unless a link factory keeps it.
    virtual void releaseRowSource() = 0;
    // The listeners connected at the document's connection point.
    virtual core::ListenerList& changeListeners() = 0;

protected:
    ~ChangeHost() = default;
};

}  // namespace tabra
