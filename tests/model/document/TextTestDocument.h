#pragma once
// A document for the tests of texts and values: it can be given a language code, and it records
// what it tells the live ranges and the drawings' measuring, which other parts carry out.
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/CoreServices.h"
#include "core/Settings.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatRef.h"

namespace tabra::test {

class TextTestDocument : public SheetDocument {
public:
    std::u16string languageCode;
    bool withLanguageCode = false;
    std::vector<AreaRef> clippedAreas;
    int autoSizeRequests = 0;

    std::u16string& getLanguageCode() override { return languageCode; }
    bool hasLanguageCode() override { return withLanguageCode; }
    void clipRangeListeners(const AreaRef& area) override { clippedAreas.push_back(area); }
    void setAutoSizePending(bool pending) override { autoSizeRequests += pending ? 1 : 0; }
};

// A new final-constructed TextTestDocument, with the counted reference that keeps it.
struct TextDocumentHandle {
    core::ComPtr<ITabraDocument> reference;
    TextTestDocument* document = nullptr;
};

inline TextDocumentHandle newTextDocument()
{
    TextDocumentHandle handle;
    EXPECT_EQ(core::creator_plain_or_aggregated<TextTestDocument>(nullptr, ITabraDocument::iid, handle.reference.putVoid()),
              S_OK);
    handle.document = dynamic_cast<TextTestDocument*>(handle.reference.get());
    return handle;
}

// A process with the platform's services whose environment answers a compatibility version, for
// the life of the scope.
class PlatformVersion {
public:
    explicit PlatformVersion(int32_t version) : saved_(core::settings().compatibilityVersion())
    {
        core::register_core_services(process_.process());
        core::settings().setCompatibilityVersion(version);
    }
    PlatformVersion(const PlatformVersion&) = delete;
    PlatformVersion& operator=(const PlatformVersion&) = delete;
    ~PlatformVersion() { core::settings().setCompatibilityVersion(saved_); }
    void set(int32_t version) { core::settings().setCompatibilityVersion(version); }
    core::ZOKA_Process& process() noexcept { return process_.process(); }

private:
    CurrentProcess process_;
    int32_t saved_;
};

// The cell's record, created when missing.
inline ContentRecord& cellRecord(SheetDocument& document, int32_t row, int32_t column)
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    return *cell.owner();
}

}  // namespace tabra::test
