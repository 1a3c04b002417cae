#pragma once
// The document's interfaces as the bases of one class, in the order of the document's interface
// tables, and the refusal of an operation that this process cannot carry out (a document made by
// the model alone has no file-type table, no compact builder and no maker of embedded tables):
// TabraException code 2 with the text "not implemented: <operation>".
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

class SheetDocumentBases : public core::ObjectRoot,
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
    SheetDocumentBases() : ConnectionPointContainer(*this, IChangeEventListener::iid) {}

    // Raises TabraException code 2 with the detail "not implemented: " and the operation's name.
    [[noreturn]] static void notImplemented(const char* operation);
};

}  // namespace tabra
