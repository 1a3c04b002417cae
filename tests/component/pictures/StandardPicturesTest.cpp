// The standard pictures: what the picture registry is told, and the archive it reads them from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/pictures/PictureRegistry.h"
#include "component/pictures/StandardPictures.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "ext/Zip.h"
#include "image/PictureService.h"
#include "model/common/ResourceText.h"

namespace {

// One recorded call, kept for checking after the call is over. The archive is stored as text and
// the number by value, since it arrives through a pointer; the transparency stays a pointer
// because the test asks which object was passed.
struct Registration {
    core::CompositeID id;
    std::u16string englishName;
    std::u16string russianName;
    tabra::MessageSource description;
    std::u16string archive;
    bool firstFlag;
    int64_t number;
    bool secondFlag;
    const core::PictureTransparency* transparency;
    int32_t option;
};

// Takes the registry's place in the process and answers for its interface, so registrations are
// written down in the order they arrive and nothing else happens with them.
class FakePictureRegistry : public core::ObjectRoot, public tabra::PictureRegistry {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::PictureRegistry>(this, iid); }
    void registerPicture(const core::CompositeID& id, const std::u16string& englishName,
                         const std::u16string& russianName, const tabra::MessageSource& description,
                         const core::URL& archive, bool firstFlag, const int64_t* number, bool secondFlag,
                         const core::PictureTransparency* transparency, int32_t option) override
    {
        // The number is read through its pointer without a check, so a caller has to pass one for
        // every picture.
        registrations.push_back({id, englishName, russianName, description, archive.toString(), firstFlag, *number,
                                 secondFlag, transparency, option});
    }
    std::vector<Registration> registrations;
};

class StandardPicturesTest : public tabra::testing::ComponentProcessTest {
protected:
    // The test below makes no registration itself and finds the calls already recorded. The fake
    // therefore has to be in place here, before the process under test registers its pictures.
    void registerServices() override
    {
        core::ComPtr<IUnknown> service;
        ASSERT_EQ(core::create_plain<FakePictureRegistry>(IUnknown::iid, service.putVoid()), S_OK);
        // The query's own reference ends with this line, and the local one ends with the function.
        // What remains is a bare pointer, which the registration on the next line keeps valid. The
        // cast is sound because the object was created as this very class.
        registry = static_cast<FakePictureRegistry*>(core::query<tabra::PictureRegistry>(service).get());
        process.registerService(tabra::PictureRegistry::iid, service.get());
    }
    FakePictureRegistry* registry = nullptr;  // kept alive by the process
};

TEST_F(StandardPicturesTest, SixteenRegistrationsInOrderFromOneArchive)
{
    const auto& calls = registry->registrations;
    // A wrong count ends the test here, as front(), back() and the walk through the table of
    // standard pictures rely on it.
    ASSERT_EQ(calls.size(), 16u);
    EXPECT_EQ(calls.front().englishName, u"Chart");
    EXPECT_EQ(calls.front().number, 5);
    EXPECT_EQ(calls.back().englishName, u"Picture");
    EXPECT_EQ(calls.back().russianName, u"Картинка");
    EXPECT_EQ(calls.back().number, 3);
    EXPECT_EQ(calls.back().id, core::CompositeID(0, core::guid("{64837726-D2A2-4682-A788-737423E80013}")));
    std::set<GUID> ids;
    for (size_t i = 0; i < calls.size(); ++i) {
        const Registration& call = calls[i];
        SCOPED_TRACE(i);
        // Registrations have to follow the order of the table, entry by entry.
        EXPECT_EQ(call.englishName, tabra::standardPictures()[i].name.english);
        EXPECT_EQ(call.archive, u"y4res://tabra/tabracom.zip");
        EXPECT_TRUE(call.firstFlag);
        EXPECT_TRUE(call.secondFlag);
        // The address is compared, not the content: the registry must be handed this shared
        // constant itself.
        EXPECT_EQ(call.transparency, &core::kLastPixel);
        EXPECT_EQ(call.option, call.englishName == u"PivotChart" ? 3 : 0);
        EXPECT_FALSE(call.description.hasText);
        EXPECT_STREQ(call.description.module, "tabra");
        // The description is a text of the bundle (a missing id would read as the id itself).
        EXPECT_NE(tabra::loadResourceText(call.description), core::utf8_to_utf16(call.description.id));
        // A set drops duplicates, so its size of 16 at the end proves that no two pictures share
        // an identifier.
        ids.insert(call.id.uuid);
    }
    EXPECT_EQ(ids.size(), 16u);
}

// The archive the registry is pointed at holds each picture as "<number>.png", a 16x16 PNG.
TEST(StandardPictureArchive, HoldsEveryPicture)
{
    auto path = core::URL(core::kAutoFileScheme, tabra::kStandardPictureArchive).fullPathName();
    auto reader = ext::create_zip_reader();
    reader->openFile(path, u"");
    // With the lookups below this works in both directions: every picture of the table has an
    // entry, and an equal count leaves no room for an entry that belongs to none, as long as the
    // numbers differ.
    EXPECT_EQ(reader->entryCount(), tabra::standardPictures().size());
    auto pictures = core::create_picture_service();
    for (const auto& picture : tabra::standardPictures()) {
        // The entry name comes from the number that is also given to the registry: Chart, with
        // number 5, is looked up as "5.png".
        const std::u16string name = core::utf8_to_utf16(std::to_string(picture.number)) + u".png";
        size_t entry = reader->find(name);
        // A missing entry stops the test, because the result is used as an index in the read that
        // follows.
        ASSERT_NE(entry, ext::kNoZipEntry) << picture.number;
        auto image = pictures->getImage(core::Y4Picture::fromBytes(reader->readEntry(entry)));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->format(), image::kPngPicture);
        EXPECT_EQ(image->size(), (core::Size{16, 16}));
        EXPECT_TRUE(image->hasAlpha());
    }
}

}  // namespace
