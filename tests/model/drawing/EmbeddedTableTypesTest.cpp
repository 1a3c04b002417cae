/*
 * Checks the names of the embedded table type and the rule by which two tables count as having the
 * same source. Source stands in for a table's source, with its class id, its support for peer
 * comparison and its answer all chosen by the test. isSameTableSource must find persistence and
 * equal classes on both sides and peer equality on both, and then takes the first source's answer.
 */
#include "model/drawing/EmbeddedTableTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Com.h"
#include "core/Term.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/IPeerEquality.h"

namespace tabra {
namespace {

// Index 0 selects the English name and index 1 the Russian one. Equal addresses show that repeated
// calls return one shared table.
TEST(EmbeddedTableTypesTest, TypeNamesInBothLanguages)
{
    EXPECT_EQ(std::u16string(core::term_string(embeddedTableTypeNames(), 0)), u"EmbeddedTable");
    EXPECT_EQ(std::u16string(core::term_string(embeddedTableTypeNames(), 1)), u"ВстроеннаяТаблица");
    EXPECT_EQ(&embeddedTableTypeNames(), &embeddedTableTypeNames());
}

// A source object: persistence under a class, peer equality when asked for, answering equal as set.
class Source : public core::ObjectRoot, public IListStreamPersist, public IPeerEquality {
public:
    Source(GUID id, bool comparable, bool equal) : classId(id), comparable_(comparable), equal_(equal) {}
    // The class implements IPeerEquality in any case; answering null here is what makes an object
    // look as if it did not, so one class serves both kinds of source.
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IPeerEquality::iid && !comparable_) return nullptr;
        return core::findIn<IListStreamPersist, IPeerEquality>(this, iid);
    }
    // Left abstract, so a Source cannot be created directly; core::Object<Source> supplies
    // reference counting and queries.
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    GUID getPersistClassId() override { return classId; }
    void persistSave(core::ListOutStream&, bool) override {}
    void loadFromListStream(core::ListInStream&) override {}
    // Ignores the peer and keeps the two numbers, so that a test can see which source was asked
    // and with what.
    bool isEqualTo(IUnknown*, uint64_t a, uint64_t b) override
    {
        seenA = a;
        seenB = b;
        return equal_;
    }

    GUID classId;
    uint64_t seenA = 0;
    uint64_t seenB = 0;

private:
    bool comparable_;
    bool equal_;
};

// An object without persistence.
class Plain : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
};

constexpr GUID kDocumentClass = core::guid("{CBAF4B14-094D-4EAD-9527-3B6DE93E98EA}");
constexpr GUID kOtherClass = core::guid("{30B2C03A-9B01-4467-919E-7C8EC1107B3F}");

core::ComPtr<IUnknown> source(GUID id, bool comparable, bool equal)
{
    // The cast selects the IUnknown that belongs to IListStreamPersist, and the ComPtr takes
    // charge of the new object's lifetime.
    return core::ComPtr<IUnknown>(static_cast<IListStreamPersist*>(new core::Object<Source>(id, comparable, equal)));
}

TEST(EmbeddedTableTypesTest, TablesAreTheSameWhenTheirSourcesCompareEqual)
{
    struct Case {
        const char* what;
        core::ComPtr<IUnknown> a;
        core::ComPtr<IUnknown> b;
        bool same;
    };
    // In the first two rows the sources give opposite answers, which shows that only the first
    // one's counts. In the remaining rows the first source would answer equal, so the false result
    // must come from the class, the missing interface or the null pointer.
    const Case cases[] = {
        {"equal sources", source(kDocumentClass, true, true), source(kDocumentClass, true, false), true},
        {"unequal sources", source(kDocumentClass, true, false), source(kDocumentClass, true, true), false},
        {"different classes", source(kDocumentClass, true, true), source(kOtherClass, true, true), false},
        {"the other is not comparable", source(kDocumentClass, true, true), source(kDocumentClass, false, true), false},
        {"no persistence", source(kDocumentClass, true, true), core::ComPtr<IUnknown>(new core::Object<Plain>()), false},
        {"no source", source(kDocumentClass, true, true), nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSameTableSource(c.a.get(), c.b.get(), 1, 2), c.same) << c.what;
}

TEST(EmbeddedTableTypesTest, TheComparisonArgumentsPassThrough)
{
    core::ComPtr<IUnknown> a = source(kDocumentClass, true, true);
    core::ComPtr<IUnknown> b = source(kDocumentClass, true, true);
    ASSERT_TRUE(isSameTableSource(a.get(), b.get(), 7, 9));
    // The pointer stays valid after the temporary from query is gone, because a still holds the
    // object.
    auto* first = static_cast<Source*>(core::query<IListStreamPersist>(a).get());
    EXPECT_EQ(first->seenA, 7u);
    EXPECT_EQ(first->seenB, 9u);
}

}  // namespace
}  // namespace tabra
