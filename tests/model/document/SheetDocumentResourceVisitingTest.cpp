// The host's visits and conversions of the resources in the document's pools: each element seen
// once in pool order, conversions in place with the indexes following, the objects nested in the
// document first, and a visitor that raises leaving the document as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TypeIds.h"
#include "core/Utf.h"
#include "model/DrawingDocumentFixture.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IResourceVisitable.h"
#include "model/interface/IResourceVisitors.h"
#include "model/pool/PictureHolder.h"

namespace tabra {
namespace {

using test::RecordingControl;

// A kind is named by the interface id of the visitor that handles it. The same GUID therefore
// serves as an entry in a list of kinds and as the interface the visitor is asked for.
const GUID kStyles = IStyleItemVisitor::iid;
const GUID kTypes = ITypeVisitor::iid;
const GUID kPictures = IPictureVisitor::iid;
// A kind that none of the three visitor interfaces stands for, used to see how far an unknown kind
// travels.
const GUID kOtherKind = core::guid("{0D3F4C1E-58A2-4B7D-9E06-2C1B7A9F3E54}");

std::string kindName(const GUID& kind)
{
    if (kind == kStyles) return "styles";
    if (kind == kTypes) return "types";
    if (kind == kPictures) return "pictures";
    return "other";
}

// The describe overloads turn an element into text, picked by its type. The fake visitor and the
// expected lists both use them, so a mismatch in a log is a difference in elements or order and
// never in wording.
std::string describe(const core::Font& font) { return "font " + core::utf16_to_utf8(font.faceName()); }
std::string describe(const core::Color& color)
{
    // Colours that are not RGB, such as the automatic one, have no rgb value to show and are told
    // apart by their kind.
    return color.isRgb() ? "color " + std::to_string(color.rgb()) : "color kind " + std::to_string(color.kind());
}
std::string describe(const core::TypeDomainPattern& pattern) { return "pattern " + std::to_string(pattern.size()); }
std::string describe(const core::Y4Picture& picture) { return "picture " + core::utf16_to_utf8(picture.url()); }

core::Font fontNamed(const char16_t* face)
{
    core::Font font;
    font.setFaceName(face);
    return font;
}

// A host visitor of the three kinds that answers the interfaces of `answers`, records what it is
// given in the shared log, converts by the functions set on it, and raises at the call numbered
// raiseAt (counted from 1 over all its calls).
class FakeVisitor : public core::ObjectRoot, public IStyleItemVisitor, public ITypeVisitor, public IPictureVisitor {
public:
    // Shared by visitors and nested objects, so that a single list shows the order between them.
    // It points into the running fixture, which sets it in its constructor and clears it in its
    // destructor.
    static inline std::vector<std::string>* log = nullptr;
    std::set<GUID> answers{kStyles, kTypes, kPictures};
    std::function<void(core::Font&)> fontChange = [](core::Font&) {};
    std::function<void(core::Color&)> colorChange = [](core::Color&) {};
    std::function<void(core::TypeDomainPattern&)> patternChange = [](core::TypeDomainPattern&) {};
    std::function<void(core::Y4Picture&)> pictureChange = [](core::Y4Picture&) {};
    // Zero means never: calls is raised to 1 before the first comparison.
    int raiseAt = 0;
    int calls = 0;
    // The reference values of the conversions, each as last given.
    core::Font referenceFont = fontNamed(u"none given");
    core::Color referenceColor = core::Color::fromRgb(1);
    core::TypeDomainPattern referencePattern{core::kNumberTypeId};
    core::Y4Picture referencePicture = core::Y4Picture::fromUrl(u"none given");

    void* findInterface(const IID& iid) noexcept override
    {
        // A kind taken out of answers makes the visitor refuse that interface, as a host that
        // handles just some kinds would. The document then has nothing to visit that kind with.
        if (iid == kStyles && answers.contains(kStyles)) return static_cast<IStyleItemVisitor*>(this);
        if (iid == kTypes && answers.contains(kTypes)) return static_cast<ITypeVisitor*>(this);
        if (iid == kPictures && answers.contains(kPictures)) return static_cast<IPictureVisitor*>(this);
        return nullptr;
    }

