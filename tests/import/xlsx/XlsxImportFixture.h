#pragma once
// A document read from a package made by the test, and what the tests read back of it, in a
// process with the platform's services as the host gives them (its compatibility version and
// measuring included).
#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "import/xlsx/XlsxImporter.h"
#include "model/area/NamedAreas.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ITabraDocument.h"
#include "model/DocumentTestSupport.h"
#include "services/PlatformServices.h"
#include "import/xlsx/XlsxTestPackages.h"

namespace tabra::xlsx::test {

class XlsxImportTest : public ::testing::Test {
protected:
    XlsxImportTest() { services::register_platform_services(process_.process()); }

    void SetUp() override { ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK); }

    void import(const Parts& parts, uint64_t options = 0)
    {
        core::ComPtr<core::IByteStream> stream = zipOf(parts);
        XlsxImporter(options).importPackage(*stream, *document);
    }
    // The document's cells as tab-separated text, rows ending in "\n".
    std::string text()
    {
        std::u16string out;
        document->getTabSeparatedText(out, false);
        return core::utf16_to_utf8(out);
    }
    // The cell's format; the empty one when there is no cell.
    CellFormat cellFormat(int32_t row, int32_t column)
    {
        FormatPairView view;
        if (!document->findCell(row, column, view) || !view.second()) return CellFormat();
        return *view.second();
    }
    uint32_t property(const CellFormat& format, int n)
    {
        uint32_t value = 0;
        EXPECT_TRUE(format.getProperty(n, value)) << "property " << n;
        return value;
    }

private:
    tabra::test::CurrentProcess process_;  // made before the document and gone after it

protected:
    core::ComPtr<ITabraDocument> document;
};

}  // namespace tabra::xlsx::test
