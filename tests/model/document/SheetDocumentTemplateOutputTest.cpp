// Template output: a source document put out into another at an offset, with its cells,
// formats, column sets, named areas, merged areas and groups; and a small report built from a
// template's header and a row filled three times.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Font.h"
#include "core/GraphicsServices.h"
#include "core/PictureContext.h"
#include "image/ImageServices.h"
#include "model/DocumentTestSupport.h"
#include "model/MapParameters.h"
#include "model/PeerTestDocument.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IObjectLanguage.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
namespace {

using test::MapParameters;

// Tests register such fonts in an order that gives a font a different number in the source's pool
// than in the target's, so a format that kept its old font number would name the wrong face.
core::Font fontNamed(std::u16string_view name)
{
    core::Font font;
    font.setFaceName(name);
    return font;
}

// The options of the scripting Put: everything carried.
PutAreaOptions putOptions()
{
    return PutAreaOptions{};
}

// GoogleTest builds a new fixture object for each test, so every test starts with two empty
// documents and an empty parameter map. Tests that loop over cases make a further output document
// per case, so that one case's rows, names and pools can't affect the next.
class SheetDocumentTemplateOutputTest : public testing::Test {
protected:
    // The result of the cast is dereferenced unchecked, so the document must be a SheetDocument.
    // It gives the helpers the calls they make on the class, such as setRecordText and getText.
    static SheetDocument& of(const core::ComPtr<ITabraDocument>& document) { return *dynamic_cast<SheetDocument*>(document.get()); }

    // A cell with a text and the given format properties.
    static void setCell(const core::ComPtr<ITabraDocument>& document, int32_t row, int32_t column, std::u16string_view text,
                        std::initializer_list<std::pair<int, uint32_t>> properties = {})
    {
        // The empty handle is filled by getOrAddCell, and text and properties are then written
        // through it. applyRecordFormat comes last because it is what hands the finished format to
        // the document; a property set after it would be missing from what was applied.
        CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, row, column);
        of(document).setRecordText(*handle.owner(), text);
        for (const auto& [property, value] : properties) handle.format().setProperty(property, value);
        document->applyRecordFormat(handle);
    }
    // An absent cell gives nullopt while a cell without text can give an empty string. Tests rely
    // on the difference: a filled template with no value expects u"", a row left alone expects
    // nullopt.
    static std::optional<std::u16string> textAt(const core::ComPtr<ITabraDocument>& document, int32_t row, int32_t column)
    {
        FormatPairView cell;
        if (!document->findCell(row, column, cell)) return std::nullopt;
        std::u16string text;
        return of(document).getText(text, *cell.first());
    }
    static const CellFormat& formatAt(const core::ComPtr<ITabraDocument>& document, int32_t row, int32_t column)
    {
        FormatPairView cell;
        // ASSERT needs a function returning void, so a missing cell is reported with EXPECT and
        // the dereference below still runs. Call this just for cells that the test knows to exist.
        EXPECT_TRUE(document->findCell(row, column, cell));
        return *cell.second();
    }
    // Meant for names of cell areas: it returns the area part of the entry. Names of drawings are
    // checked through getNamedAreas() instead, by their kind and id. Callers assert that the
    // optional is set before they use it.
    static std::optional<AreaRef> namedArea(const core::ComPtr<ITabraDocument>& document, const char16_t* name)
    {
        NamedAreaRef found;
        if (!document->findNamedArea(name, found)) return std::nullopt;
        return found.area;
    }
    // A default-constructed area with just an owner stands for the whole document. This is the
    // kind that replaces the target's names and page breaks and brings the header and footer,
    // which the other kinds do not.
    static AreaRef wholeDocument(const core::ComPtr<ITabraDocument>& document)
    {
        AreaRef area;
        area.setOwner(document->getDefaultColumnSet());
        return area;
    }
    // The row gives the kind of output and its start, not its extent: a source of two rows put at
    // rowsAt(target, 2) fills rows 2 and 3. The owner is the document's own default column set, so
    // pass the document that receives the output.
    static AreaRef rowsAt(const core::ComPtr<ITabraDocument>& document, int32_t row)
    {
        return AreaRef(row, row, document->getDefaultColumnSet());
    }

    core::ComPtr<ITabraDocument> target = test::newDocument();
    core::ComPtr<ITabraDocument> source = test::newDocument();
    core::ComPtr<MapParameters> parameters{new core::Object<MapParameters>()};
};

