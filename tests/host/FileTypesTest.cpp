// The host's file types, asked of the component through its scripting objects.
#include "FileTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ComponentHost.h"

namespace {

TEST(FileTypes, AreTheValuesOfTheComponentsEnumeration)
{
    host::ComponentHost component(host::ComponentHost::defaultComponentPath());
    const host::FileTypes types(component.process());
    // The order here is free, since each name is looked up by itself; the order of the list is
    // checked where names() is compared.
    for (const char* name : {"TBR", "XLS", "HTML", "TXT", "TBR7", "HTML3", "HTML4", "XLS95", "XLS97", "XLSX", "ANSITXT",
                             "DOCX", "ODS", "PDF", "HTML5", "PDF_A_1", "PDF_A_2", "PDF_A_3"}) {
        const host::FileType* type = types.byName(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->name, name);
    }
    // This compares pointers, not text: a name in another case must lead to the very same entry,
    // which the loop above has shown to exist for PDF_A_2.
    EXPECT_EQ(types.byName("pdf_a_2"), types.byName("PDF_A_2"));
    EXPECT_EQ(types.byName("PNG"), nullptr);
}

TEST(FileTypes, TheExtensionOfAPathSelectsOne)
{
    host::ComponentHost component(host::ComponentHost::defaultComponentPath());
    const host::FileTypes types(component.process());
    // Both "htm" and "html" lead to HTML, case is ignored, and the last dot decides, so "a.b.txt"
    // is TXT.
    const struct {
        const char* path;
        const char* type;
    } cases[] = {{"a.tbr", "TBR"},   {"a.xls", "XLS"},   {"dir/a.html", "HTML"}, {"a.htm", "HTML"}, {"A.HTM", "HTML"}, {"a.b.txt", "TXT"}, {"a.TBR7", "TBR7"},
                 {"A.XLSX", "XLSX"}, {"a.docx", "DOCX"}, {"a.ods", "ODS"},       {"a.pdf", "PDF"}};
    for (const auto& c : cases) {
        const host::FileType* type = types.ofPath(c.path);
        ASSERT_NE(type, nullptr) << c.path;
        EXPECT_EQ(type->name, c.type) << c.path;
        EXPECT_FALSE(type->extension.empty()) << c.path;
    }
    // No type results from a missing or empty extension, from a type's name used as one
    // ("pdf_a_1"), or from a dot in a folder's name: "dir.pdf/a" has no extension.
    for (const char* path : {"a", "a.", "a.tbr8", "a.pdf_a_1", "dir.pdf/a", "a.png"})
        EXPECT_EQ(types.ofPath(path), nullptr) << path;
}

TEST(FileTypes, ListTheirNamesAndExtensionsAndWhichTheComponentReadsByExtension)
{
    host::ComponentHost component(host::ComponentHost::defaultComponentPath());
    const host::FileTypes types(component.process());
    EXPECT_EQ(types.names(), "TBR, XLS, HTML, TXT, TBR7, HTML3, HTML4, XLS95, XLS97, XLSX, DOCX, ANSITXT, ODS, PDF, HTML5, "
                             "PDF_A_1, PDF_A_2, PDF_A_3");
    // Shorter than the list of names, because types such as HTML3 or PDF_A_1 add no extension of
    // their own; ".htm" is accepted for a path but not listed.
    EXPECT_EQ(types.extensions(), ".tbr, .xls, .html, .txt, .tbr7, .xlsx, .docx, .ods, .pdf");
    // Read takes "xls", "xlsx", "ods" and "txt" as those types and any other name as the native file.
    for (const char* path : {"a.tbr", "a.tbr7", "a.txt", "a.xlsx", "a.xls", "a.ods"})
        EXPECT_TRUE(types.ofPath(path)->readByExtension) << path;
    for (const char* path : {"a.html", "a.docx", "a.pdf"}) EXPECT_FALSE(types.ofPath(path)->readByExtension) << path;
}

TEST(FileTypes, AProcessWithoutTheEnumerationIsReported)
{
    core::ZOKA_Process process;
    try {
        // The enumeration is looked up during construction, so a process that lacks it fails here
        // and not at the first lookup.
        host::FileTypes types(process);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the component offers no SpreadsheetDocumentFileType");
    }
    process.shutdown();
}

}  // namespace
