#pragma once
// Template output with its state: areas of a source document put out below what was put out so
// far or, joined, to the right of the open line of rectangles; the copy of a source's area into
// the document at an offset (rows, cells, column sets and formats, named items and embedded
// tables, drawings, merged areas, page breaks, groups, header and footer); output cells and
// drawings filled from template parameters; the groups opened around output, explicitly and by
// level; and what the document is as a template itself: the area it stands for and its kept
// template parameters.
//
// It owns the open groups, the document's own area and the kept parameters. The column sets, the
// named areas and the next insertion row and column it changes directly; the document is reached
// through its TemplateOutputHost.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/LocalWString.h"
#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/TemplateGroupStacks.h"
#include "model/template/TemplateOutputHost.h"

namespace tabra {

struct DocumentSettings;
struct ITemplateParameterLookup;
struct ITemplateParameters;
class SheetColumnSets;
class SheetNamedAreas;

class TemplateOutput {
public:
    TemplateOutput(TemplateOutputHost& host, SheetColumnSets& sets, SheetNamedAreas& namedAreas,
                   DocumentSettings& settings)
        : host_(host), sets_(sets), namedAreas_(namedAreas), settings_(settings)
    {
    }
    TemplateOutput(const TemplateOutput&) = delete;
    TemplateOutput& operator=(const TemplateOutput&) = delete;

    // ---- Placing output (TemplateOutputPlacement.cpp) ------------------------------------------
    // The source's area (the whole source for a table area) put out below the used rows or,
    // joined, to the right of the open line; result receives where it went. Grouped output is
    // offered to the automatic grouping with the group's level.
    AreaRef& putArea(AreaRef& result, ITabraDocument* source, const AreaRef& sourceArea, bool join, bool grouped,
                     OpenGroup& group, IUnknown* parameters, bool fillParameters);

    // ---- Groups around output (TemplateGroups.cpp) ---------------------------------------------
    // Groups opened explicitly: the first row (or column) is where the next output goes.
    void startGroup(bool columns, const core::LocalWString& name, bool collapsed);
    bool hasOpenGroup(bool columns);
    // Closes the innermost explicit group over what was put out since it opened, if anything.
    void endGroup(bool columns);
    // Automatic grouping: outputs with a level go into the innermost context.
    void startAutoGrouping(bool columns);
    void endAutoGrouping(bool columns);

    // ---- Copying a source's area (TemplateOutputCopy.cpp, TemplateOutputCells.cpp,
    // TemplateOutputDrawings.cpp) ----------------------------------------------------------------
    void putAreaFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                             const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                             bool fillParameters, IUnknown* parameters);
    void copyAreaFromDocument(ITabraDocument* source, const AreaRef& area, const PutAreaOptions& options);
    void putAreaCellsFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                  const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                  bool fillParameters, IUnknown* parameters);
    // The nodes after position from and before position to, up to the first that begins after
    // node ends, that are one level deeper (and, with sameColumnSet, of node's column set) become
    // node's children.
    static void linkGroupChildren(GroupNode& node, const GroupTree::Nodes& nodes, size_t from, size_t to,
                                  bool sameColumnSet);

    // ---- Filling from template parameters (TemplateFill.cpp) -----------------------------------
    // Fills an output cell (position: column and row) or drawing (no position) from the
    // parameters (null: none) and removes its template markings.
    void fill(CellFormatRef& handle, ITemplateParameterLookup* parameters, const int32_t* position);

    // ---- The document as a template -------------------------------------------------------------
    // The area the document stands for, which putting it out puts out: a rectangle with all bounds
    // 0 until the document is set up, then its whole table, unless it was taken from an area.
    AreaRef& ownArea() noexcept { return ownArea_; }
    const AreaRef& ownArea() const noexcept { return ownArea_; }

    // ---- Template parameters (TemplateParameters.cpp) ------------------------------------------
    // The name a parameter cell holds as its plain text.
    static std::u16string parameterName(const ContentRecord& record);
    // The parameter names of one record, in text order, duplicates included.
    void collectParameterNames(ContentRecord& record, const std::function<void(std::u16string_view)>& add);
    // The kept parameters as they are (null until first asked for).
    const core::ComPtr<IUnknown>& keptParameters() const noexcept { return parameters_; }
    // The kept parameters: made through the process and filled on the first request, their names
    // brought up to date when content changed since.
    core::ComPtr<IUnknown> parameterObject();
    // Content changed: the names of the kept parameters may be out of date.
    void markParametersStale() noexcept { parametersStale_ = true; }