// Where an area is given without a position, its smaller row and column are the offset, whichever
// way round its ends were written. A position, when given, wins over the area: rows 0..0 with
// position (3, 10) land at row 10, column 3.
TEST_F(SheetDocumentTemplateOutputTest, TheOffsetComesFromThePositionOrTheArea)
{
    setCell(source, 0, 0, u"first");
    // A point holds the column first and the row second, the reverse of setCell and textAt, which
    // take the row first.
    const core::Point position{3, 10};
    struct Case {
        const char* what;
        AreaRef area;
        const core::Point* position;
        int32_t row;
        int32_t column;
    };
    // The areas have no owner here, because each case gets a document of its own later. makeRect
    // takes top, left, bottom, right, so (6, 4, 2, 1) has its corners swapped and must give row 2,
    // column 1.
    const Case cases[] = {
        {"rows with a position", AreaRef(0, 0, nullptr), &position, 10, 3},
        {"rows 7..4", AreaRef(7, 4, nullptr), nullptr, 4, 0},
        {"columns 5..2", AreaRef::makeColumns(5, 2, nullptr), nullptr, 0, 2},
        {"rectangle", AreaRef::makeRect(6, 4, 2, 1, nullptr), nullptr, 2, 1},
        {"whole document", AreaRef(), nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::ComPtr<ITabraDocument> output = test::newDocument();
        AreaRef area = c.area;
        // The cases are const and shared, so a copy is bound to the default column set of this
        // case's output before the call.
        area.rebindOwner(output->getDefaultColumnSet());
        output->putAreaFromDocument(source.get(), area, c.position, putOptions(), true, 3, false, nullptr);
        EXPECT_EQ(textAt(output, c.row, c.column), u"first");
        // The one source row lands at c.row, so that is the last row in use: 4 for rows 7..4 makes
        // a count of 5. A larger count would mean that rows were added beyond the source's.
        EXPECT_EQ(output->getUsedRowCount(), c.row + 1);
    }
}

TEST_F(SheetDocumentTemplateOutputTest, AnOutputBeyondTheSheetIsRefused)
{
    setCell(source, 0, 0, u"x");
    // A column of -1, a row of -1, and the first row past the last index allowed. The area itself
    // is valid in each case, so it is the position that causes the refusal.
    const core::Point cases[] = {{-1, 0}, {0, -1}, {0, SheetDocument::kMaxRowIndex + 1}};
    for (const core::Point& position : cases)
        EXPECT_THROW(target->putAreaFromDocument(source.get(), rowsAt(target, 0), &position, putOptions(), true, 3, false, nullptr),
                     core::IllegalArgumentException);
    // A null source is refused with the same exception type as a position outside the sheet.
    EXPECT_THROW(target->putAreaFromDocument(nullptr, rowsAt(target, 0), nullptr, putOptions(), true, 3, false, nullptr),
                 core::IllegalArgumentException);
}

TEST_F(SheetDocumentTemplateOutputTest, CellFormatsArePutOutInTheTargetsPools)
{
    // The source's pool numbers its font differently from the target's.
    source->addFont(fontNamed(u"Arial"));
    // Courier is the second font of the source's pool, while the output document has not had Arial
    // added. The number therefore can't be carried over as it is; it has to be looked up again in
    // the output's pool.
    const int32_t font = source->addFont(fontNamed(u"Courier"));
    // The complement of all format bits leaves every content bit set and no format bit.
    const uint64_t contentBits = ~PutAreaOptions::kAllFormatBits;
    struct Case {
        const char* what;
        uint64_t mask;
    };
    // A mask of no format bits with content bits still carries the cell's format, remapped.
    const Case cases[] = {{"every property", PutAreaOptions::kEverything}, {"content only", contentBits}};
    setCell(source, 0, 0, u"styled", {{kPropFont, static_cast<uint32_t>(font)}, {kPropHorizontalAlignment, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::ComPtr<ITabraDocument> output = test::newDocument();
        PutAreaOptions options = putOptions();
        options.mask = c.mask;
        output->putAreaFromDocument(source.get(), rowsAt(output, 0), nullptr, options, true, 3, false, nullptr);
        const CellFormat& format = formatAt(output, 0, 0);
        ASSERT_TRUE(format.hasProperty(kPropFont));
        // The check goes through the output's own pool and compares face names, since the font's
        // number may rightly differ between the two documents.
        EXPECT_EQ(output->getFont(static_cast<uint64_t>(format.font())).faceName(), u"Courier");
        EXPECT_EQ(format.horizontalAlignment(), 2);
        EXPECT_EQ(textAt(output, 0, 0), u"styled");
    }
}

// The fill flag is set and the parameter map is empty, so the test covers both the removal of the
// fill type and a template whose parameter has no value. The height serves as control: the rest of
// the row format must come through.
TEST_F(SheetDocumentTemplateOutputTest, RowFormatsLoseTheirFillTypeWhenParametersAreFilled)
{
    CellFormat rowFormat;
    rowFormat.setProperty(kPropFillType, kFillTemplate);
    rowFormat.setProperty(kPropHeight, 80);
    source->setRowFormat(0, rowFormat);
    setCell(source, 0, 0, u"[missing]", {{kPropFillType, kFillTemplate}});
    target->putAreaFromDocument(source.get(), rowsAt(target, 0), nullptr, putOptions(), true, 0, true, parameters.get());
    CellFormat put;
    target->getRowFormat(0, put);
    EXPECT_FALSE(put.hasProperty(kPropFillType));
    EXPECT_TRUE(put.hasProperty(kPropHeight));
    // The filled cell no longer is a template cell.
    EXPECT_FALSE(formatAt(target, 0, 0).hasProperty(kPropFillType));
    // The cell is there with an empty text: [missing] is replaced by nothing, neither left
    // standing nor dropped along with its cell, which would give nullopt.
    EXPECT_EQ(textAt(target, 0, 0), u"");
}

// The same parameter map is passed in both rounds, so the fill flag alone decides whether the fill
// type goes. The indent of 3 shows that the format did arrive, without which a missing fill type
// would prove nothing.
TEST_F(SheetDocumentTemplateOutputTest, TheDefaultFormatAndColumnsLoseTheirFillTypeWhenParametersAreFilled)
{
    CellFormat templateFormat;
    templateFormat.setProperty(kPropFillType, kFillTemplate);
    templateFormat.setProperty(kPropIndent, 3);
    source->setDefaultFormat(templateFormat);
    source->setColumnFormat(1, source->getDefaultColumnSet().get(), templateFormat);
    setCell(source, 0, 0, u"x");
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "filled" : "not filled");
        const core::ComPtr<ITabraDocument> output = test::newDocument();
        // The whole-document kind is used because the test looks at the default format and a
        // column's format as well as at cells.
        output->putAreaFromDocument(source.get(), wholeDocument(output), nullptr, putOptions(), true, 0, fill, parameters.get());
        CellFormat defaultFormat;
        output->getDefaultFormat(defaultFormat);
        EXPECT_EQ(defaultFormat.indent(), 3u);
        EXPECT_EQ(defaultFormat.hasProperty(kPropFillType), !fill);
        CellFormat column;
        output->getColumnFormat(1, output->getDefaultColumnSet().get(), column);
        EXPECT_EQ(column.indent(), 3u);
        EXPECT_EQ(column.hasProperty(kPropFillType), !fill);
    }
}

// Source rows 0 and 1 are put at rows 5 and 6. Row 5 is bound to another column set than the
// rectangle's, so its cell is skipped; row 6 uses the default set and receives its cell. The
// skipping is decided row by row, not for the output as a whole.
TEST_F(SheetDocumentTemplateOutputTest, ARectangleLeavesRowsOfAnotherColumnSetAlone)
{
    setCell(source, 0, 0, u"kept out");
    setCell(source, 1, 0, u"put out");
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    target->setColumnSetOfRow(5, other);
    // The position moves the output to row 5 although the rectangle itself names cell (0, 0).
    const core::Point position{0, 5};
    target->putAreaFromDocument(source.get(), AreaRef::makeRect(0, 0, 0, 0, target->getDefaultColumnSet()), &position,
                                putOptions(), true, 3, false, nullptr);
    int64_t* row = nullptr;
    // Row 5 must still exist, so that the missing cell below is due to the skipped row and not to
    // a lost one.
    EXPECT_TRUE(target->findRow(5, row));
    EXPECT_EQ(textAt(target, 5, 0), std::nullopt);
    EXPECT_EQ(textAt(target, 6, 0), u"put out");
}

TEST_F(SheetDocumentTemplateOutputTest, RowsTakeTheSourcesColumnSets)
{
    // The set is bound to source row 1 before a cell is added in column 4 of that row, so the cell
    // belongs to a row of the set and not to one of the default set.
    const core::ComPtr<ColumnSet> sourceSet = ColumnSet::create();
    source->setColumnSetOfRow(1, sourceSet);
    setCell(source, 1, 4, u"wide");
    setCell(source, 2, 0, u"plain");
    // Row 2 of the output is bound to a set of its own, which the source's unbound row removes.
    target->setColumnSetOfRow(2, ColumnSet::create());
    target->putAreaFromDocument(source.get(), wholeDocument(target), nullptr, putOptions(), true, 3, false, nullptr);
    const core::ComPtr<ColumnSet> put = target->getColumnSetOfRow(1);
    // The default set is ruled out first: had the row stayed unbound, the later checks would be
    // looking at the wrong set. The match with the source's set is by uuid.
    ASSERT_NE(put.get(), target->getDefaultColumnSet().get());
    EXPECT_EQ(put->getUuid(), sourceSet->getUuid());
    // Columns count from zero, so a cell in column 4 needs a set of at least five.
    EXPECT_GE(put->getColumnCount(), 5);
    // An unbound row reports the default set, so this shows that the binding made above for row 2
    // is gone.
    EXPECT_EQ(target->getColumnSetOfRow(2).get(), target->getDefaultColumnSet().get());
}

// The output already has "Area" at row 9 and "Own" at row 8, and the source brings its own "Area"
// from row 0. The mode decides the clash: 0 moves the name to the new area, 2 leaves it and adds
// the new one as "Area1", 3 leaves it and drops the new one.
TEST_F(SheetDocumentTemplateOutputTest, NamedAreasByKindAndMode)
{
    struct Case {
        const char* what;
        bool wholeDocument;
        int32_t mode;
        std::vector<std::u16string> names;
        int32_t putRow;  // the row of "Area" afterwards
    };
    // In the first case mode 3 would keep an existing name, but the output's names are emptied
    // before the source's are added, so nothing is left to clash and "Area" ends up at row 0. In
    // the others the position adds 3 rows: 0 + 3 = 3 when replaced, still 9 when kept.
    const Case cases[] = {
        {"whole document empties the names first", true, 3, {u"Area"}, 0},
        {"rows, replace", false, 0, {u"Area", u"Own"}, 3},
        {"rows, keep the existing", false, 3, {u"Area", u"Own"}, 9},
        {"rows, rename the new", false, 2, {u"Area", u"Area1", u"Own"}, 9},
    };
    setCell(source, 0, 0, u"x");
    ASSERT_TRUE(source->addNamedArea(u"Area", NamedAreaRef(AreaRef(0, 0, source->getDefaultColumnSet())), 0, nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::ComPtr<ITabraDocument> output = test::newDocument();
        const core::ComPtr<ColumnSet> set = output->getDefaultColumnSet();
        ASSERT_TRUE(output->addNamedArea(u"Area", NamedAreaRef(AreaRef(9, 9, set)), 0, nullptr));
        ASSERT_TRUE(output->addNamedArea(u"Own", NamedAreaRef(AreaRef(8, 8, set)), 0, nullptr));
        const core::Point position{0, 3};
        output->putAreaFromDocument(source.get(), c.wholeDocument ? wholeDocument(output) : rowsAt(output, 3),
                                    c.wholeDocument ? nullptr : &position, putOptions(), true, c.mode, false, nullptr);
        std::vector<std::u16string> names;
        // Names are compared in the order in which getNamedAreas yields them, so the expected
        // lists of the cases must be written in that order.
        for (const auto& [name, entry] : output->getNamedAreas()) names.push_back(name);
        EXPECT_EQ(names, c.names);
        ASSERT_TRUE(namedArea(output, u"Area"));
        EXPECT_EQ(namedArea(output, u"Area")->top(), c.putRow);
    }
}

// The output adds rows to the very document it reads. The rows to copy must be settled before the
// first is added; reading on into the new rows would bring more than the two expected here.
TEST_F(SheetDocumentTemplateOutputTest, TheSourceMayBeThisDocument)
{
    setCell(target, 0, 0, u"one");
    setCell(target, 1, 0, u"two");
    target->putAreaFromDocument(target.get(), rowsAt(target, 2), nullptr, putOptions(), true, 3, false, nullptr);
    EXPECT_EQ(textAt(target, 2, 0), u"one");
    EXPECT_EQ(textAt(target, 3, 0), u"two");
    EXPECT_EQ(target->getUsedRowCount(), 4);
    // Now source and place coincide: four rows are put onto themselves. The texts must survive
    // being overwritten by their own cells, and the row count must stay 4.
    target->putAreaFromDocument(target.get(), rowsAt(target, 0), nullptr, putOptions(), true, 3, false, nullptr);
    EXPECT_EQ(textAt(target, 0, 0), u"one");
    EXPECT_EQ(target->getUsedRowCount(), 4);
}

// The merged rectangle 0,0..2,1 moves by column 1 and row 4 to 1,4..3,5. Its first row is now row
// 4, which is bound to another set, so the entry takes that set instead of the source's default
// one, even though row 5 has no such binding.
TEST_F(SheetDocumentTemplateOutputTest, MergedAreasTakeTheColumnSetsOfTheirNewRows)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    source->mergeArea(MergeEntry(core::Rect{0, 0, 2, 1}, MergeEntry::kMerge, source->getDefaultColumnSet()));
    // kAllLines as left and right edge makes a merge of row 3 over all columns. It has no column
    // set, and the column offset does not apply to it.
    source->mergeArea(MergeEntry(core::Rect{MergeEntry::kAllLines, 3, MergeEntry::kAllLines, 3}, MergeEntry::kMerge, nullptr));
    target->setColumnSetOfRow(4, other);
    const core::Point position{1, 4};
    target->putAreaFromDocument(source.get(), rowsAt(target, 4), &position, putOptions(), true, 3, false, nullptr);
    MergeList merges;
    target->getMergedRectangles(merges);
    ASSERT_EQ(merges.size(), 2u);
    // The order of the list is not relied on. With exactly two entries and both flags set at the
    // end, there is one of each shape.
    bool rectangle = false;
    bool wholeRow = false;
    for (const MergeEntry& entry : merges) {
        if (entry.shape() == MergeEntry::Shape::Rectangle) {
            rectangle = true;
            EXPECT_EQ(entry.rect, (core::Rect{1, 4, 3, 5}));
            EXPECT_EQ(entry.columnSet.get(), other.get());
            // The moved rectangle reaches column 3, so the set must have grown to at least four
            // columns to hold it.
            EXPECT_GE(other->getColumnCount(), 4);
        } else {
            wholeRow = true;
            // Row 3 of the source plus the offset of 4.
            EXPECT_EQ(entry.rect.top, 7);
        }
    }
    EXPECT_TRUE(rectangle && wholeRow);
}

// Whether the target has a set is judged by uuid. The group of the known set is therefore left
// out, and the group of the unknown one arrives moved by two columns, from 0..1 to 2..3.
TEST_F(SheetDocumentTemplateOutputTest, ColumnGroupsOfSetsTheTargetHasAreNotPutOut)
{
    const core::ComPtr<ColumnSet> known = ColumnSet::create();
    const core::ComPtr<ColumnSet> unknown = ColumnSet::create();
    source->setColumnSetOfRow(0, known);
    source->setColumnSetOfRow(1, unknown);
    setCell(source, 0, 0, u"x");
    setCell(source, 1, 0, u"y");
    // The flag true makes column groups; the row group of the report test passes false.
    source->groupArea(AreaRef::makeColumns(1, 2, known), true, 0);
    source->groupArea(AreaRef::makeColumns(0, 1, unknown), true, 0);
    const core::ComPtr<ColumnSet> copy = ColumnSet::create();
    // A separate object with the same uuid, as two documents would have after sharing a layout.
    // Were sets compared by pointer, the known set would count as unknown and a second group would
    // arrive.
    copy->setUuid(known->getUuid());
    // Row 0 lies above the output, which covers rows 1 and 2. The binding thus stays in place and
    // the target keeps knowing this set.
    target->setColumnSetOfRow(0, copy);
    const core::Point position{2, 1};
    target->putAreaFromDocument(source.get(), rowsAt(target, 1), &position, putOptions(), true, 3, false, nullptr);
    const GroupTree& groups = target->getColumnGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.nodes()[0]->begin, 2);
    EXPECT_EQ(groups.nodes()[0]->end, 3);
    // Bound to the copy of its set that the output made for the source's row.
    ASSERT_TRUE(groups.nodes()[0]->columnSet);
    EXPECT_EQ(groups.nodes()[0]->columnSet.get(), target->getColumnSetOfRow(2).get());
    EXPECT_EQ(groups.nodes()[0]->columnSet->getUuid(), unknown->getUuid());
}

