/*
 * Checks the set of type identifiers that restricts a value, on its own, through list streams and
 * wrapped in a type description value. The tests build patterns in different orders and with
 * duplicates, and expect one sorted form without repeats, on which equality and hash rest. The
 * stream tests write lists by hand where serialize() would not produce the wanted input, then read
 * them into a pattern that in most cases already holds a type, to show whether the old content is
 * replaced or kept.
 */
#include "core/TypeDomain.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/TypeDescription.h"
#include "core/TypeIds.h"
#include "core/Value.h"

namespace {

using core::TypeDomainPattern;

// An empty pattern means no restriction, so contains() and allows() differ here: no type is
// listed, yet Number is allowed. emptyPattern() hands out the same object on both calls, as the
// address comparison shows.
TEST(TypeDomainPatternTest, EmptyPatternAllowsEveryTypeAndListsNone)
{
    const TypeDomainPattern& empty = TypeDomainPattern::emptyPattern();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(&empty, &TypeDomainPattern::emptyPattern());
    EXPECT_EQ(empty, TypeDomainPattern());
    EXPECT_FALSE(empty.contains(core::kNumberTypeId));
    EXPECT_TRUE(empty.allows(core::kNumberTypeId));
}

TEST(TypeDomainPatternTest, ContainsAndAllows)
{
    TypeDomainPattern p{core::kNumberTypeId, core::kStringTypeId};
    struct Case {
        GUID id;
        bool listed;
    } cases[] = {
        {core::kNumberTypeId, true},
        {core::kStringTypeId, true},
        {core::kBooleanTypeId, false},
        {core::kUUIDNull, false},
    };
    // Once a pattern lists something, allows() gives the same answer as contains(), and the null
    // identifier is refused like other unlisted ones.
    for (const Case& c : cases) {
        EXPECT_EQ(p.contains(c.id), c.listed) << core::to_narrow_string(c.id);
        EXPECT_EQ(p.allows(c.id), c.listed) << core::to_narrow_string(c.id);
    }
}

TEST(TypeDomainPatternTest, TypesAreUniqueInIdentifierOrder)
{
    // Four entries go in, but Number is given twice, so three remain.
    TypeDomainPattern p{core::kNumberTypeId, core::kBooleanTypeId, core::kNumberTypeId, core::kStringTypeId};
    // 5D4125AD (Boolean) < 9B6ABF8B (String) < B0BE78F2 (Number)
    std::vector<GUID> expected{core::kBooleanTypeId, core::kStringTypeId, core::kNumberTypeId};
    EXPECT_EQ(p.types(), expected);
    EXPECT_EQ(p.size(), 3u);
}

TEST(TypeDomainPatternTest, EqualityAndHashIgnoreTheOrderOfBuilding)
{
    TypeDomainPattern a{core::kNumberTypeId, core::kDateTypeId};
    TypeDomainPattern b{core::kDateTypeId, core::kNumberTypeId, core::kDateTypeId};
    TypeDomainPattern c(core::kNumberTypeId);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_NE(a, c);
    // a and b count as one element, which leaves that one, c and the empty pattern.
    std::unordered_set<TypeDomainPattern, core::TypeDomainPatternHash> pool{a, b, c, TypeDomainPattern()};
    EXPECT_EQ(pool.size(), 3u);
}

TEST(TypeDomainPatternTest, MergeAddsTheOtherTypes)
{
    TypeDomainPattern p(core::kNumberTypeId);
    p.merge(TypeDomainPattern{core::kStringTypeId, core::kNumberTypeId});
    // The inner parentheses are needed because the preprocessor would take the comma between the
    // braces as a separator of macro arguments.
    EXPECT_EQ(p, (TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId}));
}

