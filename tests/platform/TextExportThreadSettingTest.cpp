// The settings of the threads that make the rows of a text export, that measure the row heights
// of an export and that deflate a large ZIP entry.
#include <gtest/gtest.h>

#include "core/Settings.h"

namespace core {
namespace {

// One thread setting: what it stores, and the effective count between 1 and its limit.
struct ThreadSetting {
    int32_t (Settings::*get)() const noexcept;
    void (Settings::*set)(int32_t) noexcept;
    int32_t (Settings::*effective)() const noexcept;
    int32_t limit;
};

void checkThreadSetting(const ThreadSetting& setting)
{
    Settings& s = settings();
    const int32_t saved = (s.*setting.get)();
    const int32_t savedPdf = s.pdfExportThreads();
    const int32_t limit = setting.limit;
    const struct {
        int32_t set;
        int32_t stored;
        int32_t effectiveAtMost;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {0, 0, limit}, {-4, 0, limit}, {1000, 1000, limit}};
    for (const auto& c : cases) {
        (s.*setting.set)(c.set);
        EXPECT_EQ((s.*setting.get)(), c.stored) << c.set;
        EXPECT_GE((s.*setting.effective)(), 1) << c.set;
        EXPECT_LE((s.*setting.effective)(), c.effectiveAtMost) << c.set;
        if (c.set > 0 && c.set <= limit) {
            EXPECT_EQ((s.*setting.effective)(), c.set);
        }
        // The PDF export's setting is a separate one.
        EXPECT_EQ(s.pdfExportThreads(), savedPdf);
    }
    (s.*setting.set)(saved);
}

TEST(TextExportThreadSetting, ZeroAsksForTheHardwareAndEveryCountIsCapped)
{
    checkThreadSetting({&Settings::textExportThreads, &Settings::setTextExportThreads,
                        &Settings::effectiveTextExportThreads, kMaxTextExportThreads});
}

TEST(LayoutThreadSetting, ZeroAsksForTheHardwareAndEveryCountIsCapped)
{
    checkThreadSetting(
        {&Settings::layoutThreads, &Settings::setLayoutThreads, &Settings::effectiveLayoutThreads, kMaxLayoutThreads});
    // The text export's setting is a separate one.
    const int32_t saved = settings().layoutThreads();
    const int32_t savedText = settings().textExportThreads();
    settings().setLayoutThreads(3);
    EXPECT_EQ(settings().textExportThreads(), savedText);
    settings().setLayoutThreads(saved);
}

TEST(DeflateThreadSetting, ZeroAsksForTheHardwareAndEveryCountIsCapped)
{
    checkThreadSetting({&Settings::deflateThreads, &Settings::setDeflateThreads, &Settings::effectiveDeflateThreads,
                        kMaxDeflateThreads});
}

}  // namespace
}  // namespace core