// Five nodes around outer (0..5, level 0) each test one condition. inner qualifies; deeper is two
// levels down; otherSet has the right level and range but no column set; after starts at 6, past
// the end of outer.
TEST_F(SheetDocumentTemplateOutputTest, GroupChildrenAreLinkedOneLevelDeeperUntilTheNodeEnds)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    GroupTree tree;
    // Besides inserting the node, it returns a reference to it, so the test can ask each node for
    // its parent after the linking.
    const auto node = [&](int32_t begin, int32_t end, int32_t level, ColumnSet* columnSet) {
        RefPtr<GroupNode> made = makeRef<GroupNode>();
        made->init(core::LocalWString(), begin, end, level, core::ComPtr<ColumnSet>(columnSet));
        tree.insert(made);
        return made;
    };
    const RefPtr<GroupNode> outer = node(0, 5, 0, set.get());
    const RefPtr<GroupNode> inner = node(1, 2, 1, set.get());
    const RefPtr<GroupNode> deeper = node(1, 1, 2, set.get());
    const RefPtr<GroupNode> otherSet = node(3, 4, 1, nullptr);
    const RefPtr<GroupNode> after = node(6, 7, 1, set.get());
    // The last argument asks for children of the parent's own column set. The second call below
    // passes false, and then otherSet, which differs just in its set, is linked as well.
    TemplateOutput::linkGroupChildren(*outer, tree.nodes(), 0, tree.size(), true);
    EXPECT_EQ(outer->children().size(), 1u);
    EXPECT_EQ(inner->parent(), outer.get());
    EXPECT_EQ(deeper->parent(), nullptr);
    EXPECT_EQ(otherSet->parent(), nullptr);
    EXPECT_EQ(after->parent(), nullptr);
    TemplateOutput::linkGroupChildren(*outer, tree.nodes(), 0, tree.size(), false);
    EXPECT_EQ(otherSet->parent(), outer.get());
}

