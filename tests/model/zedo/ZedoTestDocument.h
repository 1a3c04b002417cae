/*
 * Builds documents in memory and moves them through the XML form, so that tests can compare a
 * source with what was read back. newZedoDocument fills a new document step by step: column sets
 * come first because merges, areas, groups and page breaks refer to them, and colours, lines and
 * pictures are added to the document before their indexes are used. xmlFormOf and readXmlForm are
 * the two directions of a round trip, each over a memory stream of its own. lxmlReport instead
 * hands the bytes to a Python script, as a reading independent of the code under test.
 */
#pragma once
// A document for the ZEDO form: cells with texts in two languages, formats with borders,
// alignments, colours and a number format, rows and columns with formats of their own, a second
// column set, merges of every kind, named areas, named row groups and column groups, page breaks,
// the print area, repeated rows and columns, a named rectangle and a picture drawing, print
// settings, view settings and document flags; the XML form of a document as bytes; and what
// /usr/bin/python3's lxml reads in a form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Color.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/zedo/ZedoDocumentXml.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra::test {

inline core::LocalWString twoLanguages(std::u16string_view english, std::u16string_view russian)
{
    core::LocalWString text;
    text.setString(u"en", english);
    text.setString(u"ru", russian);
    return text;
}

inline void setZedoCell(ITabraDocument& document, int32_t row, int32_t column, const core::LocalWString& text,
                        const CellFormat& format)
{
    // The handle starts empty and getOrAddCell binds it to the cell. Text goes to the record
    // through owner(), the format is changed in the handle, and applyRecordFormat comes last to
    // apply that format to the document.
    CellFormatRef handle(nullptr, nullptr);
    document.getOrAddCell(handle, row, column);
    handle.owner()->setText(text);
    handle.format() = format;
    document.applyRecordFormat(handle);
}

