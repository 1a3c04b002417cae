/*
 * Builds workbook packages in memory in three steps. The worksheet function wraps sheet content in
 * a complete part, workbookParts turns a list of sheets into paths and texts, and zipOf deflates
 * such a list into a stream ready for reading. The steps share nothing but the namespace text, so
 * a test can add, replace or drop a part between the last two. Names and contents are pasted into
 * the XML as given, so the caller escapes them.
 */
#pragma once
// Packages made by the tests: ZIP archives in memory from part texts, and a workbook of sheets
// whose worksheet, shared-strings and styles parts the test gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "ext/Zip.h"

namespace tabra::xlsx::test {

using Parts = std::vector<std::pair<std::string, std::string>>;

inline core::ComPtr<core::IByteStream> zipOf(const Parts& parts)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    core::ComPtr<ext::IZipPacker> packer = ext::create_zip_packer();
    packer->openArchiveOnStream(stream.get(), u"", u"", 0, 0, 0, 0);
    // Each char is widened on its own, which gives correct UTF-16 for ASCII part names only. The
    // list order becomes the entry order.
    for (const auto& [name, text] : parts)
        packer->addEntry(std::u16string(name.begin(), name.end()), text.data(), text.size(), ext::ZipMethod::Deflated);
    // A ZIP archive ends with its central directory, so it has to be closed before anything reads
    // the stream.
    packer->closeArchive();
    // Packing moved the position; without the rewind a reader would not start at the first entry.
    stream->seek(0, core::SeekOrigin::Begin);
    return stream;
}

inline const char* kMainNs = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                             R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

inline std::string worksheet(const std::string& content)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet ") + kMainNs + ">" + content + "</worksheet>";
}

struct Sheet {
    std::string name;
    std::string xml;            // the worksheet part
    std::string state;          // "" visible, "hidden", "veryHidden"
    std::string target;         // the relationship's target; "worksheets/sheetN.xml" when empty
};

// A workbook of the sheets, with the shared strings and styles parts when given.
inline Parts workbookParts(const std::vector<Sheet>& sheets, const std::string& sharedStrings = "",
                           const std::string& styles = "", const std::string& workbookPr = "")
{
    const std::string rt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    Parts parts;
    parts.push_back({"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                    "<Relationship Id=\"rId1\" Type=\"" + rt + "officeDocument\" Target=\"xl/workbook.xml\"/>"
                                    "</Relationships>"});
    std::string workbook = std::string("<workbook ") + kMainNs + ">" + workbookPr + "<sheets>";
    std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Sheet ids start at rId10, so they never meet rId2 and rId3 below. The first sheet gets
        // rId10, sheetId 1 and worksheets/sheet1.xml.
        const std::string id = "rId" + std::to_string(i + 10);
        const std::string file = "worksheets/sheet" + std::to_string(i + 1) + ".xml";
        workbook += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" + id + "\"" +
                    (sheets[i].state.empty() ? "" : " state=\"" + sheets[i].state + "\"") + "/>";
        // A given target changes the relationship only; the part is still stored under the
        // numbered name.
        rels += "<Relationship Id=\"" + id + "\" Type=\"" + rt + "worksheet\" Target=\"" +
                (sheets[i].target.empty() ? file : sheets[i].target) + "\"/>";
        parts.push_back({"xl/" + file, sheets[i].xml});
    }
    // An empty text leaves out both the part and its relationship, so neither refers to the other
    // in vain.
    if (!sharedStrings.empty()) {
        rels += "<Relationship Id=\"rId2\" Type=\"" + rt + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.push_back({"xl/sharedStrings.xml", std::string("<sst ") + kMainNs + ">" + sharedStrings + "</sst>"});
    }
    if (!styles.empty()) {
        rels += "<Relationship Id=\"rId3\" Type=\"" + rt + "styles\" Target=\"styles.xml\"/>";
        parts.push_back({"xl/styles.xml", std::string("<styleSheet ") + kMainNs + ">" + styles + "</styleSheet>"});
    }
    // The workbook and its relationships go in last because the code above is still adding to
    // both.
    parts.push_back({"xl/workbook.xml", workbook + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
    return parts;
}

}  // namespace tabra::xlsx::test