    void visitColor(const core::Color& color) override { note("visit " + describe(color)); }
    void visitFont(const core::Font& font) override { note("visit " + describe(font)); }
    void convertColor(core::Color& color, const core::Color& reference) override
    {
        // The note comes before the change, so the log shows the element as it was handed in. If
        // the note raises, the element has not been touched by this call.
        note("convert " + describe(color));
        referenceColor = reference;
        colorChange(color);
    }
    void convertFont(core::Font& font, const core::Font& reference) override
    {
        note("convert " + describe(font));
        referenceFont = reference;
        fontChange(font);
    }
    void visitTypePattern(const core::TypeDomainPattern& pattern) override { note("visit " + describe(pattern)); }
    void convertTypePattern(core::TypeDomainPattern& pattern, const core::TypeDomainPattern& reference) override
    {
        note("convert " + describe(pattern));
        referencePattern = reference;
        patternChange(pattern);
    }
    void visitPicture(const core::Y4Picture& picture) override { note("visit " + describe(picture)); }
    void convertPicture(core::Y4Picture& picture, const core::Y4Picture& reference) override
    {
        note("convert " + describe(picture));
        referencePicture = reference;
        pictureChange(picture);
    }

private:
    void note(std::string call)
    {
        // The call that raises is counted but not logged. The counter runs on over several passes,
        // so a test that uses raiseAt for a second pass has to set it back first.
        if (++calls == raiseAt) throw std::runtime_error("visitor failed");
        if (log) log->push_back(std::move(call));
    }
};

// An object nested in the document that records the passes it is asked for.
class FakeNested : public core::ObjectRoot, public IResourceVisitable {
public:
    std::string name;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IResourceVisitable>(this, iid); }
    // Ignores the visitor it is given, which lets it be reached with a null one. It uses the log
    // without a check, so it must not be visited outside the fixture's lifetime.
    void visitResourcesOfKind(IUnknown*, const GUID& kind) override { FakeVisitor::log->push_back(name + " visit " + kindName(kind)); }
    void convertResourcesOfKind(IUnknown*, const GUID& kind) override
    {
        FakeVisitor::log->push_back(name + " convert " + kindName(kind));
    }
};

core::ComPtr<FakeNested> nested(std::string name)
{
    core::ComPtr<FakeNested> object(new core::Object<FakeNested>());
    object->name = std::move(name);
    return object;
}

class SheetDocumentResourceVisitingTest : public test::DrawingDocumentFixture {
protected:
    SheetDocumentResourceVisitingTest()
    {
        // The document's pools hold PictureHolder objects. Their class has to be known to the test
        // process before fillPools adds the first picture.
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        // The log member is already constructed here, since members come before the constructor
        // body.
        FakeVisitor::log = &log;
        visitor = core::ComPtr<core::Object<FakeVisitor>>(new core::Object<FakeVisitor>());
    }
    ~SheetDocumentResourceVisitingTest() override { FakeVisitor::log = nullptr; }

