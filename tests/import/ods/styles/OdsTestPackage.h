#pragma once
// Packages of one table made by the tests (its automatic styles, its column descriptions and one
// row of texts), imported into a document in a process with the platform's services.
#include <gtest/gtest.h>

#include <string>

#include "core/Com.h"
#include "core/Stream.h"
#include "import/ods/OdsImporter.h"
#include "import/xlsx/XlsxTestPackages.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/interface/ITabraDocument.h"
#include "services/PlatformServices.h"

namespace tabra::ods::test {

inline const std::string kNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\"";

// A package of one table under the automatic styles, whose one row holds a text in each of the
// first columns (cellAttributes on each cell).
inline core::ComPtr<core::IByteStream> tablePackage(const std::string& automaticStyles, const std::string& columns, int filledColumns,
                                                    const std::string& cellAttributes = "")
{
    std::string row = "<table:table-row>";
    for (int c = 0; c < filledColumns; ++c) row += "<table:table-cell office:value-type=\"string\" " + cellAttributes + "><text:p>x</text:p></table:table-cell>";
    row += "</table:table-row>";
    const std::string content = "<office:document-content " + kNamespaces + "><office:automatic-styles>" + automaticStyles +
                                "</office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"T\">" + columns +
                                row + "</table:table></office:spreadsheet></office:body></office:document-content>";
    const std::string styles = "<office:document-styles " + kNamespaces + "><office:styles/></office:document-styles>";
    return xlsx::test::zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                              {"content.xml", content},
                              {"styles.xml", styles}});
}

class OdsPackageTest : public ::testing::Test {
protected:
    OdsPackageTest() { services::register_platform_services(process_.process()); }

    void SetUp() override { ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK); }

    void import(const core::ComPtr<core::IByteStream>& stream) { OdsImporter(0, false).import(*stream, *document); }
    // The cell's format; the empty one when there is no cell.
    CellFormat cellFormat(int32_t row, int32_t column)
    {
        FormatPairView view;
        if (!document->findCell(row, column, view) || !view.second()) return CellFormat();
        return *view.second();
    }

private:
    tabra::test::CurrentProcess process_;  // made before the document and gone after it

protected:
    core::ComPtr<ITabraDocument> document;
};

}  // namespace tabra::ods::test
