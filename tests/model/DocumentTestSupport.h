#pragma once
// Stand-ins for what documents meet in a process: a process set as current for one test, the
// host's document extension (recording what the document tells its view), an outer object that
// aggregates a document, and a row source that serves rows and records the batches asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Process.h"
#include "core/ScriptingInterfaces.h"
#include "core/String.h"
#include "core/Utf.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowSource.h"

namespace tabra::test {

// A new standalone document, final-constructed.
inline core::ComPtr<ITabraDocument> newDocument()
{
    core::ComPtr<ITabraDocument> document;
    EXPECT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
    return document;
}

// A process that is the current process for the life of the scope.
class CurrentProcess {
public:
    CurrentProcess() : previous_(core::current_process()) { core::set_current_process(&process_); }
    CurrentProcess(const CurrentProcess&) = delete;
    CurrentProcess& operator=(const CurrentProcess&) = delete;
    ~CurrentProcess()
    {
        core::set_current_process(previous_);
        process_.shutdown();
    }
    core::ZOKA_Process& process() noexcept { return process_; }

private:
    core::ZOKA_Process process_;
    core::ZOKA_Process* previous_;
};

// An interface that only the extension answers.
struct IExtensionProbe : IUnknown {
    static constexpr GUID iid = core::guid("{6F0BB5DC-4190-4084-9F11-A63E4ABE04F9}");
    virtual int answer() = 0;

protected:
    ~IExtensionProbe() = default;
};

// What the document told the views of extensions, in order.
inline std::vector<std::string>& viewCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

// The host's document extension: its view records every call and shows a window of a set height.
class TestExtension : public core::ObjectRoot, public IDocumentExtensionView, public IExtensionProbe {
public:
    static constexpr GUID kClassId = core::guid("{27F1C67A-9FDA-4DA3-A7A8-1E7CB1001834}");
    // The row count of the window the view shows; 0: no window.
    static inline int32_t windowRows = 0;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentExtensionView, IExtensionProbe>(this, iid); }

    void attachDocument(ITabraDocument* document) override
    {
        attached = document;
        viewCalls().push_back("attachDocument");
    }
    void documentClosing(const std::u16string&) override { viewCalls().push_back("documentClosing"); }
    void beginRowLoading() override { viewCalls().push_back("beginRowLoading"); }
    void endRowLoading() override { viewCalls().push_back("endRowLoading"); }
    bool getViewWindow(ViewWindow& out) override
    {
        out.rowCount = windowRows;
        return windowRows != 0;
    }
    void documentCleared() override { viewCalls().push_back("documentCleared"); }
    void refreshView() override { viewCalls().push_back("refreshView"); }
    int answer() override { return 42; }

    ITabraDocument* attached = nullptr;
};

// Registers TestExtension under the document-extension category of the process.
inline void registerTestExtension(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = TestExtension::kClassId,
                           .creator = core::creator_plain_or_aggregated<TestExtension>,
                           .categories = {kDocumentExtensionCategory}});
}

// An outer object that aggregates a document: it answers IUnknown itself and every other
// interface from the document.
class TestOuter : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IUnknown::iid) return static_cast<IUnknown*>(this);
        void* found = nullptr;
        if (!inner || failed(inner->QueryInterface(iid, &found))) return nullptr;
        static_cast<IUnknown*>(found)->Release();
        return found;
    }
    ~TestOuter() override
    {
        if (inner) inner->Release();
    }

    IUnknown* inner = nullptr;
};

// A row source whose provider serves every row r with one text cell "r<r>" in column 0 (and a
// number in column 1), and records the batches it was asked for.
class FakeRowSource : public core::ObjectRoot, public IRowSource, public IRowProvider {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IRowSource, IRowProvider>(this, iid); }

    core::ComPtr<IRowProvider> getRowProvider() override { return core::ComPtr<IRowProvider>(this); }
    bool isActive() override { return true; }
    std::vector<FetchedRow> fetchRows(const ByteString&, const std::vector<int32_t>& rows) override
    {
        batches.push_back(rows);
        if (duringFetch) duringFetch();
        std::vector<FetchedRow> result;
        for (int32_t row : rows) {
            if (rowsWithoutCells.contains(row)) {
                result.emplace_back();
                continue;
            }
            RowCellEntry text;
            text.text = u"r" + core::utf8_to_utf16(std::to_string(row));
            RowCellEntry number;
            number.column = 1;
            number.formatIndex = numberFormat;
            number.localText = core::LocalWString(u"en", u"number");
            number.value = numberValue;
            result.push_back({text, number});
        }
        if (dropOneRow && !result.empty()) result.pop_back();
        return result;
    }

    std::vector<std::vector<int32_t>> batches;
    // The format index and the value of every number cell.
    int64_t numberFormat = 0;
    core::Value numberValue;
    bool dropOneRow = false;
    // Rows answered without cells.
    std::set<int32_t> rowsWithoutCells;
    // Runs inside every fetch, as a source that reads or changes the document while serving it.
    std::function<void()> duringFetch;
};

// A row source that links documents: its link factory answers one base document for every key.
class FakeLinkedSource : public FakeRowSource, public ILinkSource, public ILinkFactory {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IRowSource, IRowProvider, ILinkSource, ILinkFactory>(this, iid);
    }
    core::ComPtr<ILinkFactory> getLinkFactory() override { return core::ComPtr<ILinkFactory>(this); }
    core::ComPtr<ITabraDocument> getBaseDocument(const ByteString&) override
    {
        ++baseLookups;
        return core::ComPtr<ITabraDocument>(base);
    }
    void registerDocument(ITabraDocument* document) override { registered = document; }
    // "link <n>:<option>" for the n-th value asked for (from 1); the values are kept.
    std::u16string linkOf(core::IValue& value, uint64_t option) override
    {
        linked.emplace_back(&value);
        return u"link " + core::string_ito(static_cast<int64_t>(linked.size())) + u":" + core::string_ito(static_cast<int64_t>(option));
    }
    // The answer set for every chart; the questions are kept as (drawing id, chart index).
    ChartDetails chartDetails(uint32_t drawingId, int32_t chartIndex) override
    {
        detailQuestions.emplace_back(drawingId, chartIndex);
        return details;
    }

    ITabraDocument* base = nullptr;  // not counted: the test keeps it (or it is the document itself)
    std::vector<core::ComPtr<core::IValue>> linked;
    int baseLookups = 0;
    ITabraDocument* registered = nullptr;
    ChartDetails details;
    std::vector<std::pair<uint32_t, int32_t>> detailQuestions;
};

// The rows first..last as one list.
inline std::vector<int32_t> rowRange(int32_t first, int32_t last)
{
    std::vector<int32_t> rows;
    for (int32_t r = first; r <= last; ++r) rows.push_back(r);
    return rows;
}

// A format with one property.
inline CellFormat formatWith(int property, uint32_t value)
{
    CellFormat format;
    format.setProperty(property, value);
    return format;
}

// A format with the properties and their values.
inline CellFormat formatWith(std::initializer_list<std::pair<int, uint32_t>> properties)
{
    CellFormat format;
    for (const auto& [property, value] : properties) format.setProperty(property, value);
    return format;
}

}  // namespace tabra::test
