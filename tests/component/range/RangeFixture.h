#pragma once
// A process with the component registered, a new document, and ranges of it made the way the
// document's scripting methods make them (a factory bound to the document).
#include <gtest/gtest.h>

#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/range/RangeFactory.h"
#include "component/range/SpreadsheetDocumentRange.h"
#include "core/Value.h"
#include "model/interface/ITabraDocument.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra::testing {

class RangeFixture : public ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        document = newTabraDocument();
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        document.reset();
        ComponentProcessTest::TearDown();
    }

    // A factory whose range shows the area of the document.
    core::ComPtr<RangeFactory> bound(const AreaRef& area)
    {
        core::ComPtr<RangeFactory> factory = createRangeObject();
        EXPECT_TRUE(factory);
        if (factory) factory->bind(*document, area, true);
        return factory;
    }
    // A range that the document makes for itself: it does not hold the document.
    core::ComPtr<IUnknown> documentRange(const AreaRef& area) { return tabra::newRangeObject(*document, area); }
    static SpreadsheetDocumentRange& rangeBehind(IUnknown* made)
    {
        return rangeOf(*core::query<ITabraDocumentHandle>(made));
    }
    AreaRef rows(int32_t first, int32_t last) { return AreaRef(first, last, document->getDefaultColumnSet()); }
    AreaRef columns(int32_t first, int32_t last)
    {
        return AreaRef::makeColumns(first, last, document->getDefaultColumnSet());
    }
    AreaRef rect(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return AreaRef::makeRect(top, left, bottom, right, document->getDefaultColumnSet());
    }

    core::ComPtr<ITabraDocument> document;
};

// Arguments of a scripting call: the values, and the list of pointers to them that a call takes.
class Arguments {
public:
    explicit Arguments(std::vector<core::GenericValue> values) : values_(std::move(values))
    {
        for (core::GenericValue& value : values_) list_.push_back(&value);
    }
    const core::ArgumentList& list() const noexcept { return list_; }

private:
    std::vector<core::GenericValue> values_;
    core::ArgumentList list_;
};

inline core::GenericValue undefined() { return core::GenericValue(); }
inline core::GenericValue number(int64_t n) { return core::GenericValue(core::Numeric(n)); }
inline core::GenericValue text(const char16_t* s) { return core::GenericValue(s); }

}  // namespace tabra::testing
