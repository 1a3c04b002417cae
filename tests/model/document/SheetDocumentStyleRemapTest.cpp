// Remap mode, the default colours and the type entries of a document in a process with the
// platform's core services and the host's recording view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/CoreServices.h"
#include "core/Environment.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "core/TypeIds.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "core/Exception.h"
#include "model/interface/IDocumentCopyTarget.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IListStreamPersist.h"

namespace tabra {
namespace {

// The class of a document's style source: it records the services it is given and writes their
// keys as its list-stream form, which it reads back as keys too.
class RecordingStyleSource : public core::ObjectRoot, public IDocumentCopyTarget, public IListStreamPersist {
public:
    static constexpr GUID kClassId = core::guid("{0E5F3D0A-8C57-4B0F-9E33-6B1C7D2A4F10}");
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IDocumentCopyTarget, IListStreamPersist>(this, iid);
    }

    void registerService(IUnknown*, const GUID& key) override { keys.push_back(key); }
    GUID getPersistClassId() override { return kClassId; }
    void persistSave(core::ListOutStream& out, bool) override
    {
        out.putBeginOfList();
        for (const GUID& key : keys) out.putGUID(key);
        out.putEndOfList();
    }
    void loadFromListStream(core::ListInStream& in) override
    {
        in.getBeginOfList();
        while (in.peekItem() == core::ListItem::Guid) keys.push_back(in.getGUID());
        in.getEndOfList();
    }

    std::vector<GUID> keys;
};

// An object that takes services but has no list-stream form.
class ServiceTakingObject : public core::ObjectRoot, public IDocumentCopyTarget {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentCopyTarget>(this, iid); }
    void registerService(IUnknown*, const GUID&) override {}
};

core::Font fontWithFace(const char16_t* face)
{
    core::Font font;
    font.setFaceName(face);
    return font;
}

TypeEntry entryOf(const GUID& type, uint8_t mark)
{
    TypeEntry entry;
    entry.typeId = type;
    entry.viewData[0] = mark;
    return entry;
}

