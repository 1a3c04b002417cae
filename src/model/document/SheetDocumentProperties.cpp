// Document properties and flags: the settings the host and the scripting properties read and set,
// the settings taken over from another document, the native file through a byte stream, and a
// holder of the document.
#include "model/document/SheetDocument.h"
#include "model/host/DocumentSettingsCopy.h"
#include "model/interface/IDocumentHolder.h"
#include "model/services/ServiceAccess.h"
#include "model/undo/ChangeState.h"

namespace tabra {

// Covers document-wide properties, the native file as a byte stream, and settings copied from
// another document. The setters that change properties_ or settings_ also call markChanged, so the
// document counts as changed afterwards. The used file name has two homes, the host's views and
// properties_, and both its getter and its setter turn to the views first.
void SheetDocument::writeNativeStream(core::IByteStream& stream) { writeTabrixFile(stream, false, true, false, 0); }

// The stream always begins with the signature.
void SheetDocument::readNativeStream(core::IByteStream& stream, bool) { readTabrixFile(stream, true); }

// The result is null when the holder class cannot be created; otherwise the holder already has
// this document when the caller receives it.
core::ComPtr<IDocumentHolder> SheetDocument::createHolder()
{
    core::ComPtr<IDocumentHolder> holder = createByIds<IDocumentHolder>(kDocumentHolderClassId, IDocumentHolder::iid);
    if (holder) holder->holdDocument(this);
    return holder;
}

core::ComPtr<ILinkFactory> SheetDocument::getLinkFactory() { return distributedRows_.linkFactory(); }

void SheetDocument::setCurrentPosition(int32_t position) { changes_.setCurrentPosition(position); }

void SheetDocument::setProtection(bool on)
{
    // Setting the value that is already there leaves the document unmarked, unlike
    // setFixedBackground and the totals setters, which mark it either way.
    if (on == properties_.protection) return;
    properties_.protection = on;
    markChanged(kMarkChanged);
}

void SheetDocument::setReadOnly(bool on)
{
    if (on == properties_.readOnly) return;
    properties_.readOnly = on;
    markChanged(kMarkChanged);
}

void SheetDocument::setFixedBackground(bool on)
{
    markChanged(kMarkChanged);
    properties_.fixedBackground = on;
}

void SheetDocument::setTotalsBelow(bool on)
{
    markChanged(kMarkChanged);
    settings_.totalsBelow = on;
}

void SheetDocument::setTotalsRight(bool on)
{
    markChanged(kMarkChanged);
    settings_.totalsRight = on;
}

void SheetDocument::setStepDirection(uint32_t direction)
{
    markChanged(kMarkChanged);
    properties_.stepDirection = direction;
}

void SheetDocument::setSaveViewSettings(bool on)
{
    markChanged(kMarkChanged);
    properties_.saveViewSettings = on;
}

void SheetDocument::setStyleSource(const GUID& classId, const ByteString& data, bool)
{
    formatStore_.styleSource().classId() = classId;
    formatStore_.styleSource().data() = data;
}

std::u16string SheetDocument::getUsedFileName()
{
    // A name given by the views wins, even an empty one; properties_ answers only when the views
    // give no value.
    return hostLinks_.views().usedFileName().value_or(properties_.usedFileName);
}

void SheetDocument::setUsedFileName(std::u16string_view name)
{
    markChanged(kMarkChanged);
    // The stored property is written only when the views do not take the name, the same order of
    // preference as in getUsedFileName.
    if (!hostLinks_.views().setUsedFileName(name)) properties_.usedFileName = name;
}

void SheetDocument::copySettingsFromDocument(ITabraDocument* other)
{
    // The pointer becomes a reference before any settings are touched, so an exception here leaves
    // this document as it was.
    ITabraDocument& source = requireSourceDocument(other, u"SheetDocument::copySettingsFromDocument");
    // The namespace must be spelled out: inside the class the plain name finds this member and
    // hides the free function.
    tabra::copySettingsFromDocument(
        {languages_, settings_, formatStore_.styleSource(), presentation_, pictures_, hostLinks_.views()}, source);
}

}  // namespace tabra
