// The ODS exporter object: made plain and aggregated, the one interface it answers, the sheets it
// is given with their layouters and painters, and the errors of its export operations.
#include "export/ods/exporter/OdsExporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Stream.h"
#include "core/Utf.h"
#include "export/ods/OdsSheetFixture.h"
#include "ext/ZipServices.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/interface/IXlsExporter.h"

namespace tabra {
namespace {

// Creates the exporter through its COM creator, alone or inside an outer object, hands it
// documents with their layouters and looks at the sheet records it keeps. Tests act through
// IOdsExporter and use state to read the records behind it. The records stay with the exporter
// from one export to the next, while the grid built for an export is gone once it ends. Failures
// are checked too: refused interfaces, missing layouters, and exports without a sheet or a stream.
class OdsExporterTest : public test::OdsSheetFixture {
protected:
    void SetUp() override { bind(); }

    core::ComPtr<IOdsExporter> makeExporter()
    {
        core::ComPtr<IOdsExporter> exporter;
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. After a failure the caller gets whatever the pointer holds.
        EXPECT_EQ(ods::OdsExporter::creator(nullptr, IOdsExporter::iid, exporter.putVoid()), S_OK);
        return exporter;
    }
    // The downcast is valid only for an exporter made by OdsExporter::creator. The reference does
    // not keep the object alive, so the caller's pointer must outlast it.
    static const ods::OdsExporter& state(IOdsExporter& exporter) { return static_cast<const ods::OdsExporter&>(exporter); }
    // The message of the export error the operation raises.
    template <typename Operation>
    static std::string exportError(Operation operation)
    {
        // Only a TabraException is caught; an exception of another type leaves the helper and
        // fails the test by itself.
        try {
            operation();
        } catch (const TabraException& error) {
            EXPECT_EQ(error.code(), TabraException::kExportError);
            return core::utf16_to_utf8(error.detail());
        }
        // Reached only when the operation raised nothing, which is a failure in its own right,
        // whatever the caller does with the empty text.
        ADD_FAILURE() << "no export error";
        return {};
    }
};

TEST_F(OdsExporterTest, ThePlainObjectAnswersIUnknownAndItsInterfaceOnly)
{
    core::ComPtr<IUnknown> unknown;
    ASSERT_EQ(ods::OdsExporter::creator(nullptr, IUnknown::iid, unknown.putVoid()), S_OK);
    core::ComPtr<IOdsExporter> exporter = core::query<IOdsExporter>(unknown.get());
    ASSERT_TRUE(exporter);
    // COM tells objects apart by their IUnknown pointer, so asking any interface for IUnknown must
    // lead back to the same address.
    EXPECT_EQ(core::query<IUnknown>(exporter.get()).get(), unknown.get());

    // The pointer starts out as something other than null, so finding null afterwards proves that
    // the refused call cleared it.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(unknown->QueryInterface(IXlsExporter::iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    other = reinterpret_cast<void*>(1);
    EXPECT_EQ(ods::OdsExporter::creator(nullptr, IXlsExporter::iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(ods::OdsExporter::creator(nullptr, IOdsExporter::iid, nullptr), E_POINTER);
}

TEST_F(OdsExporterTest, TheAggregatedObjectHoldsTheModuleUntilItsLastRelease)
{
    const long locks = core::module_lock_count();
    {
        core::ComPtr<IUnknown> outerUnknown;
        ASSERT_EQ(core::create_plain<test::TestOuter>(IUnknown::iid, outerUnknown.putVoid()), S_OK);
        auto* outer = static_cast<core::Object<test::TestOuter>*>(outerUnknown.get());
        // Taken after the outer object exists, so that the difference measured below is the inner
        // object's alone.
        const long withOuter = core::module_lock_count();
        // Under COM's aggregation rules the inner object must be asked for IUnknown. The pointer
        // it returns controls the inner object's own lifetime, and the outer object keeps it in
        // inner.
        ASSERT_EQ(ods::OdsExporter::creator(outerUnknown.get(), IUnknown::iid, reinterpret_cast<void**>(&outer->inner)), S_OK);
        EXPECT_EQ(core::module_lock_count(), withOuter + 1);
        core::ComPtr<IOdsExporter> exporter = core::query<IOdsExporter>(outerUnknown);
        ASSERT_TRUE(exporter);
        // Its references are the outer object's.
        EXPECT_EQ(core::query<IUnknown>(exporter.get()).get(), outerUnknown.get());
        // With a sheet added, the final release also has to work for an exporter that holds a
        // document and a layouter.
        exporter->addSheet(document.get(), layouter.get());
    }
    // Leaving the block releases the exporter pointer first and the outer object after it; the
    // count returns to its start only if both objects are gone.
    EXPECT_EQ(core::module_lock_count(), locks);
}

TEST_F(OdsExporterTest, ADocumentAddedAloneIsSheet1NamedWithoutANumber)
{
    const core::ComPtr<IOdsExporter> exporter = makeExporter();
    exporter->addSheet(document.get(), layouter.get());
    const ods::OdsExporter& held = state(*exporter);
    ASSERT_EQ(held.sheets().size(), 1u);
    const ods::SheetData& sheetData = held.sheets()[0];
    EXPECT_EQ(sheetData.sheetNumber, 1);
    EXPECT_EQ(sheetData.name, u"Sheet1");
    EXPECT_TRUE(sheetData.singleSheet);
    EXPECT_TRUE(held.singleSheet());
    EXPECT_EQ(sheetData.document.get(), document.get());
    EXPECT_EQ(sheetData.layouter.get(), layouter.get());
    // The metrics and the measure context are those of the layouter itself, so the record measures
    // exactly as the layouter does.
    EXPECT_EQ(sheetData.metrics, layouter->getMetrics());
    EXPECT_EQ(sheetData.measure.get(), layouter->getMeasureContext());
    EXPECT_TRUE(sheetData.painter);
    ASSERT_EQ(held.layouters().size(), 1u);
}

TEST_F(OdsExporterTest, SheetsGivenTogetherAreNumberedAndValidlyNamed)
{
    // The second document gets a layouter of its own, but both layouters share the fixture's
    // measure context.
    const core::ComPtr<ITabraDocument> second = test::newDocument();
    core::ComPtr<ITabraLayouter> secondLayouter;
    ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, secondLayouter.putVoid()), S_OK);
    secondLayouter->setDocument(second.get());
    secondLayouter->setMeasureContext(measure.get());

    const core::ComPtr<IOdsExporter> exporter = makeExporter();
    // One name holds a colon and the other is empty. The checks below ask only that the resulting
    // names are not empty and have no colon, and leave the exact wording open.
    exporter->setSheets({document.get(), second.get()}, {u"Totals: 2026", u""}, {layouter.get(), secondLayouter.get()});
    const ods::OdsExporter& held = state(*exporter);
    ASSERT_EQ(held.sheets().size(), 2u);
    EXPECT_FALSE(held.singleSheet());
    for (size_t i = 0; i < 2; ++i) {
        // Sheet numbers start at 1, so the record at index 0 is sheet 1.
        EXPECT_EQ(held.sheets()[i].sheetNumber, static_cast<int32_t>(i + 1));
        EXPECT_FALSE(held.sheets()[i].singleSheet);
        EXPECT_FALSE(held.sheets()[i].name.empty());
        EXPECT_EQ(held.sheets()[i].name.find(u':'), std::u16string::npos);
    }
    EXPECT_EQ(held.sheets()[1].layouter.get(), secondLayouter.get());
    // Given again, the list is replaced.
    exporter->setSheets({second.get()}, {u"Only"}, {secondLayouter.get()});
    ASSERT_EQ(held.sheets().size(), 1u);
    EXPECT_EQ(held.sheets()[0].name, u"Only");
    EXPECT_EQ(held.layouters().size(), 1u);
    // A layouter missing for a document is refused.
    EXPECT_ANY_THROW(exporter->setSheets({document.get(), second.get()}, {}, {layouter.get()}));
    EXPECT_ANY_THROW(exporter->addSheet(nullptr, layouter.get()));
}

TEST_F(OdsExporterTest, ExportingWithoutASheetRaisesTheNoDataErrorAndWithoutAStreamAnArgumentError)
{
    const core::ComPtr<IOdsExporter> exporter = makeExporter();
    const std::string noData = core::utf16_to_utf8(loadResourceString("IDS_TABRAEXCEPTION_EXPORT_NODATA"));
    EXPECT_NE(exportError([&] { exporter->exportToFile(u"/tmp/never.ods"); }).find(noData), std::string::npos);
    // The stream is null as well, yet the error is the one for missing data: the check for sheets
    // comes before the check of the stream.
    EXPECT_NE(exportError([&] { exporter->exportToStream(nullptr); }).find(noData), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.ods"));
    exporter->addSheet(document.get(), layouter.get());
    // Now that there is a sheet, the null stream is what fails, and as an argument error, not as
    // the export error above.
    EXPECT_THROW(exporter->exportToStream(nullptr), core::IllegalArgumentException);
}

TEST_F(OdsExporterTest, ASecondExportWritesTheSamePackageAndNoneHoldsTheGridAfterwards)
{
    ext::register_zip_services(process_.process());
    putCell(0, 0, test::formatWith({}), u"a");
    putCell(1, 1, test::formatWith({}), u"b");
    const core::ComPtr<IOdsExporter> exporter = makeExporter();
    exporter->addSheet(document.get(), layouter.get());
    // Each call exports to a new stream and rewinds it before reading, as writing leaves the
    // position at the end.
    const auto packageBytes = [&] {
        const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        exporter->exportToStream(stream.get());
        stream->seek(0, core::SeekOrigin::Begin);
        return core::read_all(*stream, core::kMaxMemoryStreamSize);
    };
    const std::vector<uint8_t> first = packageBytes();
    const ods::SheetData& held = state(*exporter).sheets()[0];
    // The grid is emptied after an export, so the next one has to build it again from the document
    // and cannot add to old rows.
    EXPECT_TRUE(held.gridRows.empty());
    EXPECT_TRUE(held.grid.rowEdges.empty());
    // Guards the comparison below, which two empty packages would also pass.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(packageBytes(), first);
}

TEST_F(OdsExporterTest, ANewSheetRecordAndASecondLayouter)
{
    const ods::SheetData fresh;
    // A new record already knows the letters of the first 26 columns, A to Z, before any sheet is
    // attached.
    ASSERT_EQ(fresh.columnLetters.size(), 26u);
    EXPECT_EQ(fresh.columnLetters.front(), u"A");
    EXPECT_EQ(fresh.columnLetters.back(), u"Z");
    EXPECT_EQ(fresh.sheetNumber, 0);
    EXPECT_TRUE(fresh.name.empty());
    EXPECT_TRUE(fresh.singleSheet);
    EXPECT_FALSE(fresh.layouter);

    ods::SheetData record;
    record.document = document;
    record.attachLayouter(layouter.get());
    const IDrawingPainter* firstPainter = record.painter.get();
    core::ComPtr<ITabraLayouter> second;
    ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, second.putVoid()), S_OK);
    second->setDocument(document.get());
    second->setMeasureContext(measure.get());
    // AddRef returns the raised count, so taking 1 off gives the count before the call, and the
    // Release that follows restores it.
    const uint32_t held = layouter->AddRef() - 1;
    layouter->Release();
    record.attachLayouter(second.get());
    // Exactly one reference fewer than before: attaching the second layouter made the record let
    // go of the first.
    EXPECT_EQ(layouter->AddRef() - 1, held - 1);
    layouter->Release();
    EXPECT_EQ(record.layouter.get(), second.get());
    // The metrics have to change together with the layouter, or the record would go on measuring
    // with those of the one it released.
    EXPECT_EQ(record.metrics, second->getMetrics());
    EXPECT_TRUE(record.painter);
    EXPECT_NE(record.painter.get(), firstPainter);
}

}  // namespace
}  // namespace tabra