// Vertical breaks hold row positions and horizontal ones column positions, so the two lists move
// by different parts of the offset. With position (3, 10), vertical break 2 becomes 12 and
// horizontal break 1 becomes 4.
TEST_F(SheetDocumentTemplateOutputTest, PageBreaksAreReplacedByTheWholeDocumentAndAppendedByOtherKinds)
{
    setCell(source, 0, 0, u"x");
    source->setVerticalPageBreaks({PageBreak{2, source->getDefaultColumnSet()}});
    source->setHorizontalPageBreaks({PageBreak{1, source->getDefaultColumnSet()}});
    target->setVerticalPageBreaks({PageBreak{7, target->getDefaultColumnSet()}});

    // A rows area at (column 3, row 10): the vertical break moves with the rows and joins the
    // target's own; the horizontal one counts in the default column set, whose namesake the
    // target has, and stays behind.
    const core::Point position{3, 10};
    target->putAreaFromDocument(source.get(), rowsAt(target, 0), &position, putOptions(), true, 3, false, nullptr);
    const PageBreakList& vertical = target->getVerticalPageBreaks();
    ASSERT_EQ(vertical.size(), 2u);
    EXPECT_EQ(vertical[0].position, 7);
    EXPECT_EQ(vertical[1].position, 12);
    EXPECT_TRUE(target->getHorizontalPageBreaks().empty());
    EXPECT_EQ(vertical[1].columnSet, target->getDefaultColumnSet()) << "a page break keeps a column set of another document";

    // A horizontal break of a set the target lacks moves by the column offset and is bound to the
    // target's copy of that set, which the output of the row bound to it makes.
    const core::ComPtr<ColumnSet> sourceSet = ColumnSet::create();
    // Row 0 has to be bound to the set as well as the break: it is the output of this row that
    // brings the set into the target, and the break is then bound to that copy.
    source->setColumnSetOfRow(0, sourceSet);
    source->setHorizontalPageBreaks({PageBreak{1, sourceSet}});
    target->putAreaFromDocument(source.get(), rowsAt(target, 0), &position, putOptions(), true, 3, false, nullptr);
    const PageBreakList& horizontal = target->getHorizontalPageBreaks();
    // One entry, because the earlier output added no horizontal break and the target had none of
    // its own.
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_EQ(horizontal[0].position, 4);
    ASSERT_TRUE(horizontal[0].columnSet);
    EXPECT_NE(horizontal[0].columnSet.get(), sourceSet.get());
    EXPECT_EQ(horizontal[0].columnSet->getUuid(), sourceSet->getUuid());
    // Back to the default column set, so that the last part can look the set up in the report by
    // the uuid of the source's default set.
    source->setHorizontalPageBreaks({PageBreak{1, source->getDefaultColumnSet()}});

    // The whole document replaces both lists by the source's, unshifted.
    const core::ComPtr<ITabraDocument> report = test::newDocument();
    report->setVerticalPageBreaks({PageBreak{9, report->getDefaultColumnSet()}});
    report->putAreaFromDocument(source.get(), wholeDocument(report), nullptr, putOptions(), true, 0, false, nullptr);
    // The report's own break at row 9 is gone, and the source's keeps its position 2 because the
    // whole document is put without an offset.
    ASSERT_EQ(report->getVerticalPageBreaks().size(), 1u);
    EXPECT_EQ(report->getVerticalPageBreaks()[0].position, 2);
    ASSERT_EQ(report->getHorizontalPageBreaks().size(), 1u);
    EXPECT_EQ(report->getHorizontalPageBreaks()[0].position, 1);
    EXPECT_EQ(report->getHorizontalPageBreaks()[0].columnSet,
              of(report).getColumnSetByIdOrDefault(source->getDefaultColumnSet()->getUuid()));
}

