/*
 * Builds the XML parts of an ODS package as strings, zips them in memory and runs OdsImporter over
 * them into a document that the tests then question through short text facts. The builders nest:
 * rows go into tableOf, tables into contentOf, and packageOf adds the remaining parts to give the
 * Parts that importParts and failureOf take. OdsImportTest registers classes for notes, pictures
 * and the platform's services in its constructor, before SetUp makes the document. A test may call
 * SetUp again to continue with an empty document in the same process.
 */
#pragma once
// A document read from an ODS package that the test makes (parts it writes, or a file another
// program writes), in a process with the platform's services as the host gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "import/ods/OdsCellFacts.h"
#include "import/ods/OdsImporter.h"
#include "import/xlsx/DocumentDump.h"
#include "import/xlsx/XlsxTestPackages.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordDocumentFakes.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "services/PlatformServices.h"

namespace tabra::ods::test {

using xlsx::test::Parts;

// The fo and number prefixes are not declared here. Tests that use them insert the declarations in
// front of office:version=, so that attribute must stay and must follow a blank.
inline constexpr const char* kOfficeNamespaces =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
    R"(xmlns:config="urn:oasis:names:tc:opendocument:xmlns:config:1.0" )"
    R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
    R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
    R"(xmlns:xlink="http://www.w3.org/1999/xlink" )"
    R"(office:version="1.2")";

// content.xml whose spreadsheet holds the tables given (each "<table:table ...>...</table:table>").
inline std::string contentOf(const std::string& tables)
{
    // Tests search this string for the start tag of office:body to put automatic styles in front
    // of it, so the tag must keep its plain form without attributes.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") + kOfficeNamespaces +
           "><office:body><office:spreadsheet>" + tables + "</office:spreadsheet></office:body></office:document-content>";
}

// Name and rows go in unescaped, so a caller writes XML entities itself. The rows argument may
// also begin with column elements or hold groups and header rows.
inline std::string tableOf(const std::string& name, const std::string& rows)
{
    return "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
}

inline std::string stylesPart()
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles ") + kOfficeNamespaces +
           "><office:styles/></office:document-styles>";
}

// settings.xml giving the table's split modes and positions.
inline std::string settingsOf(const std::string& table, int horizontalMode, int horizontalPosition, int verticalMode, int verticalPosition)
{
    const auto item = [](const char* name, int value) {
        return std::string("<config:config-item config:name=\"") + name + "\" config:type=\"int\">" + std::to_string(value) +
               "</config:config-item>";
    };
    // One view with one table entry. Horizontal values concern columns and vertical ones rows:
    // positions 2 and 3 with frozen modes give three fixed rows and two fixed columns.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-settings ") + kOfficeNamespaces +
           ">\n <office:settings>\n  <config:config-item-set config:name=\"ooo:view-settings\">"
           "<config:config-item-map-indexed config:name=\"Views\"><config:config-item-map-entry>"
           "<config:config-item config:name=\"ViewId\" config:type=\"string\">view1</config:config-item>"
           "<config:config-item-map-named config:name=\"Tables\"><config:config-item-map-entry config:name=\"" + table + "\">" +
           item("HorizontalSplitMode", horizontalMode) + item("VerticalSplitMode", verticalMode) +
           item("HorizontalSplitPosition", horizontalPosition) + item("VerticalSplitPosition", verticalPosition) +
           "</config:config-item-map-entry></config:config-item-map-named></config:config-item-map-entry>"
           "</config:config-item-map-indexed></config:config-item-set>\n </office:settings></office:document-settings>";
}

inline Parts packageOf(const std::string& content, const std::string& settings = "")
{
    // Tests reach parts by position (content.xml at 1, styles.xml at 2), so a further part belongs
    // at the end, where settings.xml goes.
    Parts parts{{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}, {"styles.xml", stylesPart()}};
    if (!settings.empty()) parts.push_back({"settings.xml", settings});
    return parts;
}

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path)
{
    // A file that can't be opened reads as no bytes, without an exception.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class OdsImportTest : public ::testing::Test {
protected:
    OdsImportTest()
    {
        // Registration belongs to the constructor because SetUp may run several times in one test.
        services::register_platform_services(process_.process());
        // Notes get their objects from a stand-in of the component's drawing class.
        process_.process().registerClass({.clsid = kDrawingItemClassId, .creator = core::creator_plain_only<tabra::test::FakeNote>});
        // Imported pictures go into the pool in holders, which the component registers in a host.
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    }

    void SetUp() override
    {
        // Lets go of the document of an earlier SetUp before the pointer is filled again.
        document = nullptr;
        ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterized test contains a slash, which would make nested folders.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps apart test processes that run at the same time.
        folder = std::filesystem::temp_directory_path() / ("tabra-ods-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // options: 0 texts, 1 typed values.
    void importParts(const Parts& parts, uint64_t options = 0)
    {
        core::ComPtr<core::IByteStream> stream = xlsx::test::zipOf(parts);
        // The false asks for a whole import; the paste test builds its own importer with true.
        OdsImporter(options, false).import(*stream, *document);
    }
    void importFile(const std::filesystem::path& path, uint64_t options = 0)
    {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(fileBytes(path));
        OdsImporter(options, false).import(*stream, *document);
    }
    // The code of the wrong-format error the parts raise; 0 when they import.
    int failureOf(const Parts& parts, uint64_t options = 0)
    {
        // An exception of another type passes through and fails the test.
        try {
            importParts(parts, options);
        } catch (const core::FileException& e) {
            return e.code();
        }
        return 0;
    }

    std::string text()
    {
        std::u16string out;
        document->getTabSeparatedText(out, false);
        return core::utf16_to_utf8(out);
    }
    // A letter for the kind and then the value, such as "n 1500" for a number or "t plain" for a
    // text; empty where the cell holds nothing.
    std::string cell(int32_t row, int32_t column) { return cellFact(*document, row, column); }
    std::string note(int32_t row, int32_t column) { return noteFact(*document, row, column); }
    std::string layout() { return xlsx::test::DocumentDump(*document).layout(); }

    // Declared ahead of document: members are destroyed in reverse order, so the fixture's
    // reference to the document goes before the process does.
    tabra::test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
    std::filesystem::path folder;
};

}  // namespace tabra::ods::test
