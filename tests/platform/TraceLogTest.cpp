/*
 * Writes trace events to a real file and has Python's json module read them back, so the format is
 * judged by an independent parser. The fixture points the process-wide settings at a private
 * folder before each test and resets them afterwards. A test creates events from the shared log,
 * adds properties, calls write(), and then compares or counts the lines that readBack() returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Settings.h"
#include "core/TraceLog.h"

namespace {

namespace fs = std::filesystem;

// Reads the trace file back with Python's json module: one line per event, the time checked for
// its form and left out, the rest printed as ASCII JSON in the file's field order.
constexpr const char* kReader = R"(import json, re, sys
for line in open(sys.argv[1], encoding='utf-8'):
    event = json.loads(line)
    assert re.fullmatch(r'\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z', event.pop('time')), line
    print(json.dumps(event, ensure_ascii=True))
)";

class TraceLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("tabra-trace-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        traceFile_ = (folder_ / "trace.jsonl").string();
        // The unnamed stream is destroyed at the end of this statement, so the script is flushed
        // and closed before Python opens it.
        std::ofstream(folder_ / "reader.py") << kReader;
        core::settings().setTraceFile(traceFile_);
        core::settings().setTraceLevel(3);
        log_ = core::create_trace_log();
        ASSERT_TRUE(log_);
    }
    void TearDown() override
    {
        // The settings outlive the test, so the trace file and level must not leak into the next
        // one.
        core::settings().resetToInitial();
        fs::remove_all(folder_);
    }

    // The file's events as Python reads them, one line each.
    std::vector<std::string> readBack() const
    {
        std::string command = "/usr/bin/python3 " + (folder_ / "reader.py").string() + " " + traceFile_;
        FILE* pipe = ::popen(command.c_str(), "r");
        std::vector<std::string> lines;
        if (!pipe) return lines;
        std::string current;
        // c is an int so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(pipe)) != EOF;) {
            if (c == '\n') {
                lines.push_back(current);
                current.clear();
            } else {
                current.push_back(static_cast<char>(c));
            }
        }
        // pclose waits for Python and returns its exit status, which is nonzero if a line is not
        // valid JSON or its time has the wrong form.
        EXPECT_EQ(::pclose(pipe), 0) << "the reader rejected the trace file";
        return lines;
    }

    fs::path folder_;
    std::string traceFile_;
    core::ComPtr<core::ITraceLog> log_;
};

// The level in the settings is an upper bound: at 3, events of level 1 and 3 pass and 4 does not.
// An empty file name turns tracing off even for an existing log. An event can still be created
// then, but write() answers false and no file appears.
TEST_F(TraceLogTest, EnabledByTraceFileAndLevel)
{
    EXPECT_TRUE(log_->isEnabled(3, "tabra", "Sheet"));
    EXPECT_TRUE(log_->isEnabled(1, "tabra", "Sheet"));
    EXPECT_FALSE(log_->isEnabled(4, "tabra", "Sheet"));
    core::settings().setTraceFile("");
    EXPECT_FALSE(log_->isEnabled(1, "tabra", "Sheet"));
    auto event = log_->createEvent(1, "tabra", "Sheet", u"File", 1);
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->write());
    EXPECT_FALSE(fs::exists(traceFile_));
}

TEST_F(TraceLogTest, EventsAreJsonLines)
{
    auto event = log_->createEvent(3, "tabra", "Sheet", u"TabraZEDOImpl", 412);
    ASSERT_TRUE(event);
    event->addProperty(u"Reason", u"SpreadsheetDocumentError");
    event->addProperty(u"Error", u"FormatIndexOutOfBounds");
    EXPECT_TRUE(event->write());

    // The literal is split because \xFF would otherwise take the following "ba" as further hex
    // digits. The byte is not valid UTF-8 and comes back as U+FFFD; the null category and source
    // come back as empty strings.
    auto odd = log_->createEvent(2, "ta\xFF" "bra", nullptr, nullptr, -1);
    ASSERT_TRUE(odd);
    // The unpaired surrogate at the end also becomes U+FFFD, while the emoji survives as a proper
    // pair.
    odd->addProperty(u"Text", u"quote\" back\\ line\n tab\t ctl\x01 Ж 😀 lone\xD800");
    odd->addProperty(u"Error", u"first");
    odd->addProperty(u"Error", u"second");  // replaces the first
    EXPECT_TRUE(odd->write());

    std::vector<std::string> expected = {
        R"({"level": 3, "component": "tabra", "category": "Sheet", "source": "TabraZEDOImpl", "line": 412, )"
        R"("properties": {"Reason": "SpreadsheetDocumentError", "Error": "FormatIndexOutOfBounds"}})",
        R"({"level": 2, "component": "ta\ufffdbra", "category": "", "source": "", "line": -1, )"
        R"("properties": {"Text": "quote\" back\\ line\n tab\t ctl\u0001 \u0416 \ud83d\ude00 lone\ufffd", )"
        R"("Error": "second"}})",
    };
    EXPECT_EQ(readBack(), expected);
}

TEST_F(TraceLogTest, PropertyCountIsBounded)
{
    auto event = log_->createEvent(3, "tabra", "Sheet", u"File", 1);
    ASSERT_TRUE(event);
    // The ten properties past the limit are dropped without making write() fail.
    for (size_t i = 0; i < core::kMaxTraceEventProperties + 10; ++i) {
        std::string name = "p" + std::to_string(i);
        event->addProperty(std::u16string(name.begin(), name.end()), u"v");
    }
    EXPECT_TRUE(event->write());
    std::vector<std::string> lines = readBack();
    ASSERT_EQ(lines.size(), 1u);
    size_t count = 0;
    // No other field has the value "v", so each match is one property.
    for (size_t at = 0; (at = lines[0].find(": \"v\"", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, core::kMaxTraceEventProperties);
}

TEST_F(TraceLogTest, LinesOfConcurrentWritersNeverInterleave)
{
    constexpr int kThreads = 8;
    constexpr int kEvents = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEvents; ++i) {
                auto event = log_->createEvent(3, "tabra", "Sheet", u"Thread", t);
                // Each thread repeats its own letter, thread 2 for example 'c', 300 times. Lines
                // that ran into each other would break the JSON or the count of 8 * 50 = 400.
                event->addProperty(u"Payload", std::u16string(300, char16_t(u'a' + t)));
                event->write();
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(readBack().size(), size_t(kThreads * kEvents));
}

}  // namespace