// The mask leaves out the hidden bit. It takes effect on the format of the column itself, while
// the cell's own format keeps the property. Source column 0 lands at column 2, where the area
// starts.
TEST_F(SheetDocumentTemplateOutputTest, AColumnsAreaCarriesTheCellsHiddenButNotTheColumnsOwn)
{
    CellFormat hidden;
    hidden.setProperty(kPropHidden, 1);
    source->setColumnFormat(0, source->getDefaultColumnSet().get(), hidden);
    setCell(source, 0, 0, u"x", {{kPropHidden, 1}});
    PutAreaOptions options = putOptions();
    options.mask = PutAreaOptions::kEverything & ~propertyBit(kPropHidden);
    target->putAreaFromDocument(source.get(), AreaRef::makeColumns(2, 2, target->getDefaultColumnSet()), nullptr, options, true, 3,
                                false, nullptr);
    EXPECT_TRUE(formatAt(target, 0, 2).isHidden());
    CellFormat column;
    target->getColumnFormat(2, target->getDefaultColumnSet().get(), column);
    // hasProperty is asked rather than isHidden, since the property must be absent and not merely
    // have a value that means visible.
    EXPECT_FALSE(column.hasProperty(kPropHidden));
}

TEST_F(SheetDocumentTemplateOutputTest, HeaderAndFooterComeOnlyWithTheWholeDocument)
{
    // Arial takes the first number in the source's font pool so that Verdana's differs from the
    // one it would get in an empty pool.
    source->addFont(fontNamed(u"Arial"));
    CellFormat format;
    format.setProperty(kPropFont, static_cast<uint32_t>(source->addFont(fontNamed(u"Verdana"))));
    ContentRecord part;
    of(source).setRecordText(part, u"Page header");
    // The record refers to its format by index in the source's pool, and that format refers to its
    // font by number. Both references have to be translated when the header is put out.
    part.setFormatIndex(static_cast<uint64_t>(source->addFormat(format)));
    source->getHeaderPart(1) = part;
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "whole document" : "rows");
        const core::ComPtr<ITabraDocument> output = test::newDocument();
        output->putAreaFromDocument(source.get(), whole ? wholeDocument(output) : rowsAt(output, 0), nullptr, putOptions(), true, 3,
                                    false, nullptr);
        const ContentRecord& put = output->getHeaderPart(1);
        // The text property must be present exactly when the whole document was put out. The rows
        // case stops here, as there is no text or format to look at.
        EXPECT_EQ(put.hasProperty(ContentRecord::kText), whole);
        if (!whole) continue;
        std::u16string text;
        EXPECT_EQ(of(output).getText(text, put), u"Page header");
        // The format is found by the record's new index and the font by the format's new number,
        // both in the output's pools. One reference left untranslated would give a wrong face
        // name.
        const CellFormat& putFormat = *output->getFormat(put.getFormatIndex());
        EXPECT_EQ(output->getFont(static_cast<uint64_t>(putFormat.font())).faceName(), u"Verdana");
    }
}

