#pragma once
// What the document's formats and values ask of the document: change marking, remap mode and the
// style design that platform fonts and colours are resolved against, the attached view that gives
// type entries and style substitutes, what a translation map of its formats is kept for, and the
// steps around a rebuild of the style remap, and what a resource pass reaches beyond the pools. As
// FormatIndexUsers it hands over every format index it stores, for compaction.
#include <cstdint>
#include <optional>

#include "core/Guid.h"
#include "core/Picture.h"
#include "model/interface/IResourceVisitors.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/pool/FormatRecordPool.h"

namespace tabra {

struct IAttachedView;
struct IDocumentText;
struct ITabraDocument;

class FormatStoreHost : public FormatIndexUsers {
public:
    // The document changed (a plain change mark).
    virtual void markFormatStoreChanged() = 0;
    // Whether the pools' getters answer the style substitutes.
    virtual bool isStyleRemapped() = 0;
    // The style design of the document, or null.
    virtual IUnknown* formatStyleDesign() = 0;
    // The attached view as the host's full view, or null.
    virtual IAttachedView* formatStoreView() = 0;
    // The document's texts, through which the style source object reads its data.
    virtual IDocumentText& formatStoreText() = 0;
    // The document's instance id and its drawings, whose formats a translation map keeps.
    virtual const GUID& formatStoreInstanceId() = 0;
    virtual const DrawingList& formatStoreDrawings() = 0;
    // The epoch of another document's format pool; none when the document cannot tell.
    virtual std::optional<uint64_t> formatPoolEpochOf(ITabraDocument& document) = 0;
    // A rebuild of the style remap: first the pictures' substitutes are collected, and once the
    // pools' substitutes and the style source are in place, remap mode begins (the current style
    // design, the default picture context).
    virtual void collectPictureSubstitutes() = 0;
    virtual void enterStyleRemap() = 0;
    // A resource pass: the document's main interface, through which converted pictures are added
    // in its picture context; one pass of the kinds over the objects nested
    // in the document, given them before the pools; the document's background picture, visited
    // and converted with the pool's pictures; and the notice that the pictures are about to be
    // replaced by converted ones.
    virtual ITabraDocument& formatStoreDocument() = 0;
    virtual void visitNestedResources(IUnknown* visitor, const ResourceKinds& kinds, bool convert) = 0;
    virtual core::Y4Picture& backgroundPicture() = 0;
    virtual void picturesReplacing() = 0;

protected:
    ~FormatStoreHost() = default;
};

}  // namespace tabra