    // Two fonts, three colours, two patterns, two pictures and a background picture besides what
    // a new document has.
    void fillPools()
    {
        // Adding to the pools counts as a change to the document, so tests that look at the change
        // state call resetChanges after this.
        document->addFont(fontNamed(u"Alpha"));
        document->addFont(fontNamed(u"Beta"));
        for (uint32_t rgb : {10u, 20u, 30u}) document->addColor(core::Color::fromRgb(rgb));
        document->addTypePattern(core::TypeDomainPattern(core::kNumberTypeId));
        document->addTypePattern(core::TypeDomainPattern({core::kNumberTypeId, core::kStringTypeId}));
        self->addPictureFromStream(core::Y4Picture::fromUrl(u"file:///one.png"));
        self->addPictureFromStream(core::Y4Picture::fromUrl(u"file:///two.png"));
        document->setBackgroundPicture(core::Y4Picture::fromUrl(u"file:///back.png"));
    }
    // What visiting every kind of the document's own pools is to record, from the pools as the
    // document's accessors give them.
    std::vector<std::string> ownVisits(const std::string& verb)
    {
        // The order is part of the expectation: fonts, colours, type patterns, then the background
        // picture ahead of the pictures of the pool. It includes whatever a new document already
        // has, which keeps the tests independent of those defaults.
        std::vector<std::string> calls;
        for (const core::Font& f : document->getFonts()) calls.push_back(verb + " " + describe(f));
        for (const core::Color& c : document->getColors()) calls.push_back(verb + " " + describe(c));
        for (const core::TypeDomainPattern& p : document->getTypePatterns()) calls.push_back(verb + " " + describe(p));
        calls.push_back(verb + " " + describe(document->getBackgroundPicture()));
        for (const core::ComPtr<PictureHolder>& h : document->getPictures()) calls.push_back(verb + " " + describe(*h->picture()));
        return calls;
    }
    std::vector<std::string> pictureUrls()
    {
        // Lists the pool alone; the background picture is kept apart from it and has to be checked
        // separately.
        std::vector<std::string> urls;
        for (const core::ComPtr<PictureHolder>& h : document->getPictures()) urls.push_back(core::utf16_to_utf8(h->picture()->url()));
        return urls;
    }
    // The pointer from the query is a temporary and is gone after the call. The reference stays
    // usable because the fixture's document member keeps the object alive.
    IDocumentText& text() { return *core::query<IDocumentText>(document); }
    // The visitor implements three interfaces, so the conversion to IUnknown needs one of them
    // named. Which one does not matter, since the document queries for the others.
    IUnknown* visitorObject() { return static_cast<IStyleItemVisitor*>(visitor.get()); }
    core::ComPtr<DrawingItem> drawingWithSource(IUnknown* source)
    {
        // The drawing itself has no resources of interest. It is the way by which the document
        // reaches the object set as its data source.
        core::ComPtr<DrawingItem> item = drawing(kRectangleDrawing);
        document->insertDrawing(item.get(), nullptr, false);
        item->setDataSource(source);
        return item;
    }

