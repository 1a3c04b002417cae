#pragma once
// The document's interfaces and the operations of them that the document does not carry out yet:
// each raises TabraException code 2 with the text "not implemented: <operation>". This header is
// the list of those operations, grouped by the concern they belong to; SheetDocument overrides the
// ones it implements. The bases come in the order of the document's interface tables.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/Com.h"
#include "core/ConnectionPoint.h"
#include "core/Geometry.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentCopyTarget.h"
#include "model/interface/IDocumentModified.h"
#include "model/interface/IDocumentNativeStream.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/IPeerEquality.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/sheet/ColumnSet.h"
#include "model/stream/StreamDocument.h"

namespace tabra {

class SheetDocumentNotImplemented : public core::ObjectRoot,
                               public IDocumentText,
                               public ITabraDocumentHandle,
                               public IPeerEquality,
                               public IListStreamPersist,
                               public IDocumentNativeStream,
                               public IDocumentCopyTarget,
                               public core::ConnectionPointContainer,
                               public ITabraDocument,
                               public IDocumentChangeSource,
                               public IDocumentChangeTracking,
                               public IDocumentModified,
                               public ICloneable,
                               public StreamDocument {
protected:
    // The connection point tells the document's change listeners.
    SheetDocumentNotImplemented() : ConnectionPointContainer(*this, IChangeEventListener::iid) {}

    // Raises TabraException code 2 with the detail "not implemented: " and the operation's name.
    [[noreturn]] static void notImplemented(const char* operation);

public:
    // ---- The XLS storage import entry point: its importer is not built yet ----------------
    void importXlsFromStorage(const core::Value&, std::u16string_view, uint64_t) override
    { notImplemented("importXlsFromStorage"); }
};

}  // namespace tabra