inline core::ComPtr<ITabraDocument> newZedoDocument()
{
    const core::ComPtr<ITabraDocument> document = newDocument();
    ITabraDocument& d = *document;
    const core::ComPtr<LanguageSettings> languages = d.getLanguageSettings();
    languages->setLanguages({{u"en", u"en", u"English"}, {u"ru", u"ru", u"Russian"}});
    languages->setDefaultLanguage(u"en");
    languages->setCurrentLanguage(u"en");

    // Fixed identifiers, so that the form is the same in every run.
    const core::ComPtr<ColumnSet> set = d.getDefaultColumnSet();
    set->setUuid(core::guid("{6B1E2F0A-1C3D-4E5F-8091-A2B3C4D5E6F7}"));
    set->setColumnCount(6);
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    second->setUuid(core::guid("{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}"));
    second->setColumnCount(4);
    // Rows 8 and 9 use the second set of four columns; the other rows stay with the default set of
    // six.
    for (int32_t row = 8; row <= 9; ++row) d.setColumnSetOfRow(row, second);

    CellFormat boxed;
    // addLine returns the line's index in the document, and the format stores that index. Colours
    // and format strings below work the same way, so these formats have meaning only in this
    // document.
    for (int border : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder})
        boxed.setProperty(border, static_cast<uint32_t>(d.addLine(core::Y4Line{})));
    boxed.setProperty(kPropHorizontalAlignment, 2u);
    boxed.setProperty(kPropVerticalAlignment, 24u);
    boxed.setProperty(kPropTextColor, static_cast<uint32_t>(d.addColor(core::Color::fromRgb(0x123456))));
    boxed.setProperty(kPropProtection, 0u);
    CellFormat plain;
    plain.setProperty(kPropTextPlacement, 3u);
    plain.setProperty(kPropFormat, static_cast<uint32_t>(d.addFormatString(twoLanguages(u"ND=10", u"ЧЦ=10"))));
    plain.setProperty(kPropLeftBorder, static_cast<uint32_t>(d.addLine(core::Y4Line{})));
    // Rows 0, 4 and 8 get columns 0 to 3, while rows 2 and 6 get columns 0 and 3 only, 16 cells in
    // all with gaps between them. As the rows are even, the column alone picks the format: odd
    // columns are boxed, even ones plain.
    for (int32_t row = 0; row < 10; row += 2)
        for (int32_t column = 0; column < 4; column += (row % 4 == 0 ? 1 : 3))
            setZedoCell(d, row, column,
                        twoLanguages(u"cell " + std::u16string(1, char16_t(u'A' + column)),
                                     u"ячейка " + std::u16string(1, char16_t(u'А' + column))),
                        (row + column) % 2 ? boxed : plain);
    // Row 5 has no cells and row 6 has some, so a row's format is covered in both cases.
    CellFormat rowLook;
    rowLook.setProperty(kPropHeight, 40u);
    d.setRowFormat(5, rowLook);
    d.setRowFormat(6, rowLook);
    CellFormat wide;
    wide.setProperty(kPropWidth, 99u);
    // A column's format belongs to a column set, so the same width goes to column 2 of the default
    // set and column 1 of the second.
    d.setColumnFormat(2, set.get(), wide);
    d.setColumnFormat(1, second.get(), wide);

    d.mergeArea(MergeEntry(core::Rect{1, 0, 2, 1}, MergeEntry::kMerge, set));
    // kAllLines in both ends of one direction leaves the merge unbounded there; this entry and the
    // next do so in different directions.
    d.mergeArea(MergeEntry(core::Rect{MergeEntry::kAllLines, 3, MergeEntry::kAllLines, 3}, MergeEntry::kMerge, set));
    d.mergeArea(MergeEntry(core::Rect{4, MergeEntry::kAllLines, 5, MergeEntry::kAllLines}, MergeEntry::kMerge, set));
    d.mergeArea(MergeEntry(core::Rect{2, 6, 3, 6}, MergeEntry::kHorizontalUnmerge, set));

    // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(d.addNamedArea(u"Header", NamedAreaRef(AreaRef(0, 1, set)), 0, nullptr));
    EXPECT_TRUE(d.addNamedArea(u"Block", NamedAreaRef(AreaRef::makeRect(2, 1, 4, 3, set)), 0, nullptr));
    EXPECT_TRUE(d.addNamedArea(u"SecondColumns", NamedAreaRef(AreaRef::makeColumns(1, 2, second)), 0, nullptr));

    // The group 2 to 3 lies inside 1 to 6 and is added after it. The name and the collapsed state
    // below are set by position in the tree, so they need both groups in place.
    d.groupArea(AreaRef(1, 6, set), false, 0);
    d.groupArea(AreaRef(2, 3, set), false, 1);
    d.groupArea(AreaRef::makeColumns(1, 2, set), true, 0);
    d.getRowGroups().at(0).name = twoLanguages(u"Totals", u"Итоги");
    d.getRowGroups().at(1).collapsed = true;
    d.setVerticalPageBreaks({{3, set}});
    d.setHorizontalPageBreaks({{5, set}});
    d.setPrintArea(AreaRef::makeRect(0, 0, 9, 4, set));
    d.setRepeatRowsBegin(0);
    d.setRepeatRowsEnd(1);

    ViewSettings view;
    // The current settings are read first, so that the fields not changed here keep their values
    // when the whole structure is set again.
    d.getViewSettings(view);
    view.fixedRow = 2;
    view.scale = 120;
    view.selection.push_back(AreaRef::makeRect(1, 1, 2, 2, set));
    view.selectedDrawing.push_back(3);
    d.setViewSettings(view);

    const core::ComPtr<DrawingItem> box = DrawingItem::create();
    box->initialize(nullptr, kRectangleDrawing);
    box->setAnchor(CellArea{{1, 2, 5, 6}, {3, 4, 0, 0}});
    box->setText(twoLanguages(u"box", u"рамка"));
    d.insertDrawing(box.get(), nullptr, true);
    // The name refers to the drawing object itself, not to cells, and is given once the drawing is
    // in the document.
    d.getNamedAreas().set(u"Box", NamedAreaRef(*box), NamePolicy::Replace, nullptr);
    const core::ComPtr<DrawingItem> picture = DrawingItem::create();
    picture->initialize(nullptr, kPictureDrawing);
    picture->setAnchor(CellArea{{4, 1, 0, 0}, {5, 3, 0, 0}});
    // The picture's bytes become a picture value, which the document stores under an id of its
    // own; the drawing keeps just that id.
    picture->setPictureId(d.addPictureFromValue(core::Value(core::create_picture_value(core::Y4Picture::fromBytes(corpusPng())).get())));
    picture->setPictureSizeMode(2);
    d.insertDrawing(picture.get(), nullptr, true);

    // These settings cover numbers, a boolean and a string, so each of these kinds of value passes
    // through the form.
    d.setPrintSetting(kPrintPageOrientation, core::Value(core::Numeric(2)));
    d.setPrintSetting(kPrintTopMargin, core::Value(core::Numeric(1500)));
    d.setPrintSetting(kPrintFitToPage, core::Value(true));
    d.setPrintSetting(kPrintPrinterName, core::Value(u"Office printer"));

    d.setTotalsBelow(true);
    d.setTemplateMode(true);
    d.setStepDirection(1);
    d.setOutputMode(2);
    d.setUsedFileName(u"report.tbx");
    // The getter returns a reference, so assigning to it changes the document.
    d.getPrintSettingsName() = u"Monthly";
    return document;
}

