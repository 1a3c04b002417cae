// The Workbook stream of a new compound file, and the failures of storage calls: the storage's
// file named, Win32 results by their low word.
#include "export/excel/biff/BiffWorkbookStream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "export/excel/biff/BiffFailures.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

// The two results take the two forms of the code. 0x80070005 is a Win32 error wrapped in an
// HRESULT, so its low word 5 is reported; STG_E_MEDIUMFULL is a storage code and is reported
// whole.
TEST(BiffWorkbookStreamTest, AFailedStorageCallNamesTheStorageFile)
{
    const fs::path path = fs::temp_directory_path() / ("tabra-biff-storage-" + std::to_string(::getpid()) + ".xls");
    core::ComPtr<core::IStorage> storage;
    ASSERT_EQ(core::StgCreateDocfile(path.u16string().c_str(), core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE,
                                     0, storage.put()),
              S_OK);
    struct Case {
        HRESULT result;
        // The line number that the exception carries, different for the two kinds of result.
        int line;
        const char* code;
    } cases[] = {
        {static_cast<HRESULT>(0x80070005), 53, "0x00000005"},
        {core::STG_E_MEDIUMFULL, 54, "0x80030070"},
    };
    for (const Case& c : cases) {
        try {
            checkStorageResult(*storage, c.result);
            FAIL() << "no failure for " << c.code;
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.sourceFile(), u"BIFF");
            EXPECT_EQ(e.line(), c.line);
            // Looks for the file name alone, so the test doesn't depend on how the url writes the
            // folders before it.
            EXPECT_NE(e.url().find(path.filename().u16string()), std::u16string::npos);
            EXPECT_NE(e.text().find(core::utf8_to_utf16(c.code)), std::u16string::npos);
        }
    }
    EXPECT_NO_THROW(checkStorageResult(*storage, S_OK));
    // The storage holds the file open for exclusive use, so it is released before the file is
    // removed.
    storage.reset();
    fs::remove(path);
}

}  // namespace
}  // namespace tabra