TEST(TypeDomainPatternTest, AddRefusesMoreThanTheLimit)
{
    TypeDomainPattern p;
    // Fills the pattern to the brim with the made-up identifiers 1, 2, 3 and so on.
    for (size_t i = 0; i < TypeDomainPattern::kMaxTypes; ++i) p.add(GUID{static_cast<uint32_t>(i + 1), 0, 0, {}});
    // A duplicate adds nothing, so it is accepted even at the limit; a new type is not, and the
    // size stays as it was.
    EXPECT_NO_THROW(p.add(GUID{1, 0, 0, {}}));  // already listed
    EXPECT_THROW(p.add(core::kNumberTypeId), core::IllegalArgumentException);
    EXPECT_EQ(p.size(), TypeDomainPattern::kMaxTypes);
}

TEST(TypeDomainPatternTest, ListStreamRoundTrip)
{
    const TypeDomainPattern patterns[] = {
        TypeDomainPattern(),
        TypeDomainPattern(core::kNumberTypeId),
        TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId, core::kColorTypeId},
    };
    for (const TypeDomainPattern& p : patterns) {
        core::ListOutStream out;
        p.serialize(out);
        core::ListInStream in(out.take());
        // Starts with Date so that a read which merged instead of replacing would fail, most
        // plainly for the empty pattern.
        TypeDomainPattern read(core::kDateTypeId);
        read.deserialize(in);
        EXPECT_EQ(read, p);
        // The end-of-list mark must be consumed too, or whatever follows in a stream would be read
        // wrongly.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(TypeDomainPatternTest, ReadingSortsAndDeduplicates)
{
    // Written by hand because a pattern could not hold Number twice.
    core::ListOutStream out;
    out.putBeginOfList();
    out.putGUID(core::kNumberTypeId);
    out.putGUID(core::kBooleanTypeId);
    out.putGUID(core::kNumberTypeId);
    out.putEndOfList();
    core::ListInStream in(out.take());
    TypeDomainPattern read;
    read.deserialize(in);
    EXPECT_EQ(read, (TypeDomainPattern{core::kBooleanTypeId, core::kNumberTypeId}));
}

TEST(TypeDomainPatternTest, HostileStreamsRaiseAndKeepThePattern)
{
    core::ListOutStream tooMany;
    tooMany.putBeginOfList();
    // The <= writes one identifier more than the limit allows.
    for (size_t i = 0; i <= TypeDomainPattern::kMaxTypes; ++i) tooMany.putGUID(GUID{static_cast<uint32_t>(i + 1), 0, 0, {}});
    tooMany.putEndOfList();

    core::ListOutStream wrongItem;
    wrongItem.putBeginOfList();
    wrongItem.putGUID(core::kNumberTypeId);
    wrongItem.putString(u"not a type");
    wrongItem.putEndOfList();

    // This list has no end mark, so reading runs out of items after a valid identifier.
    core::ListOutStream unterminated;
    unterminated.putBeginOfList();
    unterminated.putGUID(core::kNumberTypeId);

    for (core::ListOutStream* out : {&tooMany, &wrongItem, &unterminated}) {
        core::ListInStream in(out->take());
        TypeDomainPattern p(core::kDateTypeId);
        EXPECT_THROW(p.deserialize(in), core::ListStreamException);
        // The last two streams start with a valid Number, so types already read must not reach the
        // pattern when a later item fails.
        EXPECT_EQ(p, TypeDomainPattern(core::kDateTypeId));
    }
}

TEST(TypeDescriptionTest, ValueCarriesThePattern)
{
    TypeDomainPattern p{core::kNumberTypeId, core::kStringTypeId};
    core::GenericValue description = core::create_type_domain_val(p);
    ASSERT_TRUE(description.isObject());
    EXPECT_EQ(description.type().getCLSID(), core::kTypeDescriptionTypeId);
    auto typeDescription = core::query<core::ITypeDescription>(description.getIValue());
    ASSERT_TRUE(typeDescription);
    EXPECT_EQ(typeDescription->getTypePattern(), p);
    // The two values are separate objects built in a different order, so equality goes by the
    // pattern and not by identity.
    EXPECT_TRUE(description.equals(core::create_type_domain_val(TypeDomainPattern{core::kStringTypeId, core::kNumberTypeId})));
    EXPECT_FALSE(description.equals(core::create_type_domain_val(TypeDomainPattern(core::kNumberTypeId))));
}

}  // namespace