// copyAreaFromDocument takes no mode for names; on a clash the target's name stays where it was,
// at row 5, and the new one gets a number, "Area1" at row 2. The cell moves down by two rows and
// keeps its column.
TEST_F(SheetDocumentTemplateOutputTest, ACopyLandsAtItsAreaAndRenamesClashingNames)
{
    setCell(source, 0, 1, u"copied");
    ASSERT_TRUE(source->addNamedArea(u"Area", NamedAreaRef(AreaRef(0, 0, source->getDefaultColumnSet())), 0, nullptr));
    ASSERT_TRUE(target->addNamedArea(u"Area", NamedAreaRef(AreaRef(5, 5, target->getDefaultColumnSet())), 0, nullptr));
    target->copyAreaFromDocument(source.get(), AreaRef(2, 2, target->getDefaultColumnSet()), putOptions());
    EXPECT_EQ(textAt(target, 2, 1), u"copied");
    ASSERT_TRUE(namedArea(target, u"Area"));
    EXPECT_EQ(namedArea(target, u"Area")->top(), 5);
    ASSERT_TRUE(namedArea(target, u"Area1"));
    EXPECT_EQ(namedArea(target, u"Area1")->top(), 2);
}

TEST_F(SheetDocumentTemplateOutputTest, WithoutDrawingsNoDrawingNorItsNameIsPutOut)
{
    const core::ComPtr<ITabraDocument> output = test::newDocument();
    setCell(source, 0, 0, u"x");
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kRectangleDrawing);
    source->insertDrawing(drawing.get(), nullptr, true);
    // This name refers to a drawing, not to cells. With the drawing left out it would point at
    // nothing in the output, so it has to be left out too.
    source->getNamedAreas().set(u"Box", NamedAreaRef(*drawing), NamePolicy::Replace, nullptr);
    PutAreaOptions withoutDrawings = putOptions();
    withoutDrawings.drawings = false;
    output->putAreaFromDocument(source.get(), rowsAt(output, 0), nullptr, withoutDrawings, true, 3, false, nullptr);
    // Shows that the output did take place, since the two checks after it would also hold for an
    // output that did nothing.
    EXPECT_EQ(textAt(output, 0, 0), u"x");
    EXPECT_TRUE(output->getDrawings().empty());
    EXPECT_TRUE(output->getNamedAreas().empty());
}

// A drawing in the template's row area, with a font, a picture, a text and a name.
class TemplateDrawingsTest : public SheetDocumentTemplateOutputTest {
protected:
    // The graphics and image services and the two classes are registered first, before the body
    // makes any picture. The drawing then gets a font, a picture and a text from the source's
    // pools, each of which has to be translated on output.
    TemplateDrawingsTest()
    {
        core::register_graphics_services(process_.process());
        image::register_image_services(process_.process());
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        setCell(source, 0, 0, u"[Name]", {{kPropFillType, kFillTemplate}});
        source->addFont(fontNamed(u"Arial"));
        CellFormat format;
        format.setProperty(kPropFont, static_cast<uint32_t>(source->addFont(fontNamed(u"Tahoma"))));
        drawing->initialize(nullptr, kPictureDrawing);
        drawing->getContent().setFormatIndex(static_cast<uint64_t>(source->addFormat(format)));
        drawing->setPictureId(pictureIn(source, u"file:///template/logo.png"));
        of(source).setRecordText(drawing->getContent(), u"logo");
        // Each corner starts with column and row, followed by two numbers that an output by whole
        // rows leaves alone. Put at row 2, this anchor becomes {1, 2, 5, 6}, {2, 2, 7, 8}.
        drawing->setAnchor(CellArea{{1, 0, 5, 6}, {2, 0, 7, 8}});
        source->insertDrawing(drawing.get(), nullptr, true);
        source->getNamedAreas().set(u"Logo", NamedAreaRef(*drawing), NamePolicy::Replace, nullptr);
        // The report's pools hold other values first.
        target->addFont(fontNamed(u"Courier"));
        pictureIn(target, u"file:///report/other.png");
    }
    // A picture id is one more than the number addPicture returns. The ids given to drawings must
    // be made this way, as getPicture is later asked with the id that the drawing holds.
    static uint64_t pictureIn(const core::ComPtr<ITabraDocument>& document, const char16_t* url)
    {
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(core::Y4Picture::fromUrl(url), nullptr);
        return document->addPicture(holder.get()) + 1;
    }
    // Appends the template row as a report does, with a new parameter value each time. Starting
    // from an empty target, the outputs land at rows 0, 1 and 2.
    void putRowThreeTimes(int32_t namedAreaMode)
    {
        for (const char16_t* name : {u"a", u"b", u"c"}) {
            parameters->values[u"Name"] = core::Value(name);
            // Read anew in every round, because each output adds a row; a count taken before the
            // loop would put all three onto the same row.
            const int32_t used = target->getUsedRowCount();
            target->putAreaFromDocument(source.get(), rowsAt(target, used), nullptr, putOptions(), true, namedAreaMode, true,
                                        parameters.get());
        }
    }

    // Members are built in the order of declaration, so the process is there before the drawing is
    // created. The documents of the base class are built earlier than both.
    test::CurrentProcess process_;
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
};

// The three copies must be independent of the template's drawing and of each other: different
// objects with different, nonzero ids, owned by the report, and with format, font and picture
// found in the report's pools.
TEST_F(TemplateDrawingsTest, ARowPutOutThreeTimesGivesThreeDrawingsAtTheirRows)
{
    putRowThreeTimes(0);
    const DrawingList& drawings = target->getDrawings();
    ASSERT_EQ(drawings.size(), 3u);
    std::set<uint32_t> ids;
    for (int32_t at = 0; at < 3; ++at) {
        DrawingItem& put = *drawings[static_cast<size_t>(at)];
        EXPECT_NE(&put, drawing.get());
        // Just the row moves: 0, 1 and 2 in the second number of both corners.
        EXPECT_EQ(put.getAnchor(), (CellArea{{1, at, 5, 6}, {2, at, 7, 8}})) << at;
        ids.insert(put.getId());
        EXPECT_EQ(put.getDocument(), target.get());
        const CellFormat& format = *target->getFormat(put.getContent().getFormatIndex());
        EXPECT_EQ(target->getFont(static_cast<uint64_t>(format.font())).faceName(), u"Tahoma");
        const core::ComPtr<PictureHolder> picture = target->getPicture(put.getPictureId());
        ASSERT_TRUE(picture);
        EXPECT_EQ(*picture->picture(), core::Y4Picture::fromUrl(u"file:///template/logo.png"));
        std::u16string text;
        EXPECT_EQ(of(target).getText(text, put.getContent()), u"logo");
    }
    // The set drops duplicates, so a size of 3 proves that no two drawings share an id.
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(0u), 0u);
    // The source keeps its one drawing as it was.
    ASSERT_EQ(source->getDrawings().size(), 1u);
    EXPECT_EQ(drawing->getAnchor(), (CellArea{{1, 0, 5, 6}, {2, 0, 7, 8}}));
    // Mode 0 replaces the name: it names the last drawing put out.
    const auto named = target->getNamedAreas().find(u"Logo");
    ASSERT_NE(named, target->getNamedAreas().end());
    EXPECT_EQ(named->second.kind, NamedAreaRef::kDrawing);
    EXPECT_EQ(named->second.id, drawings.back()->getId());
}