    std::vector<std::string> log;
    core::ComPtr<core::Object<FakeVisitor>> visitor;
};

TEST_F(SheetDocumentResourceVisitingTest, AVisitSeesEveryElementOnceInPoolOrderAndChangesNothing)
{
    fillPools();
    resetChanges();
    // Taken before the visit, from the same accessors that are compared again afterwards.
    const std::vector<std::string> expected = ownVisits("visit");
    const FontList fonts = document->getFonts();
    const ColorList colors = document->getColors();
    const std::vector<std::string> urls = pictureUrls();

    text().visitResources(visitorObject(), {kStyles, kTypes, kPictures});

    EXPECT_EQ(log, expected);
    // Fonts, three colours of their own beside the header colours, two patterns, background and two pictures.
    EXPECT_GE(log.size(), 2u + 3u + 2u + 3u);
    EXPECT_EQ(document->getFonts(), fonts);
    EXPECT_EQ(document->getColors(), colors);
    EXPECT_EQ(pictureUrls(), urls);
    // Looking at the resources must not mark the document as changed.
    EXPECT_EQ(document->getChangeState(), 0u);
}

// One list of kinds to visit, the interfaces the visitor answers, and what should come of it. The
// name becomes the suffix of the test's name.
struct KindsCase {
    const char* name;
    std::vector<GUID> kinds;
    std::set<GUID> answered;
    // What the nested object is asked, then the kinds of the own visits in order.
    std::vector<std::string> nestedCalls;
    std::vector<std::string> ownKinds;
};

class SheetDocumentResourceKindsTest : public SheetDocumentResourceVisitingTest, public testing::WithParamInterface<KindsCase> {};

TEST_P(SheetDocumentResourceKindsTest, EachListedKindIsPassedOnThenVisitedInListOrder)
{
    const KindsCase& c = GetParam();
    fillPools();
    const core::ComPtr<FakeNested> inner = nested("drawing");
    const core::ComPtr<DrawingItem> item = drawingWithSource(core::query<IUnknown>(inner).get());
    // Set before the visit, because the visitor is asked for its interfaces during it.
    visitor->answers = c.answered;

    text().visitResources(visitorObject(), c.kinds);

    std::vector<std::string> nestedCalls;
    std::vector<std::string> ownKinds;
    for (const std::string& call : log) {
        if (call.starts_with("drawing ")) {
            // Each nested call has to come before the first own visit, also when the list holds
            // several kinds.
            EXPECT_TRUE(ownKinds.empty()) << "nested after own: " << call;
            nestedCalls.push_back(call);
            continue;
        }
        // Fonts and colours both belong to the style items, so the two count as one kind here.
        const std::string kind = call.starts_with("visit font") || call.starts_with("visit color") ? "styles"
                                 : call.starts_with("visit pattern")                                ? "types"
                                                                                                    : "pictures";
        // Folds a run of visits of one kind into a single entry: two fonts and three colours give
        // one "styles". Two equal kinds next to each other in the list would merge as well, so the
        // case Twice has another kind between its two passes over the pictures.
        if (ownKinds.empty() || ownKinds.back() != kind) ownKinds.push_back(kind);
    }
    EXPECT_EQ(nestedCalls, c.nestedCalls);
    EXPECT_EQ(ownKinds, c.ownKinds);
}

const std::set<GUID> kAllKinds{kStyles, kTypes, kPictures};

// Unknown kinds and kinds the visitor does not answer are still passed on to the nested object,
// because it may know more than this document does. Only the document's own visits depend on the
// visitor's interfaces, and a kind listed twice is gone through twice.
INSTANTIATE_TEST_SUITE_P(
    Lists, SheetDocumentResourceKindsTest,
    testing::Values(KindsCase{"Empty", {}, kAllKinds, {}, {}},
                    KindsCase{"OtherKind", {kOtherKind}, kAllKinds, {"drawing visit other"}, {}},
                    KindsCase{"Twice",
                              {kPictures, kStyles, kPictures},
                              kAllKinds,
                              {"drawing visit pictures", "drawing visit styles", "drawing visit pictures"},
                              {"pictures", "styles", "pictures"}},
                    KindsCase{"NotAnswered",
                              {kStyles, kTypes},
                              {kTypes},
                              {"drawing visit styles", "drawing visit types"},
                              {"types"}}),
    [](const testing::TestParamInfo<KindsCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentResourceVisitingTest, ANullVisitorStillReachesTheNestedObjects)
{
    fillPools();
    const core::ComPtr<FakeNested> inner = nested("drawing");
    const core::ComPtr<DrawingItem> item = drawingWithSource(core::query<IUnknown>(inner).get());
    // The pools are filled, so the exact log shows that without a visitor they are passed over and
    // not converted. The nested object is still asked for both kinds, in list order.
    text().convertResources(nullptr, {kStyles, kPictures});
    EXPECT_EQ(log, (std::vector<std::string>{"drawing convert styles", "drawing convert pictures"}));
}

TEST_F(SheetDocumentResourceVisitingTest, CellControlsComeFirstThenDrawingsThenTheOwnPools)
{
    makeDocument(true);
    const core::ComPtr<FakeNested> first = nested("control 1");
    const core::ComPtr<FakeNested> second = nested("control 2");
    // The middle control shows no object. It must be skipped without ending the walk, so that the
    // third control is still reached.
    std::vector<core::ComPtr<IUnknown>> shown{core::query<IUnknown>(first), nullptr, core::query<IUnknown>(second)};
    size_t made = 0;
    // Hands out the entries of shown in the order in which controls are made. The names in the log
    // thus follow the order in which the document goes through the cells, whatever that order is
    // beyond the first.
    view->controlMaker = [&] {
        core::ComPtr<RecordingControl> control(new core::Object<RecordingControl>());
        control->shown = made < shown.size() ? shown[made] : nullptr;
        ++made;
        return core::ComPtr<IDocumentControl>(control.get());
    };
    CellFormat controlFormat;
    controlFormat.setProperty(kPropControlType, 1);
    ContentRecord control;
    // The control type is a property of the format, and the cells refer to the format by its
    // index. This makes the three cells control cells without any content of their own.
    control.setFormatIndex(static_cast<uint64_t>(document->addFormat(controlFormat)));
    for (const CellPosition cell : {CellPosition{0, 1}, CellPosition{4, 1}, CellPosition{2, 6}}) document->setCellContent(cell.row, cell.column, control);
    const core::ComPtr<DrawingItem> plain = drawing(kRectangleDrawing);
    // A drawing without a data source adds nothing to the log and must not stop the walk before
    // the next drawing.
    document->insertDrawing(plain.get(), nullptr, false);
    const core::ComPtr<FakeNested> inner = nested("drawing");
    const core::ComPtr<DrawingItem> withSource = drawingWithSource(core::query<IUnknown>(inner).get());
    // Leaves type patterns as the only own visits, while both kinds still go to the nested
    // objects.
    visitor->answers = {kTypes};

    text().visitResources(visitorObject(), {kTypes, kOtherKind});

    // Each object is asked for all the listed kinds before the next object gets its turn. The
    // document's own patterns follow after the last nested object.
    std::vector<std::string> expected{"control 1 visit types",  "control 1 visit other", "control 2 visit types",
                                      "control 2 visit other",  "drawing visit types",   "drawing visit other"};
    for (const core::TypeDomainPattern& p : document->getTypePatterns()) expected.push_back("visit " + describe(p));
    EXPECT_EQ(log, expected);
    // The cells' controls were made where missing: the first cell's row comes first.
    EXPECT_EQ(made, 3u);
}

TEST_F(SheetDocumentResourceVisitingTest, ConvertingStyleItemsChangesThePoolsInPlaceAndTheColourIndexFollows)
{
    fillPools();
    resetChanges();
    visitor->fontChange = [](core::Font& f) { f.setFaceName(f.faceName() + u" converted"); };
    // 20 becomes equal to 10, 30 becomes 40.
    visitor->colorChange = [](core::Color& c) {
        if (c.isRgb() && c.rgb() == 20) c = core::Color::fromRgb(10);
        if (c.isRgb() && c.rgb() == 30) c = core::Color::fromRgb(40);
    };
    // Copies, not references, because the pools change underneath.
    FontList fonts = document->getFonts();
    const ColorList before = document->getColors();

    // Calls the pass for a single kind directly, the same entry point through which a document
    // nested in another one is asked.
    core::query<IResourceVisitable>(document)->convertResourcesOfKind(visitorObject(), kStyles);

    for (core::Font& f : fonts) f.setFaceName(f.faceName() + u" converted");
    EXPECT_EQ(document->getFonts(), fonts);
    const ColorList& after = document->getColors();
    ASSERT_EQ(after.size(), before.size());
    // Finds where a colour stood before the conversion. The position is valid afterwards too,
    // since the pool keeps its size and order and cells may refer to colours by position.
    const auto position = [&](uint32_t rgb) {
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] == core::Color::fromRgb(rgb)) return static_cast<int32_t>(i);
        return -1;
    };
    EXPECT_EQ(after[position(20)], core::Color::fromRgb(10));
    EXPECT_EQ(after[position(30)], core::Color::fromRgb(40));
    const ColorIndex& index = document->getColorIndex();
    // The pool still has both entries equal to 10, but the index has one key per distinct colour,
    // so it is smaller than the pool by the number of repeats.
    EXPECT_EQ(index.size(), std::set<core::Color>(after.begin(), after.end()).size());
    // With two equal entries the index names the earlier position, the original 10, and not the
    // converted 20.
    EXPECT_EQ(index.at(core::Color::fromRgb(10)), position(10));
    EXPECT_EQ(index.at(core::Color::fromRgb(40)), position(30));
    EXPECT_FALSE(index.contains(core::Color::fromRgb(20)));
    EXPECT_FALSE(index.contains(core::Color::fromRgb(30)));
    // Adding a converted colour finds it where it is.
    EXPECT_EQ(document->addColor(core::Color::fromRgb(40)), position(30));
    EXPECT_EQ(document->getColors().size(), before.size());

