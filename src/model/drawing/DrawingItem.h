#pragma once
// A drawing of a document (line, rectangle, text, ellipse, picture, embedded object, group,
// control, or the note of a cell): its type, its anchor on the sheet, its id, its content record
// (format, texts, value), type-specific data (picture, group members, control type, an embedded
// object as data source) and an optional extension that another component aggregates into it.
//
// The class is registered with a creator that makes the plain form, or with an outer object the
// aggregated form (EmbeddedTableItem). Drawing items answer the drawing interface, the clone
// interface and the note-object interface; DrawingItem::from gives the item behind any of them.
// The data source and its event link are DrawingDataSource's, the persistent forms
// DrawingItemStream's.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/LocalWString.h"
#include "model/content/ContentRecord.h"
#include "model/content/NoteObject.h"
#include "model/drawing/DrawingDataSource.h"
#include "model/interface/CellArea.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDrawingItem.h"

namespace tabra {

class DrawingItem;
struct ITabraDocument;

// The extension another component aggregates into every drawing item: the first class
// registered under the category of this identifier.
struct IDrawingExtension : IUnknown {
    static constexpr GUID iid = core::guid("{D706842E-C9BD-4A8B-9306-7256FB929A05}");

    // A notice from the document; what it means is the extension's.
    virtual void notify() = 0;
    // The item the extension belongs to (not counted: the item holds the extension).
    virtual void setItem(DrawingItem* item) = 0;
    virtual CellArea getAnchor() = 0;
    // True when the extension took the anchor and the item must not store it.
    virtual bool setAnchor(const CellArea& anchor) = 0;
    virtual void setDocument(ITabraDocument* document) = 0;
    virtual void setDataSource(IUnknown* dataSource) = 0;
    // Takes over the state of another item's extension (copying and cloning items).
    virtual void assignFrom(IDrawingExtension& other) = 0;
    // The extension's part of the legacy native form, after the item's own; the reader may change
    // the item's type and picture id.
    virtual void writeLegacy(core::IByteStream& out, ITabraDocument* document, uint32_t type, uint64_t pictureId) = 0;
    virtual void readLegacy(core::IByteStream& in, ITabraDocument* document, uint32_t& type, uint64_t& pictureId) = 0;

protected:
    ~IDrawingExtension() = default;
};

enum DrawingType : uint32_t {
    kLineDrawing = 1,
    kRectangleDrawing = 2,
    kTextDrawing = 3,
    kObjectDrawing = 4,
    kPictureDrawing = 5,
    kCommentDrawing = 6,  // the note of a cell
    kEllipseDrawing = 7,
    kGroupDrawing = 8,
    kControlDrawing = 9,
    kEmbeddedObjectDrawing = 10,  // an embedded object shown as a chart-like drawing
};
inline constexpr uint32_t kLastDrawingType = kEmbeddedObjectDrawing;

// The scripting drawing types of embedded objects of type 10, by the class of their data source.
enum ScriptDrawingType : uint32_t {
    kChartScriptType = 100,
    kGanttChartScriptType = 101,
    kPivotChartScriptType = 102,
    kDendrogramScriptType = 103,
    kGeographicalSchemaScriptType = 104,
};

// New indexes after a copy: a format index f becomes formats[f], a picture id p pictures[p],
// where the vectors hold an entry.
struct RebindTable {
    std::vector<uint64_t> formats;
    std::vector<uint64_t> pictures;
};

class DrawingItem : public core::ObjectRoot, public IDrawingItem, public ICloneable, public INoteObject {
public:
    static constexpr GUID kClassId = kDrawingItemClassId;
    // Groups read from a stream nest at most this deep.
    static constexpr int kMaxGroupDepth = 64;
    // Flags of collectChildren.
    static constexpr uint32_t kCollectGroups = 1;
    static constexpr uint32_t kCollectRecursive = 2;

    using Members = std::deque<core::ComPtr<DrawingItem>>;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    // A new plain item (type 1, id 0) with its extension, built through the object kit.
    static core::ComPtr<DrawingItem> create();
    // The item behind an object that answers the drawing interface; null otherwise.
    static core::ComPtr<DrawingItem> from(IUnknown* object) noexcept;

    DrawingItem();
    ~DrawingItem() override;

    // One IUnknown for the three interfaces (the object kit's wrappers implement it).
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    void* findInterface(const IID& iid) noexcept override;
    // Aggregates the extension, when a class is registered for it.
    HRESULT finalConstruct() override;

    // ---- The owning document and the extension ------------------------------------------------

    // Stores the document (not counted), tells the extension, and links the data source again.
    void setDocument(ITabraDocument* document);
    ITabraDocument* getDocument() const noexcept { return document_; }
    IDrawingExtension* getExtension() const noexcept { return extension_; }
    bool hasExtension() const noexcept { return extension_ != nullptr; }
    // Passes the document's notice to the extension, when there is one.
    void notifyExtension()
    {
        if (extension_) extension_->notify();
    }

    // ---- Identity, type, position ----------------------------------------------------------

