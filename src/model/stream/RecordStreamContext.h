#pragma once
// What the cell-format and content records need of the stream context of one list-stream write
// or read: its list streams, the document, the stream ids of pool entries, the language re-keying
// of texts, the embedded files of the storages and the list-stream forms of the objects that a
// record carries. The stream context implements it.
#include <cstdint>

#include "core/Com.h"
#include "core/FormattedString.h"
#include "core/Guid.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/Stream.h"

namespace tabra {

class RecordDocument;
struct INoteObject;

class RecordStreamContext {
public:
    virtual core::ListOutStream& listOut() = 0;
    virtual core::ListInStream& listIn() = 0;
    virtual RecordDocument& document() = 0;

    // Writing: the stream id of a format index (0 stays 0; others 1, 2, ... in order of first use).
    virtual uint64_t objectId(uint64_t key) = 0;
    // Writing: the stream id of the value of cell-format property `property` (pool references
    // renumbered per value kind, other values unchanged).
    virtual uint32_t mapValue(int property, int32_t value, bool direct) = 0;

    // Reading: moves a text from the stream's language to the document's when re-keying is on.
    virtual void rekeyString(core::LocalWString& text) = 0;
    virtual void rekeyFormattedString(core::FormattedString& text) = 0;

    // Writing: a new embedded file of the output storage. Reading: the next embedded file of the
    // input storage; none left raises core::ListStreamException.
    virtual core::ComPtr<core::IByteStream> createEmbeddedFile() = 0;
    virtual core::ComPtr<core::IByteStream> nextEmbeddedFile() = 0;

    // The note object's own list-stream form, written and read through this context.
    virtual void writeNoteObject(INoteObject& note) = 0;
    virtual void readNoteObject(INoteObject& note) = 0;

    // Reading the old control form: a new object of the class, made through the process and
    // loaded from state by its list-stream persistence; null when the class cannot be made. The
    // caller has already checked the class (isAllowedControlStateClass).
    virtual core::ComPtr<IUnknown> createStreamObject(const GUID& classId, core::ListInStream& state) = 0;

protected:
    ~RecordStreamContext() = default;
};

}  // namespace tabra