    // The reference values of the pass, and no change recorded for these kinds.
    EXPECT_EQ(visitor->referenceFont.kind(), core::kAutomaticFont);
    EXPECT_EQ(visitor->referenceColor, core::Color(core::Color::kAutoColor, core::CompositeID(0, core::kUUIDNull, true)));
    // A converted font or colour leaves the change state at zero, unlike a converted picture.
    EXPECT_EQ(document->getChangeState(), 0u);
}

TEST_F(SheetDocumentResourceVisitingTest, ConvertingTypePatternsChangesThemInPlace)
{
    fillPools();
    visitor->patternChange = [](core::TypeDomainPattern& p) { p.add(core::kBooleanTypeId); };
    TypePatternList patterns = document->getTypePatterns();
    text().convertResources(visitorObject(), {kTypes});
    // The same change on the copy gives the expected list, so this also checks that no pattern
    // moved, was dropped or was merged.
    for (core::TypeDomainPattern& p : patterns) p.add(core::kBooleanTypeId);
    EXPECT_EQ(document->getTypePatterns(), patterns);
    EXPECT_EQ(visitor->referencePattern, core::TypeDomainPattern(core::kStringTypeId));
}

TEST_F(SheetDocumentResourceVisitingTest, ConvertedPicturesTakeThePositionsOfTheirOriginals)
{
    fillPools();
    resetChanges();
    visitor->pictureChange = [](core::Y4Picture& p) { p.setUrl(p.url() + u"#converted"); };

    text().convertResources(visitorObject(), {kPictures});

    EXPECT_EQ(core::utf16_to_utf8(document->getBackgroundPicture().url()), "file:///back.png#converted");
    EXPECT_EQ(pictureUrls(), (std::vector<std::string>{"file:///one.png#converted", "file:///two.png#converted"}));
    // The index finds a converted picture at its position (1-based), and no longer the old ones.
    EXPECT_EQ(self->addPictureFromStream(core::Y4Picture::fromUrl(u"file:///two.png#converted")), 2u);
    EXPECT_EQ(document->getPictures().size(), 2u);
    EXPECT_EQ(document->getPictureIndex().count(core::Y4Picture::fromUrl(u"file:///one.png")), 0u);
    EXPECT_TRUE(visitor->referencePicture.isEmpty());
    EXPECT_NE(document->getChangeState(), 0u);
}