    uint32_t getId() const noexcept { return id_; }
    void setId(uint32_t id) noexcept;
    // Counts every change of an item's id or of a group's members, in any item of the process:
    // caches of ids are valid while it stays the same.
    static uint64_t identityRevision() noexcept;
    // The item's 0-based place in its document's drawing list, kept while the document's drawing
    // index is built.
    uint32_t getListPosition() const noexcept { return listPosition_; }
    void setListPosition(uint32_t position) noexcept { listPosition_ = position; }
    uint32_t getDrawingType() const noexcept { return type_; }
    // Type 9 with the control type, id 0, the document.
    void initControl(ITabraDocument* document, uint32_t controlType);
    // The type, id 0, the document.
    void initialize(ITabraDocument* document, uint32_t type);
    // The control type: the key under which the attached view knows the drawing.
    uint32_t getViewKey() const noexcept { return controlType_; }

    // The extension's anchor when there is an extension, else the stored one.
    CellArea getAnchor() const;
    const CellArea& getStoredAnchor() const noexcept { return anchor_; }
    // Stores the anchor as the type needs it: a comment as given; otherwise negative cells are
    // moved to 0 (with offset 0); an object is normalized and given a least size of 8 by 16
    // within one cell; a control may leave the anchor to the extension.
    void setAnchor(const CellArea& anchor) override;
    // The corners' offsets as (left, top, right, bottom), and back.
    core::Rect getOffsetRect() const noexcept;
    void setOffsetRect(const core::Rect& rect) noexcept;
    // The cell that owns a note object.
    void setCell(int32_t column, int32_t row) noexcept;
    void getCell(int32_t& column, int32_t& row) const noexcept;

    uint32_t getPictureSizeMode() const noexcept { return pictureSizeMode_; }
    void setPictureSizeMode(uint32_t mode) noexcept { pictureSizeMode_ = mode; }
    uint64_t getPictureId() const noexcept { return pictureId_; }
    void setPictureId(uint64_t id) noexcept { pictureId_ = id; }
    bool getAutoSize() const noexcept { return autoSize_; }
    void setAutoSize(bool autoSize) override { autoSize_ = autoSize; }
    // A value kept for the caller: copied by clone and assignFrom, not persisted.
    uint64_t getUserData() const noexcept { return userData_; }
    void setUserData(uint64_t value) noexcept { userData_ = value; }
    // Painting order: drawings of a lower z-order are painted first.
    uint64_t getZOrder() const noexcept { return zOrder_; }
    void setZOrder(uint64_t order) noexcept { zOrder_ = order; }

    // ---- Content ---------------------------------------------------------------------------

    ContentRecord& getContent() noexcept { return content_; }
    const ContentRecord& getContent() const noexcept { return content_; }
    core::LocalWString getText() override { return content_.getLocalString(); }
    void setText(const core::LocalWString& text) override { content_.setText(text); }

    // ---- Group members ---------------------------------------------------------------------

    const Members& getChildren() const noexcept { return members_; }
    void addChild(DrawingItem& item);
    // Flags kCollectRecursive: every member in order, a group only with kCollectGroups, and the
    // members of groups in turn. Only kCollectGroups: all members. Neither: the members that are
    // not groups.
    void collectChildren(Members& out, uint32_t flags) const;
    // Renumbers the format index and a picture drawing's picture id, here and in every member.
    void rebind(const RebindTable& table);

    // ---- Data source -----------------------------------------------------------------------

    // The embedded object of an object drawing: stored (counted), linked to its change events
    // when it has a connection point for them, and handed to the extension.
    void setDataSource(IUnknown* object);
    core::ComPtr<IUnknown> getDataSource() const { return dataSource_.object(); }
    // Type 10 by the class of the data source (100 to 104, else 4); a comment 3 before
    // compatibility version 80314, else 6; any other type itself.
    uint32_t getScriptDrawingType() const;
    // A chart (scripting type 100) whose data source offers the chart interface: it can be given
    // as SVG.
    bool isSvgChart() const;
    // The index that such a chart's object reports; -1 for any other drawing.
    int32_t getChartIndex() const;

    // ---- Copies ----------------------------------------------------------------------------

    // Takes over another item's state: type, anchor, content, picture, control, cell, document;
    // the data source copied (cloned, or saved and read back, or shared), group members copied
    // into new items. The id becomes 0.
    void assignFrom(const DrawingItem& other);
    void assignFrom(INoteObject& other) override;
    // An independent copy with the same id (ICloneable::clone gives it as IUnknown).
    core::ComPtr<DrawingItem> cloneItem() const;
    core::ComPtr<IUnknown> clone() override;

    // A comment drawing without document (INoteObject).
    void initializeNote() override;

private:
    // The persistent forms take over what they read whole, after the last read succeeded.
    friend class DrawingItemStream;

    void copyFieldsFrom(const DrawingItem& other);
    static void noteIdentityChange() noexcept;

    ContentRecord content_;
    int32_t cellColumn_ = 0;
    int32_t cellRow_ = 0;
    uint64_t pictureId_ = 0;
    uint32_t type_ = kLineDrawing;
    CellArea anchor_;
    uint32_t controlType_ = 0;
    uint32_t pictureSizeMode_ = 1;
    uint32_t id_ = 0;
    uint32_t listPosition_ = 0;
    ITabraDocument* document_ = nullptr;
    Members members_;
    bool autoSize_ = false;
    uint64_t userData_ = 0;
    uint64_t zOrder_ = 0;
    DrawingDataSource dataSource_{*this};
    // The aggregated extension: its inner IUnknown, and its interface without a count of its own.
    core::ComPtr<IUnknown> extensionInner_;
    IDrawingExtension* extension_ = nullptr;
};

// The aggregated form of the drawing-item class.
using EmbeddedTableItem = core::AggregatedObject<DrawingItem>;

}  // namespace tabra
