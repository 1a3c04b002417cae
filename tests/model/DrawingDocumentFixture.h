#pragma once
// A document for the tests of drawings, cell objects and controls: a real document in a process
// that makes print settings and note objects, optionally with the recording view attached. Its
// merged areas are a stand-in (that part of the document is built elsewhere): a cell of the one
// merged rectangle set on it answers that rectangle. The controls its view makes record what the
// document told them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/DrawingTestObjects.h"
#include "model/RecordingAttachedView.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentControl.h"

namespace tabra::test {

class MergeStandInDocument : public SheetDocument {
public:
    core::Rect merged{-1, -1, -1, -1};

    core::Rect& getCellArea(core::Rect& out, int32_t row, int32_t column) override
    {
        const bool inside = column >= merged.left && column <= merged.right && row >= merged.top && row <= merged.bottom;
        out = inside ? merged : core::Rect{column, row, column, row};
        return out;
    }
};

class RecordingControl : public core::ObjectRoot, public IDocumentControl {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentControl>(this, iid); }

    // What every control was told, in order: "drawing <id>", "cell <column>,<row>", "detach <n>".
    static inline std::vector<std::string> log;
    static inline int made = 0;
    int number = ++made;

    void bindToDrawing(ITabraDocument*, uint32_t drawingId) override { log.push_back("drawing " + std::to_string(drawingId)); }
    void bindToCell(ITabraDocument*, CellPosition position, const ContentRecord&) override
    {
        log.push_back("cell " + std::to_string(position.column) + "," + std::to_string(position.row));
    }
    void detach() override { log.push_back("detach " + std::to_string(number)); }
    core::ComPtr<IUnknown> getShownObject() override { return shown; }

    // What getShownObject answers.
    core::ComPtr<IUnknown> shown;
};

class DrawingDocumentFixture : public testing::Test {
protected:
    DrawingDocumentFixture()
    {
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        RecordingControl::log.clear();
        RecordingControl::made = 0;
        makeDocument();
    }

    // A new document in place of the fixture's; with a view, the recording view is attached and
    // makes recording controls.
    void makeDocument(bool withView = false)
    {
        if (withView && !viewRegistered_) {
            process_.process().registerClass({.clsid = RecordingAttachedView::kClassId,
                                              .creator = core::creator_plain_or_aggregated<RecordingAttachedView>,
                                              .categories = {kDocumentExtensionCategory}});
            viewRegistered_ = true;
        }
        document = nullptr;
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<MergeStandInDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        document = core::ComPtr<ITabraDocument>::adopt(main);
        self = static_cast<MergeStandInDocument*>(static_cast<SheetDocument*>(main));
        view = withView ? RecordingAttachedView::last : nullptr;
        if (view) view->controlMaker = [] { return core::ComPtr<IDocumentControl>(new core::Object<RecordingControl>()); };
    }

    static core::ComPtr<DrawingItem> drawing(uint32_t type, CellArea area = {{0, 0, 0, 0}, {1, 1, 0, 0}}, uint32_t id = 0)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, type);
        item->setAnchor(area);
        item->setId(id);
        return item;
    }
    // Drawings made from now on aggregate a FakeExtension.
    void registerExtension()
    {
        process_.process().registerClass({.clsid = core::guid("{5C0B2D4E-7A61-4F3B-9E2C-8D1F6A3B4C5D}"),
                                          .creator = core::creator_plain_or_aggregated<FakeExtension>,
                                          .categories = {IDrawingExtension::iid}});
    }
    static int noticesOf(DrawingItem& item) { return static_cast<FakeExtension&>(*item.getExtension()).notices; }
    // The change state becomes 0 (nothing changed).
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }
    // The ids of the document's drawings in list order.
    std::vector<uint32_t> listIds()
    {
        std::vector<uint32_t> ids;
        for (const core::ComPtr<DrawingItem>& d : document->getDrawings()) ids.push_back(d->getId());
        return ids;
    }

    CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    MergeStandInDocument* self = nullptr;
    RecordingAttachedView* view = nullptr;

private:
    bool viewRegistered_ = false;
};

}  // namespace tabra::test
