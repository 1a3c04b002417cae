/*
 * Checks how a picture value reports its kind, shares its bytes, compares, hashes and travels
 * through a list stream. The tests build pictures from an id, a URL or bytes, and a small
 * COM-style object fills the rendered slot where one is needed. Stream tests go through one helper
 * that writes, reads back and checks that nothing is left over. Damaged streams are built by hand
 * or cut short, and reading them has to throw.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Picture.h"

namespace {

using core::Y4Picture;

const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D};

// A stand-in rendered object.
class Rendered : public core::ObjectRoot, public IUnknown {
public:
    // Answers for IUnknown alone, which is enough here because the tests only hold the object and
    // compare pictures carrying it.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
};

core::ComPtr<IUnknown> newRendered()
{
    core::ComPtr<IUnknown> object;
    core::create_plain<Rendered>(IUnknown::iid, object.putVoid());
    return object;
}

TEST(PictureTest, Kinds)
{
    struct Case {
        const char* name;
        Y4Picture picture;
        core::PictureKind kind;
        bool empty;
        bool holdsImage;
    };
    const Case cases[] = {
        {"empty", Y4Picture(), core::kNoPicture, true, false},
        {"library", Y4Picture::fromId(core::CompositeID(7)), core::kLibraryPicture, false, false},
        {"URL", Y4Picture::fromUrl(u"file:///tmp/a.png"), core::kUrlPicture, false, false},
        {"bytes", Y4Picture::fromBytes(kPng), core::kHeldPicture, false, true},
        {"no bytes", Y4Picture::fromBytes({}), core::kHeldPicture, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.kind(), c.kind);
        EXPECT_EQ(c.picture.isEmpty(), c.empty);
        EXPECT_EQ(c.picture.holdsImage(), c.holdsImage);
    }
    // An id alone gives holdsImage() false, as the "library" case shows, so the true result below
    // comes from the object.
    Y4Picture rendered = Y4Picture::fromId(core::CompositeID(7));
    rendered.setObject(newRendered());
    EXPECT_TRUE(rendered.holdsImage());
}

TEST(PictureTest, CopiesShareTheBytes)
{
    Y4Picture a = Y4Picture::fromBytes(kPng);
    Y4Picture b = a;
    // Equal data pointers prove that the copy shares one buffer; comparing contents would also
    // pass for a deep copy.
    EXPECT_EQ(a.bytes().data(), b.bytes().data());
    // Replacing the bytes of one copy must detach it, not write into the buffer that the other
    // still uses.
    b.setBytes({1, 2, 3});
    EXPECT_EQ(a.bytes(), kPng);
    b.setBytes({});
    EXPECT_FALSE(b.hasBytes());
    // bytes() stays callable with nothing held and gives an empty sequence.
    EXPECT_TRUE(b.bytes().empty());
}

TEST(PictureTest, EqualityAndHash)
{
    Y4Picture a = Y4Picture::fromBytes(kPng);
    Y4Picture b = Y4Picture::fromBytes(kPng);  // equal bytes, separate buffers
    EXPECT_TRUE(core::equalY4Picture(a, b));
    EXPECT_EQ(core::hash_Y4Picture(a), core::hash_Y4Picture(b));

    std::vector<Y4Picture> different = {Y4Picture(), Y4Picture::fromBytes({1}), Y4Picture::fromId(core::CompositeID(1)),
                                        Y4Picture::fromId(core::CompositeID(2)), Y4Picture::fromUrl(u"a"),
                                        Y4Picture::fromUrl(u"b")};
    Y4Picture withPoint = a;
    // A point at {0, 0} still differs from no point, so whether a point is set has to be part of
    // equality.
    withPoint.setFirstPoint(core::PicturePoint{0, 0});
    different.push_back(withPoint);
    Y4Picture withSecond = a;
    withSecond.setSecondPoint(core::PicturePoint{3, 4});
    different.push_back(withSecond);
    Y4Picture named = a;
    named.setName(u"logo");
    different.push_back(named);
    Y4Picture rendered = a;
    rendered.setObject(newRendered());
    different.push_back(rendered);
    different.push_back(a);
    // Compares all 11 pictures with each other in both orders, 121 pairs; only a picture against
    // itself may be equal.
    for (size_t i = 0; i < different.size(); ++i)
        for (size_t j = 0; j < different.size(); ++j) EXPECT_EQ(different[i] == different[j], i == j) << i << " " << j;

    // Copying keeps the same object, so equality holds here, while the same bytes without the
    // object were unequal above.
    Y4Picture sameObject = rendered;
    EXPECT_EQ(sameObject, rendered);

    struct Hash {
        size_t operator()(const Y4Picture& p) const noexcept { return core::hash_Y4Picture(p); }
    };
    std::unordered_set<Y4Picture, Hash> index(different.begin(), different.end());
    // b equals the a already in the set, so the insert adds nothing and the size stays 11.
    index.insert(b);
    EXPECT_EQ(index.size(), different.size());
}

Y4Picture roundTrip(const Y4Picture& picture)
{
    core::ListOutStream out;
    core::to_stream(out, picture);
    core::ListInStream in(out.take());
    Y4Picture read;
    core::from_stream(in, read);
    // Catches a reader that leaves trailing items behind, which equality of the pictures alone
    // would not show.
    EXPECT_TRUE(in.atEnd());
    return read;
}

TEST(PictureTest, ListStreamRoundTrip)
{
    Y4Picture picture = Y4Picture::fromBytes(kPng);
    picture.setId(core::CompositeID(3, core::guid("{85D76168-7B84-4321-89CC-E04A68E81047}"), false));
    picture.setUrl(u"y4res://tabra/Image1.png");
    picture.setFirstPoint(core::PicturePoint{-1, 2});
    picture.setName(u"Картинка");
    EXPECT_EQ(roundTrip(picture), picture);
    EXPECT_EQ(roundTrip(Y4Picture()), Y4Picture());
    EXPECT_EQ(roundTrip(Y4Picture::fromUrl(u"file:///a b.jpg")), Y4Picture::fromUrl(u"file:///a b.jpg"));

    Y4Picture rendered = Y4Picture::fromId(core::CompositeID(9));
    rendered.setObject(newRendered());
    Y4Picture read = roundTrip(rendered);
    // The rendered object is not streamed: the picture comes back with its id only.
    EXPECT_FALSE(read.object());
    EXPECT_EQ(read, Y4Picture::fromId(core::CompositeID(9)));
}

TEST(PictureTest, CorruptedStreamsAreRejected)
{
    core::ListOutStream unknownKind;
    unknownKind.putBeginOfList();
    unknownKind.putUInt(4);
    unknownKind.putEndOfList();

    // The kind, id and URL are well formed here; only the last item has the wrong type, a string
    // in place of bytes.
    core::ListOutStream bytesAsString;
    bytesAsString.putBeginOfList();
    bytesAsString.putUInt(3);
    core::to_stream(bytesAsString, core::kNullCompositeID);
    bytesAsString.putString(u"");
    bytesAsString.putString(u"not bytes");
    bytesAsString.putEndOfList();

    for (const auto* out : {&unknownKind, &bytesAsString}) {
        core::ListInStream in(out->data().data(), out->data().size());
        Y4Picture picture;
        EXPECT_THROW(core::from_stream(in, picture), core::ListStreamException);
    }

    core::ListOutStream valid;
    core::to_stream(valid, Y4Picture::fromBytes(kPng));
    // Tries each proper prefix, from 0 bytes to one short of the full length. The full length is
    // left out because it is valid.
    for (size_t n = 0; n < valid.data().size(); ++n) {
        core::ListInStream in(valid.data().data(), n);
        Y4Picture picture;
        EXPECT_THROW(core::from_stream(in, picture), core::ListStreamException) << "length " << n;
    }
}

}  // namespace
