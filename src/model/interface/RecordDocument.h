#pragma once
// The document as the cell-format and content records see it: the few operations of the main
// document interface that their readers, writers and copy operations call. The document class
// implements them; tests use small stand-ins.
#include <cstdint>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Stream.h"
#include "model/interface/FormatVersion.h"

namespace tabra {

class CellFormat;
struct INoteObject;

class RecordDocument {
public:
    // The signatures of the operations that the main document interface has too are its own, so
    // that the document class implements both at once.

    // The version of the stream being read (the current version when none is).
    virtual FormatVersion& getFormatVersion() = 0;
    // Add-or-find in the colour pool and in the format pool; the index of the entry.
    virtual int32_t addColor(const core::Color& color) = 0;
    virtual int32_t addFormat(const CellFormat& format) = 0;
    // The format at a format-pool index (an empty format for an index out of range).
    virtual const CellFormat* getFormat(uint64_t index) = 0;
    // Pools the format and makes it the format of the note's drawing.
    virtual void applyNoteFormat(INoteObject& note, const CellFormat& format) = 0;
    // Lets the attached view write the object's state into target (through a platform list-stream
    // writer on it); without an attached view nothing is written.
    virtual void saveObjectForView(IUnknown& object, core::IByteStream& target) = 0;

protected:
    ~RecordDocument() = default;
};

}  // namespace tabra
