#pragma once
// A real document, a measuring context and a layouter over both, in a process with the
// platform's services. The platform compatibility version is set per test and restored after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "core/Settings.h"
#include "layout/layouter/TabraLayouter.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/sheet/ColumnSet.h"

namespace tabra::test {

// The version at which every current rule applies.
inline constexpr int32_t kCurrentVersion = 80316;

// A document that records the rows whose records the layouter looked up.
class RowLookupRecordingDocument : public SheetDocument {
public:
    std::set<int32_t> rowsLookedUp;
    // The cells whose format was built, and the column formats looked up.
    int64_t cellFormatsBuilt = 0;
    int64_t columnFormatLookups = 0;
    bool findRow(int32_t row, int64_t*& out) override
    {
        rowsLookedUp.insert(row);
        return SheetDocument::findRow(row, out);
    }
    void getEffectiveCellFormat(int32_t row, int32_t column, CellFormat& out, bool resolveAlignment, bool mirror) override
    {
        ++cellFormatsBuilt;
        SheetDocument::getEffectiveCellFormat(row, column, out, resolveAlignment, mirror);
    }
    bool findColumnFormat(ColumnSet* set, int32_t column, const CellFormat*& out) override
    {
        ++columnFormatLookups;
        return SheetDocument::findColumnFormat(set, column, out);
    }
};

class LayouterFixture : public testing::Test {
public:
    LayouterFixture() : savedVersion_(core::settings().compatibilityVersion())
    {
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
        core::register_print_settings(process_.process());
    }
    ~LayouterFixture() override
    {
        layouter.reset();
        measure.reset();
        document.reset();
        core::settings().setCompatibilityVersion(savedVersion_);
    }

    // A new empty document, a new measuring context of the resolution made under the
    // compatibility version (it takes its width mode from it) and a new layouter over both.
    void bind(int32_t version = kCurrentVersion, int32_t dpi = 96, bool unscaled = false)
    {
        core::settings().setCompatibilityVersion(version);
        layouter.reset();
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<RowLookupRecordingDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)),
                  S_OK);
        document = core::ComPtr<ITabraDocument>::adopt(main);
        recording = static_cast<RowLookupRecordingDocument*>(static_cast<SheetDocument*>(main));
        measure = createInitializedMeasureContext(nullptr, {dpi, dpi});
        ASSERT_TRUE(measure);
        ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, layouter.putVoid()), S_OK);
        layouter->setDocument(document.get());
        layouter->setMeasureContext(measure.get());
        layouter->setUnscaled(unscaled);
    }

    ColumnSet* defaultSet() { return document->getDefaultColumnSet().get(); }
    void setRowHeight(int32_t row, int32_t height)
    {
        document->setRowFormat(row, formatWith(kPropHeight, static_cast<uint32_t>(height)));
    }
    void hideRow(int32_t row)
    {
        CellFormat format;
        document->getRowFormat(row, format);
        format.setProperty(kPropHidden, 1);
        document->setRowFormat(row, format);
    }
    void setColumnFormat(ColumnSet* set, int32_t column, std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat format;
        for (const auto& [property, value] : properties) format.setProperty(property, value);
        document->setColumnFormat(column, set, format);
    }

    CurrentProcess process_;
    int32_t savedVersion_;
    core::ComPtr<ITabraDocument> document;
    RowLookupRecordingDocument* recording = nullptr;
    core::ComPtr<IMeasureContext> measure;
    core::ComPtr<ITabraLayouter> layouter;
};

}  // namespace tabra::test