// Mode 3 affects the name and not the drawings: three are put out, and the name stays with the
// first, which took it while it was still free.
TEST_F(TemplateDrawingsTest, ATakenNameIsKeptWithModeThree)
{
    putRowThreeTimes(3);
    ASSERT_EQ(target->getDrawings().size(), 3u);
    const auto named = target->getNamedAreas().find(u"Logo");
    ASSERT_NE(named, target->getNamedAreas().end());
    EXPECT_EQ(named->second.id, target->getDrawings().front()->getId());
}

// The target ends up with two drawings, the logo from the fixture and the group. The member is
// reached through the group's children and is not counted in the document's list.
TEST_F(TemplateDrawingsTest, GroupMembersComeWithTheirGroup)
{
    const core::ComPtr<DrawingItem> group = DrawingItem::create();
    group->initialize(nullptr, kGroupDrawing);
    const core::ComPtr<DrawingItem> member = DrawingItem::create();
    member->initialize(nullptr, kPictureDrawing);
    member->setPictureId(pictureIn(source, u"file:///template/member.png"));
    group->addChild(*member);
    group->setAnchor(CellArea{{0, 1, 0, 0}, {1, 1, 0, 0}});
    source->insertDrawing(group.get(), nullptr, true);
    target->putAreaFromDocument(source.get(), rowsAt(target, 4), nullptr, putOptions(), false, 3, false, nullptr);
    ASSERT_EQ(target->getDrawings().size(), 2u);
    DrawingItem& putGroup = *target->getDrawings().back();
    // The anchor's row 1 plus the output row 4 gives 5 in both corners.
    EXPECT_EQ(putGroup.getAnchor(), (CellArea{{0, 5, 0, 0}, {1, 5, 0, 0}}));
    ASSERT_EQ(putGroup.getChildren().size(), 1u);
    DrawingItem& putMember = *putGroup.getChildren().front();
    EXPECT_NE(&putMember, member.get());
    // The member's picture id must be translated like that of a top-level drawing. Left as in the
    // source, it would be looked up among the report's other pictures.
    const core::ComPtr<PictureHolder> picture = target->getPicture(putMember.getPictureId());
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture->picture(), core::Y4Picture::fromUrl(u"file:///template/member.png"));
}

// An embedded object that takes services and switches languages, recording both.
class EmbeddedReceiver : public test::ServiceReceiver, public IObjectLanguage {
public:
    // One IUnknown for both interfaces (the object kit's wrapper implements it).
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    // Both bases bring the reference counting methods of IUnknown. Declaring them here once more
    // gives the two a single overrider, which core::Object then implements.
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;
    // Both interfaces have to be listed: a query for IObjectLanguage has to be answered for the
    // language switch to reach the object.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentCopyTarget, IObjectLanguage>(this, iid); }
    void switchLanguage(std::u16string_view code, std::u16string_view sourceCode) override
    {
        // The pair stores strings of its own, because the views are just borrowed for the length
        // of the call.
        switched.emplace_back(code, sourceCode);
    }
    std::vector<std::pair<std::u16string, std::u16string>> switched;
};

// Source and report have different current languages, German and English. On output the object
// must be given the report's services and be told to switch from the source's language to the
// report's.
TEST_F(TemplateDrawingsTest, AnEmbeddedObjectPutOutTakesTheServicesAndTheLanguagesOfTheReport)
{
    const core::ComPtr<EmbeddedReceiver> receiver(new core::Object<EmbeddedReceiver>());
    const core::ComPtr<DrawingItem> object = DrawingItem::create();
    object->initialize(nullptr, kEmbeddedObjectDrawing);
    // The class has two interfaces derived from IUnknown, so the cast picks one path to it. The
    // comparison after the output goes by the same path, or it would be comparing two different
    // addresses of one object.
    object->setDataSource(static_cast<IDocumentCopyTarget*>(receiver.get()));
    source->insertDrawing(object.get(), nullptr, true);
    source->getLanguageSettings()->setLanguages({{u"de", u"DE", u"German"}});
    of(source).setCurrentLanguage(u"de");

    const auto [report, self] = test::PeerTestDocument::create();
    report->getLanguageSettings()->setLanguages({{u"en", u"EN", u"English"}});
    of(report).setCurrentLanguage(u"en");
    constexpr GUID kFurther = core::guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    report->registerService(nullptr, kFurther);
    report->putAreaFromDocument(source.get(), rowsAt(report, 0), nullptr, putOptions(), true, 0, false, nullptr);

    // The logo of the fixture comes first and the embedded object second, so back() is the object.
    // Its data source is the same receiver as in the source, shared and not copied.
    ASSERT_EQ(report->getDrawings().size(), 2u);
    EXPECT_EQ(report->getDrawings().back()->getDataSource().get(), static_cast<IUnknown*>(static_cast<IDocumentCopyTarget*>(receiver.get())));
    std::vector<GUID> keys;
    for (const auto& [key, service] : receiver->registered) keys.push_back(key);
    // The order counts too: language, picture context and measure source come first, then the
    // service registered on the report itself.
    EXPECT_EQ(keys, (std::vector<GUID>{ILanguageService::iid, core::IPictureContext::iid, kMeasureSourceIid, kFurther}));
    // The language service handed over must lead to the report's settings; those of the source
    // would leave the object in the wrong document's languages.
    EXPECT_EQ(LanguageSettings::from(receiver->registered[0].second.get()).get(), report->getLanguageSettings().get());
    ASSERT_EQ(receiver->switched.size(), 1u);
    // The current language is chosen by "en" and "de", but the object receives the second string
    // of each entry, "EN" and "DE". The new language comes first, the source's second.
    EXPECT_EQ(receiver->switched[0].first, u"EN");
    EXPECT_EQ(receiver->switched[0].second, u"DE");
}

