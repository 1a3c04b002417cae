/*
 * Takes a name out of the document, puts it back, or exchanges the entry it designates, depending
 * on the change kind and the applied flag. Additions and removals share addName, which also
 * restores a drawing binding, while a change swaps the held entry with the document's. When an
 * addition is undone, the drawing id is read before the name goes, so that a redo can bind it
 * again.
 */
#include "model/undo/NamedAreaChangeRecord.h"

#include <utility>

#include "core/ListStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The mode of addNamedArea that replaces a record under the name.
constexpr int32_t kReplace = static_cast<int32_t>(NamePolicy::Replace);

}  // namespace

NamedAreaChangeRecord::NamedAreaChangeRecord(int32_t kind, ITabraDocument& document, const std::u16string& name,
                                             const NamedAreaRef& entry)
    : ChangeRecord(kind, kRecordNamedArea), name_(name), entry_(entry)
{
    drawingId_ = boundDrawingOf(document);
}

uint32_t NamedAreaChangeRecord::boundDrawingOf(ITabraDocument& document) const
{
    if (entry_.kind != NamedAreaRef::kArea || entry_.flag != NamedAreaRef::kBoundRangeArea) return kNoDrawing;
    return document.getBoundRangeDrawingId(entry_.id);
}

void NamedAreaChangeRecord::addName(ITabraDocument& document) const
{
    // Resolves a copy, so the held entry keeps its recorded form for the stream and for later
    // calls.
    NamedAreaRef entry = entry_;
    document.resolveAreaReference(entry);
    document.addNamedArea(name_, entry, kReplace, nullptr);
    if (drawingId_ != kNoDrawing) document.bindNamedAreaToDrawing(name_, drawingId_);
}

bool NamedAreaChangeRecord::apply(ITabraDocument& document)
{
    switch (kind()) {
    case kChangeNamedAreaAdded:
        if (isApplied()) {
            addName(document);
        } else {
            // Asked again just before the removal, so a redo restores the drawing bound at this
            // moment, not the one known at construction.
            drawingId_ = boundDrawingOf(document);
            document.removeNamedArea(name_);
        }
        break;
    case kChangeNamedAreaRemoved:
        if (isApplied())
            document.removeNamedArea(name_);
        else
            addName(document);
        break;
    default: {
        NamedAreaRef current;
        document.findNamedArea(name_, current);
        document.resolveAreaReference(entry_);
        document.changeNamedArea(name_, entry_);
        entry_ = std::move(current);
        break;
    }
    }
    toggleApplied();
    return isApplied();
}

void NamedAreaChangeRecord::writeItems(IStreamContext& context) const
{
    context.listOut().putString(name_);
    NamedAreaRef::writeListStream(context, entry_);
}

void NamedAreaChangeRecord::readItems(IStreamContext& context)
{
    name_ = context.listIn().getString();
    entry_ = NamedAreaRef();
    NamedAreaRef::readListStream(context, entry_);
    // The stream has no drawing id, so a removal that is read back and undone restores the name
    // without a binding.
    drawingId_ = kNoDrawing;
}

}  // namespace tabra
