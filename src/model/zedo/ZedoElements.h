#pragma once
// The element writers and readers of the document's ZEDO form below the document level: a cell
// content, a format record, a column set, a group, a merge, a named item and the language
// settings. Each writer writes one element or its children as named; each reader follows the
// conventions of model/zedo/ZedoText.h. Pool indexes (fonts, lines, formats) are written as they
// are; colours and format strings go as values, so they are added to the reading document's pools.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"

namespace core {
class Value;
class Y4Picture;
}
namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace zedo {
struct IZedoSerializer;
}

namespace tabra {

class CellFormat;
class DrawingItem;
class ColumnSet;
class EmbeddedTable;
class ContentRecord;
class GroupNode;
class LanguageSettings;
class MergeEntry;
class ViewSettings;
class AreaRef;
struct PageBreak;
class NamedAreaRef;
struct ITabraDocument;

namespace zedo {

// The pictures or the embedded tables of a write, numbered from 1 in the order they are met (0
// stays 0); only these are written, in that order.
class WriteNumbering {
public:
    uint64_t numberOf(uint64_t number);
    const std::vector<uint64_t>& met() const noexcept { return order_; }

private:
    std::map<uint64_t, uint64_t> numbers_;
    std::vector<uint64_t> order_;
};

// The format, line and font indexes of a write: kept as they are, or, for compacted pools,
// renumbered in the order they are met (formats from 1, format 0 staying 0; lines and fonts from
// 0), so that only the entries met are written, in that order.
class PoolNumbering {
public:
    explicit PoolNumbering(bool keepIndexes) noexcept : keep_(keepIndexes) {}
    bool keepsIndexes() const noexcept { return keep_; }
    uint64_t format(uint64_t index);
    uint32_t line(uint32_t index) { return number(lines_, index, 0); }
    uint32_t font(uint32_t index) { return number(fonts_, index, 0); }
    // The entries met, in the order of their new numbers (formats without format 0).
    const std::vector<uint64_t>& formats() const noexcept { return formats_.order; }
    const std::vector<uint64_t>& lines() const noexcept { return lines_.order; }
    const std::vector<uint64_t>& fonts() const noexcept { return fonts_.order; }

private:
    struct Numbers {
        std::map<uint64_t, uint64_t> numbers;
        std::vector<uint64_t> order;
    };
    uint32_t number(Numbers& numbers, uint64_t index, uint64_t first);

