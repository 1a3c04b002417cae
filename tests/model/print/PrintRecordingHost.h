#pragma once
// A document that only keeps, in order, what the print setup and the page geometry tell it; the
// operations tested with it never reach its main interface, its texts or a view.
#include <stdexcept>
#include <string>
#include <vector>

#include "model/measure/IMeasureContext.h"
#include "model/print/PrintHost.h"

namespace tabra::test {

class PrintRecordingHost : public PrintHost {
public:
    virtual ~PrintRecordingHost() = default;
    ITabraDocument& printDocument() override { throw std::logic_error("the document's interface is not needed here"); }
    IDocumentText& printText() override { throw std::logic_error("the document's texts are not needed here"); }
    void markPrintChanged() override { calls.push_back("changed"); }
    void invalidateViews() override { calls.push_back("views"); }
    void recordPageFlagCells(const AreaRef&) override { calls.push_back("page flag cells"); }
    void recordPrintSettings() override { calls.push_back("print settings"); }
    IAttachedView* printView() override { return nullptr; }
    core::ComPtr<IMeasureContext> screenMeasureContext() override { return {}; }
    core::ComPtr<IMeasureContext> printMeasureContext() override { return {}; }

    std::vector<std::string> calls;
};

}  // namespace tabra::test
