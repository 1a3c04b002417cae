// Hostile and broken packages: each imports or fails with the wrong-format error, within bounded
// memory, and no link leaves the package.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Stream.h"
#include "import/ods/OdsImportFixture.h"
#include "import/ods/OdsPackage.h"
#include "support/LargestAllocation.h"

namespace tabra::ods::test {
namespace {

std::string oneCellTable() { return tableOf("T", "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>"); }

// Nested entities that are small in the file and huge when expanded: a1 is ten times a0, a2 ten
// times a1, and so on to a9, which stands for 10^9 copies of the five-letter "laugh", about 5 GB.
// The single cell refers to a9, so an importer that expanded it in full would break the memory
// bound of the test.
std::string billionLaughs()
{
    std::string doctype = "<?xml version=\"1.0\"?><!DOCTYPE office:document-content [<!ENTITY a0 \"laugh\">";
    for (int i = 1; i < 10; ++i)
        doctype += "<!ENTITY a" + std::to_string(i) + " \"" + [&] {
            std::string refs;
            for (int j = 0; j < 10; ++j) refs += "&a" + std::to_string(i - 1) + ";";
            return refs;
        }() + "\">";
    doctype += "]>";
    return doctype + "<office:document-content " + kOfficeNamespaces + "><office:body><office:spreadsheet>" +
           tableOf("T", "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>&a9;</text:p></table:table-cell></table:table-row>") +
           "</office:spreadsheet></office:body></office:document-content>";
}

// The parts come from a function, so each package is built only when the loop reaches its case.
struct Hostile {
    const char* name;
    std::function<Parts()> parts;
};

TEST_F(OdsImportTest, HostilePackagesFailAsTheWrongFormatWithinBoundedMemory)
{
    // Apart from the first and the wrong-root content, every case starts from the same one-cell
    // package and damages one thing, so the failure comes from that damage. The erase calls go by
    // position and rely on packageOf placing content.xml at index 1 and styles.xml at index 2; a
    // change of that order would make the cases test the wrong part.
    const Hostile cases[] = {
        {"billion laughs", [] { return packageOf(billionLaughs()); }},
        {"no styles.xml", [] {
             Parts parts = packageOf(contentOf(oneCellTable()));
             parts.erase(parts.begin() + 2);
             return parts;
         }},
        {"no content.xml", [] {
             Parts parts = packageOf(contentOf(oneCellTable()));
             parts.erase(parts.begin() + 1);
             return parts;
         }},
        {"truncated content.xml", [] {
             const std::string content = contentOf(oneCellTable());
             // Half the text leaves elements unclosed, so the XML is not well-formed.
             return packageOf(content.substr(0, content.size() / 2));
         }},
        {"content.xml of another root", [] { return packageOf("<office:document-styles " + std::string(kOfficeNamespaces) + "/>"); }},
        {"settings.xml of another root", [] {
             // Here the part is added, not replaced: content and styles stay good, yet a wrong
             // root in the settings must still fail the import.
             Parts parts = packageOf(contentOf(oneCellTable()));
             parts.push_back({"settings.xml", "<office:document-content " + std::string(kOfficeNamespaces) + "/>"});
             return parts;
         }},
    };
    const bool seen = ::tabra::test::allocationsSeen();
    for (const Hostile& c : cases) {
        SetUp();
        // Built before the measurement starts, so that the strings made here do not count towards
        // the largest allocation.
        const Parts parts = c.parts();
        int code = 0;
        const size_t largest = ::tabra::test::largestAllocation([&] { code = failureOf(parts); });
        EXPECT_EQ(code, core::FileException::kWrongFormat) << c.name;
        // The bound of 16 MiB applies to the largest single allocation, not to the total, and is
        // checked only where allocations can be observed. The error code is checked either way.
        if (seen) {
            EXPECT_LT(largest, size_t(16) << 20) << c.name;
        }
    }
}

TEST_F(OdsImportTest, StreamsThatHoldNoPackageFailWithTheStreamsUrl)
{
    // No bytes at all, a ZIP signature with nothing after it, and plain text: each must end in the
    // exception, as a normal return reaches ADD_FAILURE.
    for (const std::string& bytes : {std::string(), std::string("PK\x03\x04", 4), std::string("not a zip at all")}) {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        try {
            OdsImporter(0, false).import(*stream, *document);
            ADD_FAILURE() << "no error";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
            EXPECT_EQ(e.sourceFile(), u"ImportODS");
        }
    }
}

// A ZIP archive of stored entries written byte by byte, so that it may hold names a packer
// refuses to write.
std::vector<uint8_t> storedZipOf(const Parts& parts)
{
    std::vector<uint8_t> out, directory;
    // ZIP fields are little-endian, so the low byte goes first: 0x0403 is written as 03 04. u32
    // builds on this by writing its low half before its high half.
    const auto u16 = [](std::vector<uint8_t>& to, uint32_t v) { to.push_back(uint8_t(v)), to.push_back(uint8_t(v >> 8)); };
    const auto u32 = [&](std::vector<uint8_t>& to, uint32_t v) { u16(to, v & 0xFFFF), u16(to, v >> 16); };
    const auto crcOf = [](const std::string& data) {
        uint32_t crc = 0xFFFFFFFF;
        for (unsigned char c : data) {
            crc ^= c;
            // Bitwise CRC-32 as ZIP uses it. 0u - (crc & 1) is all ones when the low bit is set
            // and zero otherwise, so the polynomial is applied without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        return ~crc;
    };
    for (const auto& [name, data] : parts) {
        // The offset is taken before the local header is written, because the directory entry must
        // point at the start of that header.
        const uint32_t offset = uint32_t(out.size()), crc = crcOf(data), size = uint32_t(data.size());
        // Method 0 means stored, so the packed and unpacked sizes are the same number. The date
        // 0x21 is 1 January 1980 (month 1 << 5 | day 1), since a zero month or day would be no
        // valid date.
        u32(out, 0x04034b50), u16(out, 20), u16(out, 0), u16(out, 0), u16(out, 0), u16(out, 0x21);
        u32(out, crc), u32(out, size), u32(out, size), u16(out, uint32_t(name.size())), u16(out, 0);
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), data.begin(), data.end());
        u32(directory, 0x02014b50), u16(directory, 20), u16(directory, 20), u16(directory, 0), u16(directory, 0), u16(directory, 0);
        u16(directory, 0x21), u32(directory, crc), u32(directory, size), u32(directory, size), u16(directory, uint32_t(name.size()));
        u16(directory, 0), u16(directory, 0), u16(directory, 0), u16(directory, 0), u32(directory, 0), u32(directory, offset);
        directory.insert(directory.end(), name.begin(), name.end());
    }
    // The directory's start must be known before it is appended; the end record gives its size and
    // this position. With no parts, only the end record is written.
    const uint32_t directoryAt = uint32_t(out.size());
    out.insert(out.end(), directory.begin(), directory.end());
    u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, uint32_t(parts.size())), u16(out, uint32_t(parts.size()));
    u32(out, uint32_t(directory.size())), u32(out, directoryAt), u16(out, 0);
    return out;
}

