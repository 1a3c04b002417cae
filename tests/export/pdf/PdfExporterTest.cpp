// The exporter object by itself: it writes nothing without documents, and refuses document and
// layouter lists that do not pair up before it touches its target.
#include <gtest/gtest.h>

#include "PdfTestSupport.h"
#include "core/Exception.h"
#include "export/pdf/PdfExporter.h"

namespace tabra::pdf {
namespace {

class PdfExporterTest : public test::PdfProcessTest {
protected:
    core::ComPtr<IPdfExporter> newExporter()
    {
        core::ComPtr<IPdfExporter> exporter;
        // An EXPECT is used because gtest's ASSERT macros return without a value and cannot stand
        // in a function that returns one. Callers therefore check the pointer before using it.
        EXPECT_EQ(PDFExporter::creator(nullptr, IPdfExporter::iid, exporter.putVoid()), S_OK);
        return exporter;
    }
};

TEST_F(PdfExporterTest, WithoutDocumentsNothingIsWrittenNotEvenAHeader)
{
    core::ComPtr<IPdfExporter> exporter = newExporter();
    ASSERT_TRUE(exporter);
    // The first call comes before any setDocuments, the second after empty lists and with the
    // flags turned on.
    exporter->exportTo(false, false, false, 0, nullptr);
    exporter->setDocuments({}, {}, output.get(), 0, 0, 0);
    exporter->exportTo(true, true, true, 3, nullptr);
    EXPECT_EQ(output->size(), 0u);
}

TEST_F(PdfExporterTest, ListsThatDoNotPairUpAreRefused)
{
    core::ComPtr<IPdfExporter> exporter = newExporter();
    ASSERT_TRUE(exporter);
    EXPECT_THROW(exporter->setDocuments({nullptr}, {}, output.get(), 0, 0, 0), core::IllegalArgumentException);
    // Lists of equal length are still refused when their members are null.
    EXPECT_THROW(exporter->setDocuments({nullptr}, {nullptr}, output.get(), 0, 0, 0), core::IllegalArgumentException);
    EXPECT_THROW(exporter->addDocumentToStream(nullptr, nullptr, output.get(), 0, 0), core::IllegalArgumentException);
    // Exporting after the refusals shows that no refused document was kept.
    exporter->exportTo(false, false, false, 0, nullptr);
    EXPECT_EQ(output->size(), 0u);
}

TEST(PdfExporterCreation, RefusesAMissingResultPointer)
{
    // The null pointer is answered with an error code, not an exception, and must not be written
    // through.
    EXPECT_EQ(PDFExporter::creator(nullptr, IPdfExporter::iid, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tabra::pdf