TEST_F(SheetDocumentResourceVisitingTest, ConvertingPicturesOfAnEmptyPoolStillConvertsTheBackgroundAndMarksAChange)
{
    resetChanges();
    text().convertResources(visitorObject(), {kPictures});
    // The empty background picture has an empty address, which leaves nothing after the space. It
    // is converted all the same, and this alone marks the document as changed.
    EXPECT_EQ(log, std::vector<std::string>{"convert picture "});
    EXPECT_TRUE(document->getPictures().empty());
    EXPECT_NE(document->getChangeState(), 0u);
}

TEST_F(SheetDocumentResourceVisitingTest, AVisitorThatRaisesLeavesTheKindAsItWas)
{
    fillPools();
    resetChanges();
    const FontList fonts = document->getFonts();
    const ColorList colors = document->getColors();
    const std::vector<std::string> urls = pictureUrls();
    visitor->fontChange = [](core::Font& f) { f.setFaceName(u"changed"); };
    visitor->colorChange = [](core::Color& c) { c = core::Color::fromRgb(99); };
    visitor->pictureChange = [](core::Y4Picture& p) { p.setUrl(u"changed"); };

    // The last colour, then the second picture of the pool.
    visitor->raiseAt = static_cast<int>(fonts.size() + colors.size());
    EXPECT_THROW(text().convertResources(visitorObject(), {kStyles}), std::runtime_error);
    // Counting starts again, so that raiseAt refers to the second pass alone: call 1 is the
    // background, 2 is one.png and 3 is two.png. The background had been converted before the
    // failure and must keep its old address too.
    visitor->calls = 0;
    visitor->raiseAt = 3;
    EXPECT_THROW(text().convertResources(visitorObject(), {kPictures}), std::runtime_error);

    EXPECT_EQ(document->getFonts(), fonts);
    EXPECT_EQ(document->getColors(), colors);
    EXPECT_EQ(pictureUrls(), urls);
    EXPECT_EQ(core::utf16_to_utf8(document->getBackgroundPicture().url()), "file:///back.png");
    // The failed picture pass must not mark a change either, although a successful one does.
    EXPECT_EQ(document->getChangeState(), 0u);
    // The document can be visited again afterwards.
    visitor->raiseAt = 0;
    log.clear();
    text().visitResources(visitorObject(), {kPictures});
    // The background and two pictures. The log was cleared first, as it still held the conversions
    // made before the failures.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SheetDocumentResourceVisitingTest, ANestedDocumentIsConvertedBeforeThisOne)
{
    document->addFont(fontNamed(u"Outer"));
    const core::ComPtr<ITabraDocument> inner = test::newDocument();
    inner->addFont(fontNamed(u"Inner"));
    // A document is itself an object whose resources can be visited, so it can take the place of
    // the fake nested object.
    const core::ComPtr<DrawingItem> item = drawingWithSource(core::query<IUnknown>(inner).get());
    visitor->fontChange = [](core::Font& f) { f.setFaceName(f.faceName() + u"!"); };

    text().convertResources(visitorObject(), {kStyles});

    const auto faces = [](ITabraDocument& d) {
        std::vector<std::u16string> names;
        for (const core::Font& f : d.getFonts()) names.push_back(f.faceName());
        return names;
    };
    const std::vector<std::u16string> innerFaces = faces(*inner);
    // Searched for and not compared as a whole, because a new document may have fonts of its own.
    EXPECT_NE(std::find(innerFaces.begin(), innerFaces.end(), u"Inner!"), innerFaces.end());
    const std::vector<std::u16string> outer = faces(*document);
    EXPECT_NE(std::find(outer.begin(), outer.end(), u"Outer!"), outer.end());
    // Gives the position in the log, or its length when the call is missing. The names are without
    // the mark because the visitor logs before it converts.
    const auto at = [&](const std::string& call) { return std::find(log.begin(), log.end(), call) - log.begin(); };
    EXPECT_LT(at("convert font Inner"), at("convert font Outer"));
    item->setDataSource(nullptr);
}

TEST_F(SheetDocumentResourceVisitingTest, ADocumentThatLeadsBackToItselfIsVisitedOnce)
{
    fillPools();
    const std::vector<std::string> expected = ownVisits("visit");
    const core::ComPtr<DrawingItem> item = drawingWithSource(core::query<IUnknown>(document).get());
    // The drawing's data source is the document that is being visited. Without a guard against
    // entering itself again, the pass would call itself without end; the inner request has to add
    // nothing to the log.
    text().visitResources(visitorObject(), {kStyles, kTypes, kPictures});
    // Breaks the cycle of references before the fixture lets the document go.
    item->setDataSource(nullptr);
    EXPECT_EQ(log, expected);
}

TEST_F(SheetDocumentResourceVisitingTest, AModelDocumentWithoutDocumentOperationsMakesNoCopy)
{
    // The interface is there, so the query succeeds, but cloning gives null instead of raising an
    // error. Callers have to check the result.
    EXPECT_EQ(core::query<ICloneable>(document)->clone(), nullptr);
}

}  // namespace
}  // namespace tabra