private:
    struct CellsOutput;
    struct DrawingsOutput;

    ITabraDocument& document() { return host_.templateDocument(); }

    // What output of a source without an area puts out: its used rows, or (joined) the rectangle
    // of its table size.
    static AreaRef wholeOutputArea(ITabraDocument& source, bool join);

    // An open group made a group of the tree, ending before end; named and collapsed or expanded
    // as nameSource says (none leaves it as made).
    void closeOpenGroup(const OpenGroup& group, int32_t end, bool columns, const OpenGroup* nameSource);
    // Where an explicit group ends: the used rows, or the column of the next joined output.
    int32_t groupEnd(bool columns);
    void offerToAutoGrouping(bool columns, const OpenGroup& group, int32_t begin);

    // The steps of copying an area: what lies in rows, then drawings, merged areas, page breaks,
    // groups, header and footer.
    static void checkOutputOffset(const core::Point& offset, int32_t sourceRows);
    void putDefaultFormat(CellsOutput& out);
    void putRowColumnSets(CellsOutput& out);
    void putRowsAndCells(CellsOutput& out);
    void putRowFormat(CellsOutput& out, uint64_t sourceFormat, int64_t& rowFormat);
    void putCell(CellsOutput& out, const ContentRecord& source, ContentRecord& target, const CellFormat& rowFormat,
                 int32_t row, int32_t column);
    void putCellContent(CellsOutput& out, const ContentRecord& source, ContentRecord& target,
                        const CellFormat& sourceFormat, const CellFormat& targetFormat, int32_t row, int32_t column);
    void putNoteObject(CellsOutput& out, const ContentRecord& source, ContentRecord& target, bool rekey);
    void putColumnFormats(CellsOutput& out);
    void putDefaultColumnSet(CellsOutput& out);
    void putNamedItems(CellsOutput& out, int32_t namedAreaMode);
    // A copy of the source's embedded table of the entry, placed at the entry's area moved by the
    // output offset.
    void putEmbeddedTable(CellsOutput& out, const NamedAreaRef& entry);
    void putDrawings(ITabraDocument& source, const core::Point& offset, const PutAreaOptions& options,
                     bool convertLanguages, int32_t namedAreaMode, bool fillParameters, IUnknown* parameters,
                     const core::ComPtr<IChangeLog>& recorder);
    void putDrawing(DrawingsOutput& out, DrawingItem& original);
    void putMergedAreas(ITabraDocument& source, const core::Point& offset);
    // Page breaks as this document keeps them: each moved by `by` and bound to this document's
    // column set of its set's identifier, else the default set.
    PageBreakList pageBreaksHere(const PageBreakList& breaks, int32_t by);
    void putDocumentGroups(ITabraDocument& source, bool withColumnGroups);
    void putAreaGroups(ITabraDocument& source, const core::Point& offset, const GroupTree::Nodes& columnGroups);
    void putHeaderFooter(ITabraDocument& source, bool convertLanguages);
    // A header or footer part taken from source: its text (when it has one) re-keyed into this
    // document's languages, stored in target.
    void convertHeaderFooterPartText(const ContentRecord& part, ContentRecord& target, ITabraDocument& source);

    // The parameter names of every cell (rows in order, cells by column), then of every drawing.
    void collectParameters(ITemplateParameters& into);

    TemplateOutputHost& host_;
    SheetColumnSets& sets_;
    SheetNamedAreas& namedAreas_;
    DocumentSettings& settings_;
    TemplateGroupStacks groups_;
    AreaRef ownArea_ = AreaRef::makeRect(0, 0, 0, 0, nullptr);
    core::ComPtr<IUnknown> parameters_;
    bool parametersStale_ = false;
};

}  // namespace tabra
