#pragma once
// The tall sheet written as a package whose big entry the deflater cuts into many blocks, with a
// given number of deflate threads; and LibreOffice's CSV of such a package read to its last rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "export/xls/TallSheet.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "support/CommandOutput.h"
#include "support/ThreadSettingScope.h"

namespace tabra::test {

class TallPackageTest : public XlsWorkbookTest {
protected:
    // The package's bytes, written as threads<N>.<extension> in the test's folder.
    std::string packageWith(int32_t threads, DocumentFileType type, const std::string& extension)
    {
        deflateThreads_.set(threads);
        const std::string path = writeWorkbook("threads" + std::to_string(threads) + "." + extension, type);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The tall sheet's package is the same with 1, 3 and 8 deflate threads.
    void expectTheSameBytesWhateverTheThreads(DocumentFileType type, const std::string& extension)
    {
        makeTallSheet(*document, u"");
        const std::string oneThread = packageWith(1, type, extension);
        ASSERT_GT(oneThread.size(), 100000U);
        EXPECT_TRUE(packageWith(3, type, extension) == oneThread);
        EXPECT_TRUE(packageWith(8, type, extension) == oneThread);
    }

    void expectLibreOfficeReadsTheLastRows(const std::string& book)
    {
        const CommandResult converted =
            runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
                       "/lo --headless --convert-to csv --outdir '" + folder + "/csv' '" + book + "' 2>&1");
        ASSERT_EQ(converted.status, 0) << converted.out;
        const std::string csv = commandOutput("tail -c 200 '" + folder + "/csv/threads3.csv'");
        EXPECT_THAT(csv, ::testing::HasSubstr("\n8998,item 7,code 8998,"));
        EXPECT_THAT(csv, ::testing::HasSubstr("\n8999,item 8,code 8999,,,,serif"));
    }

private:
    DeflateThreadsScope deflateThreads_;
};

}  // namespace tabra::test
