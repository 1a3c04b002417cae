// The setting of the threads that make the rows of a text export.
#include <gtest/gtest.h>

#include "core/Settings.h"

namespace core {
namespace {

TEST(TextExportThreadSetting, ZeroAsksForTheHardwareAndEveryCountIsCapped)
{
    Settings& s = settings();
    const int32_t saved = s.textExportThreads();
    const int32_t savedPdf = s.pdfExportThreads();
    const struct {
        int32_t set;
        int32_t stored;
        int32_t effectiveAtMost;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {0, 0, kMaxTextExportThreads}, {-4, 0, kMaxTextExportThreads},
                 {1000, 1000, kMaxTextExportThreads}};
    for (const auto& c : cases) {
        s.setTextExportThreads(c.set);
        EXPECT_EQ(s.textExportThreads(), c.stored) << c.set;
        EXPECT_GE(s.effectiveTextExportThreads(), 1) << c.set;
        EXPECT_LE(s.effectiveTextExportThreads(), c.effectiveAtMost) << c.set;
        if (c.set > 0 && c.set <= kMaxTextExportThreads) {
            EXPECT_EQ(s.effectiveTextExportThreads(), c.set);
        }
        // The PDF export's setting is a separate one.
        EXPECT_EQ(s.pdfExportThreads(), savedPdf);
    }
    s.setTextExportThreads(saved);
}

}  // namespace
}  // namespace core