class SheetDocumentStyleRemapTest : public testing::Test {
protected:
    void SetUp() override
    {
        core::register_core_services(process.process());
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
        process.process().registerClass({.clsid = RecordingStyleSource::kClassId,
                                         .creator = core::creator_plain_or_aggregated<RecordingStyleSource>});
        document = test::newDocument();
        view = test::RecordingAttachedView::last;
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { document.reset(); }

    size_t callsOf(const char* name) const
    {
        return static_cast<size_t>(std::count(view->calls.begin(), view->calls.end(), name));
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
    test::RecordingAttachedView* view = nullptr;
};

TEST_F(SheetDocumentStyleRemapTest, DefaultColoursAreTheStandardStylesColours)
{
    using Getter = void (ITabraDocument::*)(core::Color&);
    struct Case {
        Getter getter;
        uint32_t rgb;
    };
    for (const Case& c : {Case{&ITabraDocument::getDefaultBackColor, 0xFFFFFF},
                          Case{&ITabraDocument::getDefaultPatternColor, 0x000000},
                          Case{&ITabraDocument::getDefaultStyleColor, 0x808080}}) {
        core::Color color(255, 0, 0);
        ((*document).*c.getter)(color);
        EXPECT_TRUE(color.isRgb());
        EXPECT_EQ(color.rgb(), c.rgb);
    }
}

TEST_F(SheetDocumentStyleRemapTest, WithoutAnEnvironmentTheDefaultColourStaysAStyleColour)
{
    core::ZOKA_Process bare;
    core::set_current_process(&bare);
    core::ComPtr<ITabraDocument> alone = test::newDocument();
    core::Color color;
    alone->getDefaultBackColor(color);
    EXPECT_EQ(color, core::Color(core::CompositeID(core::kStyleColorBack)));
    alone.reset();
    core::set_current_process(&process.process());
    bare.shutdown();
}

TEST_F(SheetDocumentStyleRemapTest, GettersAnswerWithTheFirstSubstitutesTheViewGave)
{
    for (const char16_t* face : {u"Zero", u"One", u"Two"}) document->addFont(fontWithFace(face));
    const int32_t red = document->addColor(core::Color(255, 0, 0));
    const GUID custom = core::guid("{3A9D4E61-1B7C-4F22-8D05-C2E7A9B1F344}");
    const int32_t pattern = document->addTypePattern(core::TypeDomainPattern(core::kStringTypeId));
    view->fontSubstitute = [](core::Font& font) {
        if (font.faceName() != u"Two") return false;
        font.setFaceName(u"Two substitute");
        return true;
    };
    view->colorSubstitute = [](core::Color& color) {
        if (color != core::Color(255, 0, 0)) return false;
        color = core::Color(0, 0, 255);
        return true;
    };
    view->typePatternSubstitute = [custom](core::TypeDomainPattern& p) {
        p = core::TypeDomainPattern(custom);
        return true;
    };
    EXPECT_FALSE(document->isRemapMode());
    document->rebuildStyleRemap();

    EXPECT_TRUE(document->isRemapMode());
    EXPECT_EQ(callsOf("styleRemapped"), 1u);
    EXPECT_EQ(document->getFont(2).faceName(), u"Two substitute");
    EXPECT_EQ(document->getFonts()[2].faceName(), u"Two");
    EXPECT_EQ(document->getFont(1).faceName(), u"One");
    EXPECT_EQ(document->getColor(red), core::Color(0, 0, 255));
    EXPECT_EQ(document->getColors()[static_cast<size_t>(red)], core::Color(255, 0, 0));
    EXPECT_EQ(document->getTypePattern(pattern), core::TypeDomainPattern(custom));

    // A second rebuild keeps the first substitute of every index.
    view->fontSubstitute = [](core::Font& font) {
        font.setFaceName(u"Later");
        return true;
    };
    document->rebuildStyleRemap();
    EXPECT_EQ(document->getFont(2).faceName(), u"Two substitute");
    EXPECT_EQ(document->getFont(0).faceName(), u"Later");
    EXPECT_EQ(callsOf("styleRemapped"), 2u);
}

TEST_F(SheetDocumentStyleRemapTest, TheStyleSourceIsSerializedWithTheRegisteredServices)
{
    EXPECT_FALSE(document->getSerializedObjectFile());
    const GUID key = core::guid("{5B0C2F7E-94A1-4D3B-A6E8-1F2D3C4B5A69}");
    document->getServiceRegistry()[key] = nullptr;
    // Without a style source class nothing is serialized, and the registry is emptied all the same.
    document->rebuildStyleRemap();
    EXPECT_FALSE(document->getSerializedObjectFile());
    EXPECT_TRUE(document->getServiceRegistry().empty());

    document->getServiceRegistry()[key] = nullptr;
    document->getStyleSourceClassId() = RecordingStyleSource::kClassId;
    document->rebuildStyleRemap();
    EXPECT_TRUE(document->getServiceRegistry().empty());
    const core::ComPtr<core::IByteStream> file = document->getSerializedObjectFile();
    ASSERT_TRUE(file);
    const std::vector<uint8_t> bytes = core::read_all(*file, 1 << 20);
    core::ListInStream in(bytes.data(), bytes.size());
    in.getBeginOfList();
    EXPECT_EQ(in.getGUID(), key);
    in.getEndOfList();

    // Each rebuild serializes a new object into a new file.
    document->rebuildStyleRemap();
    EXPECT_NE(document->getSerializedObjectFile(), file);
}

// The style source reads the document's style-source data before it is serialized.
TEST_F(SheetDocumentStyleRemapTest, TheStyleSourceReadsTheDataOfTheDocument)
{
    const GUID stored = core::guid("{1F4E2A6C-3B5D-4C7E-8F90-A1B2C3D4E5F6}");
    core::ListOutStream data;
    data.putBeginOfList();
    data.putGUID(stored);
    data.putEndOfList();
    document->getStyleSourceClassId() = RecordingStyleSource::kClassId;
    document->getStyleSourceData() = data.take();
    document->rebuildStyleRemap();
    const core::ComPtr<core::IByteStream> file = document->getSerializedObjectFile();
    ASSERT_TRUE(file);
    const std::vector<uint8_t> bytes = core::read_all(*file, 1 << 20);
    core::ListInStream in(bytes.data(), bytes.size());
    in.getBeginOfList();
    EXPECT_EQ(in.getGUID(), stored);
    in.getEndOfList();
    EXPECT_TRUE(in.atEnd());
}

TEST_F(SheetDocumentStyleRemapTest, StyleSourceDataThatCannotBeReadIsAListStreamError)
{
    core::ComPtr<IDocumentText> text = core::query<IDocumentText>(document);
    ASSERT_TRUE(text);
    RecordingStyleSource* source = new core::Object<RecordingStyleSource>();
    const core::ComPtr<IListStreamPersist> held(source);
    for (const ByteString& garbage : {ByteString{0xFF, 0x13, 0x00}, ByteString{0x01}, ByteString(64, 0xEE)})
        EXPECT_THROW(text->readFileVariant2(held.get(), garbage), core::ListStreamException);
    // An object that has no list-stream form, none, or no data: nothing is read.
    const ByteString some{0xFF};
    core::ComPtr<IUnknown> plain(new core::Object<ServiceTakingObject>());
    EXPECT_NO_THROW(text->readFileVariant2(plain.get(), some));
    EXPECT_NO_THROW(text->readFileVariant2(nullptr, some));
    EXPECT_NO_THROW(text->readFileVariant2(held.get(), ByteString{}));
    EXPECT_TRUE(source->keys.empty());

    document->getStyleSourceClassId() = RecordingStyleSource::kClassId;
    document->getStyleSourceData() = some;
    EXPECT_THROW(document->rebuildStyleRemap(), core::ListStreamException);
}

TEST_F(SheetDocumentStyleRemapTest, UsedTypeEntriesAreComputedOnceFromThePrimitivesAndThePatterns)
{
    const GUID listed = core::guid("{6C1D3E8F-0A2B-4C5D-9E7F-8A9B0C1D2E3F}");
    const GUID later = core::guid("{7D2E4F90-1B3C-4D6E-8F70-9B0C1D2E3F40}");
    const GUID unused = core::guid("{8E3F5001-2C4D-4E7F-9081-AC1D2E3F4051}");
    view->typeEntries = {entryOf(core::kNumberTypeId, 1), entryOf(unused, 2), entryOf(listed, 3), entryOf(later, 4),
                         entryOf(core::kDateTypeId, 5)};
    document->addTypePattern(core::TypeDomainPattern{listed, core::kStringTypeId});

    EXPECT_TRUE(document->getTypeEntriesNoRefresh().empty());
    EXPECT_EQ(callsOf("refreshTypeEntries"), 0u);
    const TypeEntryList expected{view->typeEntries[0], view->typeEntries[2], view->typeEntries[4]};
    EXPECT_EQ(document->getUsedTypeEntries(), expected);

    document->addTypePattern(core::TypeDomainPattern(later));
    EXPECT_EQ(document->getUsedTypeEntries(), expected);
    EXPECT_EQ(document->getTypeEntries(), view->typeEntries);
    EXPECT_EQ(callsOf("refreshTypeEntries"), 2u);
}

}  // namespace
}  // namespace tabra