inline std::string bytesOf(core::IByteStream& stream)
{
    // Writing leaves the position at the end of the stream, hence the seek to the start. A read
    // may return less than a full buffer, so just the n bytes received are appended, and 0 ends
    // the loop.
    std::string bytes;
    stream.seek(0, core::SeekOrigin::Begin);
    char buffer[4096];
    for (size_t n; (n = stream.read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    return bytes;
}

inline std::string xmlFormOf(ITabraDocument& document)
{
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    zedo::writeDocumentXml(document, nullptr, *stream);
    return bytesOf(*stream);
}

inline void readXmlForm(ITabraDocument& document, const std::string& xml)
{
    // The stream is rewound after the write, or the reader would start at its end. Exceptions from
    // reading pass to the caller, which the tests of refused forms rely on.
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    stream->write(xml.data(), xml.size());
    stream->seek(0, core::SeekOrigin::Begin);
    zedo::readDocumentXml(document, nullptr, *stream);
}

// What the Python statements print about the form, which they find parsed by lxml as `root`, with
// `SD` the spreadsheet namespace in braces and `XSI` the schema-instance one. Callers require the
// module lxml first (TABRA_REQUIRE_PYTHON_MODULES).
inline std::string lxmlReport(const std::string& xml, const std::string& statements)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The process id keeps test processes running at the same time apart. Calls within one process
    // reuse the same two names, so they must not overlap.
    const std::filesystem::path form = folder / ("zedo-lxml-" + std::to_string(getpid()) + ".xml");
    const std::filesystem::path script = folder / ("zedo-lxml-" + std::to_string(getpid()) + ".py");
    // Both output streams are temporaries, closed at the end of their statements, so the files are
    // complete before Python opens them.
    std::ofstream(form, std::ios::binary) << xml;
    std::ofstream(script) << "import sys\nfrom lxml import etree\nroot = etree.parse(sys.argv[1]).getroot()\n"
                             "SD = '{"
                          << core::utf16_to_utf8(::zedo::kSpreadsheetNamespace) << "}'\n"
                             "XSI = '{http://www.w3.org/2001/XMLSchema-instance}'\n"
                          << statements << "\n";
    // The form's path is the script's first argument, read there as sys.argv[1]. The output is
    // collected before the two files are removed.
    const std::string out = commandOutput("/usr/bin/python3 '" + script.string() + "' '" + form.string() + "'");
    std::filesystem::remove(form);
    std::filesystem::remove(script);
    return out;
}

}  // namespace tabra::test