TEST_F(TemplateDrawingsTest, ADrawingOfAParameterTakesItsValueAndLosesTheFillType)
{
    // A changed copy is added as a new format and the drawing pointed at it. The format in the
    // source's pool stays as it was for anything else that uses its index.
    CellFormat format = *source->getFormat(drawing->getContent().getFormatIndex());
    format.setProperty(kPropFillType, kFillParameter);
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(source->addFormat(format)));
    // With this fill type the whole text is the name of the parameter, without the brackets that
    // the template cell [Name] uses.
    of(source).setRecordText(drawing->getContent(), u"Name");
    parameters->values[u"Name"] = core::Value(u"filled");
    target->putAreaFromDocument(source.get(), rowsAt(target, 0), nullptr, putOptions(), true, 0, true, parameters.get());
    ASSERT_EQ(target->getDrawings().size(), 1u);
    const DrawingItem& put = *target->getDrawings().front();
    std::u16string text;
    EXPECT_EQ(of(target).getText(text, put.getContent()), u"filled");
    EXPECT_FALSE(target->getFormat(put.getContent().getFormatIndex())->hasProperty(kPropFillType));
    // The fill type is removed from the format, and the font must still come through translated to
    // the report's pool.
    EXPECT_EQ(target->getFont(static_cast<uint64_t>(target->getFormat(put.getContent().getFormatIndex())->font())).faceName(),
              u"Tahoma");
}

// Runs the outputs in the order of a real report: the header as a whole document, then the row
// three times at the first free row. The header takes row 0, so the filled rows are 1, 2 and 3.
TEST_F(SheetDocumentTemplateOutputTest, AReportFromAHeaderAndARowFilledThreeTimes)
{
    // The template's areas, each in a document of its own as taking an area out of the template
    // gives it: the merged header, and the row with its parameter and row group.
    const core::ComPtr<ITabraDocument> header = test::newDocument();
    header->addFont(fontNamed(u"Arial"));
    const int32_t bold = header->addFont(fontNamed(u"Tahoma"));
    setCell(header, 0, 0, u"Report", {{kPropFont, static_cast<uint32_t>(bold)}});
    header->mergeArea(MergeEntry(core::Rect{0, 0, 2, 0}, MergeEntry::kMerge, header->getDefaultColumnSet()));
    // makeRect takes top, left, bottom, right: row 0, columns 0 to 2, the same cells as the merge
    // above, whose Rect is written left, top, right, bottom.
    ASSERT_TRUE(header->addNamedArea(u"Header", NamedAreaRef(AreaRef::makeRect(0, 0, 0, 2, header->getDefaultColumnSet())), 0,
                                     nullptr));
    const core::ComPtr<ITabraDocument> row = test::newDocument();
    setCell(row, 0, 0, u"[Name]", {{kPropFillType, kFillTemplate}});
    ASSERT_TRUE(row->addNamedArea(u"Row", NamedAreaRef(AreaRef(0, 0, row->getDefaultColumnSet())), 0, nullptr));
    row->groupArea(AreaRef(0, 0, row->getDefaultColumnSet()), false, 0);

    const core::ComPtr<ITabraDocument> report = test::newDocument();
    // Put with parameters filled: named-area mode 0.
    report->putAreaFromDocument(header.get(), wholeDocument(report), nullptr, putOptions(), true, 0, true, parameters.get());
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        parameters->values[u"Name"] = core::Value(name);
        // 1 after the header, then 2 and 3, as each output adds one row.
        const int32_t used = report->getUsedRowCount();
        report->putAreaFromDocument(row.get(), rowsAt(report, used), nullptr, putOptions(), true, 0, true, parameters.get());
    }

    EXPECT_EQ(report->getUsedRowCount(), 4);
    EXPECT_EQ(textAt(report, 0, 0), u"Report");
    EXPECT_EQ(report->getFont(static_cast<uint64_t>(formatAt(report, 0, 0).font())).faceName(), u"Tahoma");
    EXPECT_EQ(textAt(report, 1, 0), u"a");
    EXPECT_EQ(textAt(report, 2, 0), u"b");
    EXPECT_EQ(textAt(report, 3, 0), u"c");
    EXPECT_FALSE(formatAt(report, 3, 0).hasProperty(kPropFillType));

    MergeList merges;
    report->getMergedRectangles(merges);
    // One entry, at its old place: the row template has no merge, and its three outputs must not
    // repeat or move the header's.
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].rect, (core::Rect{0, 0, 2, 0}));

    const std::optional<AreaRef> headerArea = namedArea(report, u"Header");
    ASSERT_TRUE(headerArea);
    EXPECT_EQ(headerArea->normalizedRect(), (core::Rect{0, 0, 2, 0}));
    // Each Put replaced the row's name: it names the last row put out.
    const std::optional<AreaRef> rowArea = namedArea(report, u"Row");
    ASSERT_TRUE(rowArea);
    // The name must still stand for entire rows after the move, not for a rectangle of the cells
    // put out.
    EXPECT_EQ(rowArea->kind(), AreaKind::Rows);
    EXPECT_EQ(rowArea->minIndex(), 3);
    EXPECT_EQ(rowArea->maxIndex(), 3);

    const GroupTree& groups = report->getRowGroups();
    // The three grouped rows are adjacent and on one level, yet each output keeps a group of its
    // own: 1..1, 2..2 and 3..3, not a single 1..3.
    ASSERT_EQ(groups.size(), 3u);
    for (int32_t at = 0; at < 3; ++at) {
        EXPECT_EQ(groups.nodes()[at]->begin, at + 1);
        EXPECT_EQ(groups.nodes()[at]->end, at + 1);
        EXPECT_EQ(groups.nodes()[at]->level, 0);
    }
}

}  // namespace
}  // namespace tabra