// The first import shows that the hand-written archive is readable, so the later refusals are due
// to the added entry name. The third name enters a folder and then climbs two levels, ending above
// the root.
TEST_F(OdsImportTest, AnEntryThatLeavesThePackageIsRefused)
{
    // The package is good without the entry.
    core::ComPtr<core::IByteStream> good = core::create_memory_stream(storedZipOf(packageOf(contentOf(oneCellTable()))));
    OdsImporter(0, false).import(*good, *document);
    EXPECT_EQ(text(), "x");
    for (const char* name : {"../outside.xml", "/etc/passwd", "Pictures/../../x.png"}) {
        Parts parts = packageOf(contentOf(oneCellTable()));
        parts.push_back({name, "<x/>"});
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream(storedZipOf(parts));
        try {
            OdsImporter(0, false).import(*stream, *document);
            ADD_FAILURE() << name << ": no error";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << name;
        }
    }
}

// A part name comes back with a leading slash, "." and ".." resolved and letter case kept.
// "Pictures/../Thumbnails/t.png" goes down one level and back up, so it stays inside;
// "Pictures/../../x" climbs once more and gives nothing, as do absolute paths, URLs, backslashes
// and the empty link.
TEST(OdsPackageLinks, OnlyRelativeLinksThatStayInsideThePackageNameAPart)
{
    const struct {
        const char16_t* link;
        const char16_t* part;  // null: none
    } cases[] = {
        {u"Pictures/100.png", u"/Pictures/100.png"},
        {u"./Pictures/a.PNG", u"/Pictures/a.PNG"},
        {u"Pictures/../Thumbnails/t.png", u"/Thumbnails/t.png"},
        {u"../etc/passwd", nullptr},
        {u"Pictures/../../x", nullptr},
        {u"/etc/passwd", nullptr},
        {u"http://example.com/a.png", nullptr},
        {u"file:///etc/passwd", nullptr},
        {u"Pictures\\a.png", nullptr},
        {u"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::u16string> part = packagePartOfLink(c.link);
        if (c.part) {
            EXPECT_EQ(part, std::optional<std::u16string>(c.part)) << core::utf16_to_utf8(c.link);
        } else {
            EXPECT_FALSE(part) << core::utf16_to_utf8(c.link);
        }
    }
    // The length is given because the literal holds a NUL, at which the string would otherwise
    // end: 10 characters, the NUL and 4 more make 15.
    const std::u16string withNul(u"Pictures/a\0.png", 15);
    EXPECT_FALSE(packagePartOfLink(withNul));
}

TEST_F(OdsImportTest, APictureIsLoadedFromThePackageByItsLinkAsWritten)
{
    Parts parts = packageOf(contentOf(oneCellTable()));
    parts.push_back({"Pictures/dot.png", "not really a png"});
    core::ComPtr<core::IByteStream> stream = xlsx::test::zipOf(parts);
    const OdsPackage package(*stream);
    // The 16 bytes are those of the text stored above, so the picture is handed over without being
    // decoded. A link that differs in case, leaves the package or starts with a slash gives an
    // empty picture, not an exception.
    EXPECT_EQ(package.loadPackagePicture(u"Pictures/dot.png").bytes().size(), 16u);
    EXPECT_TRUE(package.loadPackagePicture(u"pictures/dot.png").bytes().empty());
    EXPECT_TRUE(package.loadPackagePicture(u"../Pictures/dot.png").bytes().empty());
    EXPECT_TRUE(package.loadPackagePicture(u"/Pictures/dot.png").bytes().empty());
}

}  // namespace
}  // namespace tabra::ods::test