    bool keep_;
    Numbers formats_;
    Numbers lines_;
    Numbers fonts_;
};

// What every element writer and reader is handed: the document, the serializer and the writer
// or reader of the form, the numbering of the pools, pictures and embedded tables of the write,
// and the write context, handed on to the value types that write objects.
struct WriteTarget {
    ITabraDocument& document;
    ::zedo::IZedoSerializer& serializer;
    xml2::IXmlWriter& writer;
    WriteNumbering& pictures;
    PoolNumbering& pools;
    WriteNumbering& tables;
    IUnknown* context = nullptr;
};
struct ReadSource {
    ITabraDocument& document;
    ::zedo::IZedoSerializer& serializer;
    xml2::IXmlReader& reader;
    // How deep the document lies among the documents nested in the form (0: the form's own).
    int documentDepth = 0;
};

struct GuidOrder {
    bool operator()(const GUID& a, const GUID& b) const noexcept { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
};
// Column sets read so far, by identifier; a later set of the same identifier replaces an earlier.
using ColumnSetsById = std::map<GUID, core::ComPtr<ColumnSet>, GuidOrder>;

// Whether a value of a cell or a drawing has a form: a value of a primitive kind, or an object
// whose type the ZEDO factory has a value type for. Compound storages and objects of other types
// have none.
bool hasValueForm(const core::Value& value);
// One element holding the value: a primitive kind as its record, an object as a value of its
// type, the type's name declared on the element. A value without a form raises code 6.
void writeValueElement(const WriteTarget& target, std::u16string_view element, const core::Value& value);
// The value of the element the reader stands on: a value of the type it declares, else the
// record of a primitive kind. A declared type that the ZEDO factory has no value type of raises
// code 11 before anything of the value is made. Objects inside objects kMaxValueDepth deep raise
// code 11, written or read.
core::Value readValueElement(const ReadSource& source);

// Raises "not implemented" for a content that has no form: one with a control, or with a value or
// a typed value without a form.
void refuseUnwrittenContent(const ContentRecord& content);

// The children of one cell content element. Texts of the current language alone (currentLanguage
// set) or of every language. A content without a form is refused before anything is written.
void writeCell(const WriteTarget& target, const ContentRecord& content, bool currentLanguageTexts);
void readCell(const ReadSource& source, ContentRecord& content);

// One "format" element; its line and font numbers are registered first, before the lines and the
// fonts of the write are written.
void registerFormatPools(PoolNumbering& pools, const CellFormat& format);
void writeFormat(const WriteTarget& target, const CellFormat& format);
void readFormat(const ReadSource& source, CellFormat& format);

// One "columns" element.
void writeColumns(const WriteTarget& target, const ColumnSet& set);
void readColumns(const ReadSource& source, ColumnSet& set);

// The children of a "vg" or "hg" element; the column set's identifier is given back.
void writeGroup(const WriteTarget& target, const GroupNode& group, bool isRowGroup);
void readGroup(const ReadSource& source, GroupNode& group, GUID& columnSetId);

// The children of a "merge", "horizontalUnmerge" or "verticalUnmerge" element.
void writeMergeArea(const WriteTarget& target, const MergeEntry& entry);
void readMerge(const ReadSource& source, MergeEntry& entry, GUID& columnSetId);

// The children of a "verticalPageBreak" or "horizontalPageBreak" element.
void writePageBreak(const WriteTarget& target, const PageBreak& pageBreak);
void readPageBreak(const ReadSource& source, int32_t& position, GUID& columnSetId);

// One element holding the children of an area: its kind, bounds and column set. Read, the area
// is owned by the column set of its identifier among those read, else by the default column set.
void writeAreaElement(const WriteTarget& target, std::u16string_view localName, const AreaRef& area);
AreaRef readAreaElement(const ReadSource& source, const ColumnSetsById& sets);

// One "drawingDataSource" element: the number of the drawing a bound range feeds (0 for none)
// and the range's area, read as an area element is.
void writeDrawingDataSource(const WriteTarget& target, uint32_t drawingId, const AreaRef& area);
void readDrawingDataSource(const ReadSource& source, const ColumnSetsById& sets, uint32_t& drawingId, AreaRef& area);

// One "viewSettings" element; the record's initial value is written by no element at all.
bool isDefaultViewSettings(const ViewSettings& settings);
void writeViewSettings(const WriteTarget& target, const ViewSettings& settings);
void readViewSettings(const ReadSource& source, const ColumnSetsById& sets, ViewSettings& settings);

// One "namedItem" element of an area of cells, of an embedded table or of a drawing; the kind is
// written as the element's declared type. The area of a table that is not written (isWrittenTable)
// writes nothing; that of a written table names it by its write number, which registers it.
void writeNamedItem(const WriteTarget& target, std::u16string_view name, const NamedAreaRef& item);
void readNamedItem(const ReadSource& source, const ColumnSetsById& sets, std::u16string& name, NamedAreaRef& item);

// Raises "not implemented" for a drawing that has no form, or one of its nested drawings: a
// control, an object drawing whose embedded object is no value with a form, or a drawing whose
// content holds a control, a note or a value or typed value without a form.
void refuseUnwrittenDrawing(const DrawingItem& drawing);

// The children of a "drawing" or "nestedDrawing" element. runningNumber: the drawing's place among
// the drawings written (from 1), 0 for a nested drawing. A drawing without a form is refused
// before anything of it is written.
void writeDrawing(const WriteTarget& target, const DrawingItem& drawing, uint32_t runningNumber);
// depth: of the drawing among nested drawings; deeper than DrawingItem::kMaxGroupDepth raises
// code 11. Controls are refused with code 11 as well. An object drawing takes the object of the
// value its "object" element holds; a value without an object is dropped.
void readDrawing(const ReadSource& source, DrawingItem& drawing, int depth);

// One "picture" element: its number less one and the picture.
void writePicture(const WriteTarget& target, int64_t index, const core::Y4Picture& picture);
core::Y4Picture readPicture(const ReadSource& source);

// One "embeddedTable" element: the table's write number, its name and its content as a value of
// its declared type. A table is written when it lets itself be copied; its content is written as
// a value when it is one of a type registered for embedded tables (with the component's services
// and the ZEDO factory), otherwise the table is written without it. context: the write context,
// handed to the content's type. A table inside values kMaxValueDepth deep raises code 11, written
// or read.
bool isWrittenTable(ITabraDocument& document, uint64_t number);
void writeEmbeddedTable(const WriteTarget& target, IUnknown* context, uint64_t writeNumber, EmbeddedTable& table);
// A new table of the document holding the content read; without a content when the element holds
// none or its value is not a table's content. A declared type that is no registered type of
// embedded tables raises code 11 before anything of the content is made, as does a document
// without the table class.
core::ComPtr<EmbeddedTable> readEmbeddedTable(const ReadSource& source);

// One "languageSettings" element.
void writeLanguageSettings(const WriteTarget& target, const LanguageSettings& settings);
void readLanguageSettings(const ReadSource& source, LanguageSettings& settings);

}  // namespace zedo
}  // namespace tabra
