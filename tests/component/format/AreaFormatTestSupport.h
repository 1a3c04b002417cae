#pragma once
// Owners of the area format state for tests: an area of a real document as the scripting range
// keeps it, a drawing object that hands out its model drawing, a platform font value, and a
// process with the component, those classes and the peer comparer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Before tabra::testing is declared, so that its testing:: names GoogleTest.
#include "model/PeerOracle.h"

#include "component/ComponentProcess.h"
#include "component/format/AreaFormat.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/FontValue.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"

namespace tabra::test {

// An area of a document with the format operations; it answers the document handle, so that it
// can be the source of another area's applyFormatOf.
class TestArea : public core::ObjectRoot, public AreaFormat, public ITabraDocumentHandle {
public:
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IAreaFormat, IFormatAccess, ITabraDocumentHandle>(this, iid);
    }

    // An area of the document (null: detached).
    static core::ComPtr<IAreaFormat> make(ITabraDocument* document, const AreaRef& area)
    {
        auto* object = new core::Object<TestArea>();
        core::ComPtr<IAreaFormat> result(static_cast<IAreaFormat*>(object));
        object->document_ = document;
        object->state_.document = document;
        object->state_.area = area;
        return result;
    }
    static TestArea& of(IAreaFormat& format) { return static_cast<TestArea&>(format); }

    AreaFormatState& state() noexcept { return state_; }
    int refreshCount = 0;
    int notifyCount = 0;

    core::ComPtr<ITabraDocument> getDocumentInterface() override { return document_; }
    void getDescriptor(AreaRef& out) override { out = state_.area; }
    core::ComPtr<IUnknown> getTemplateParameterObject() override { return nullptr; }

protected:
    AreaFormatState& formatState() override { return state_; }
    void refreshArea() override { ++refreshCount; }
    void notifyAreaChanged() override { ++notifyCount; }

private:
    core::ComPtr<ITabraDocument> document_;
    AreaFormatState state_;
};

// A drawing's scripting object as far as applyFormatOf asks it.
class TestDrawingObject : public core::ObjectRoot, public IDrawingObject {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDrawingObject>(this, iid); }
    core::ComPtr<DrawingItem> getModelDrawing() override { return drawing; }

    static core::ComPtr<IDrawingObject> make(core::ComPtr<DrawingItem> item)
    {
        auto* object = new core::Object<TestDrawingObject>();
        core::ComPtr<IDrawingObject> result(object);
        object->drawing = std::move(item);
        return result;
    }

    core::ComPtr<DrawingItem> drawing;
};

// The platform's font value.
class TestFontValue : public core::ObjectRoot, public core::IFontValue {
public:
    static constexpr GUID kClassId = core::kFontValueClassId;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IFontValue>(this, iid); }
    void setFont(const core::Font& value) override { font = value; }
    void getFont(core::Font& out) override { out = font; }
    void setUndeterminedMask(uint32_t value) override { mask = value; }
    uint32_t getUndeterminedMask() override { return mask; }

    core::Font font;
    uint32_t mask = 0;
};

class AreaFormatTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override
    {
        registerWitnessComparer(process);
        process.registerClass({.clsid = TestFontValue::kClassId, .creator = core::creator_plain_or_aggregated<TestFontValue>});
    }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        document = newDocument();
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        document.reset();
        ComponentProcessTest::TearDown();
    }

    AreaRef rect(int32_t top, int32_t left, int32_t bottom, int32_t right) const
    {
        return AreaRef::makeRect(top, left, bottom, right, document->getDefaultColumnSet());
    }
    AreaRef rows(int32_t first, int32_t last) const { return AreaRef(first, last, document->getDefaultColumnSet()); }
    AreaRef columns(int32_t first, int32_t last) const
    {
        return AreaRef::makeColumns(first, last, document->getDefaultColumnSet());
    }
    core::ComPtr<IAreaFormat> area(const AreaRef& ref) const { return TestArea::make(document.get(), ref); }

    // The cell's own format and content record (empty ones when the cell does not exist).
    CellFormat cellFormat(int32_t row, int32_t column) const
    {
        FormatPairView cell;
        if (!document->findCell(row, column, cell) || !cell.second()) return {};
        return *cell.second();
    }
    ContentRecord cellContent(int32_t row, int32_t column) const
    {
        FormatPairView cell;
        if (!document->findCell(row, column, cell) || !cell.first()) return {};
        return *cell.first();
    }
    core::ComPtr<ITabraDocument> document;
};

}  // namespace tabra::test
