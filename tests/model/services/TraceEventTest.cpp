/*
 * Checks the trace events by reading back the lines that the capturing fixture collects. An event
 * is written only if there is a current process and the log records level three; otherwise the
 * call does nothing.
 */
#include "model/services/TraceEvent.h"

#include <gtest/gtest.h>

#include "model/TraceCapture.h"

namespace tabra {
namespace {

class TraceEventTest : public test::TraceCaptureTest {};

TEST_F(TraceEventTest, WritesOneEventOfLevelThreeWithItsCategorySourceAndLine)
{
    traceEvent(u"ColorIndexOutOfBounds", "Import", u"StaticFunctions", 42);
    // The expected line is the one right after this, so the call must stay directly below.
    const int line = __LINE__ + 1;
    traceSheetError(u"FormatIndexOutOfBounds");
    const std::vector<std::string> written = traceLines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_NE(written[0].find("\"level\":3,\"component\":\"tabra\",\"category\":\"Import\",\"source\":\"StaticFunctions\","
                              "\"line\":42,\"properties\":{\"Reason\":\"SpreadsheetDocumentError\","
                              "\"Error\":\"ColorIndexOutOfBounds\"}"),
              std::string::npos)
        << written[0];
    // The sheet form names the caller's file without its folders, and the caller's line.
    EXPECT_NE(written[1].find("\"category\":\"Sheet\",\"source\":\"TraceEventTest.cpp\",\"line\":" + std::to_string(line) +
                              ","),
              std::string::npos)
        << written[1];
}

TEST_F(TraceEventTest, WritesNothingWhenTheLogDoesNotRecordLevelThree)
{
    core::settings().setTraceLevel(2);
    traceSheetError(u"FontIndexOutOfBounds");
    EXPECT_TRUE(traceLines().empty());
    // With the process gone and level three on again, only the missing process can keep the event
    // from being written.
    core::set_current_process(nullptr);
    core::settings().setTraceLevel(3);
    traceSheetError(u"FontIndexOutOfBounds");  // no process, no trace log: nothing, and no failure
    // Put back because the current process is global and belongs to the fixture here.
    core::set_current_process(&process_);
    EXPECT_TRUE(traceLines().empty());
}

}  // namespace
}  // namespace tabra
