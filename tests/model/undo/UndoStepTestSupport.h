#pragma once
// What the tests of undo steps over the document's structure share: the state of the parts that
// the structure records keep (cells, rows and column sets, merged areas, groups, named areas,
// drawings and the background picture), and a step that is undone and redone.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Exception.h"
#include "core/Picture.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "model/DocumentState.h"
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/area/NamedAreas.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/GroupTree.h"
#include "model/undo/IChangeLog.h"

namespace tabra::test {

struct StructureState {
    DocumentState cells;
    // (left, top, right, bottom, kind) and the column set, in the document's order.
    std::vector<std::pair<std::array<int32_t, 5>, const ColumnSet*>> merges;
    // Per axis: (begin, end, level, collapsed, position of the parent or -1) and the column set.
    std::array<std::vector<std::pair<std::array<int32_t, 5>, const ColumnSet*>>, 2> groups;
    // Name: kind, flag, id and the area's kind and normalized rectangle.
    std::map<std::u16string, std::array<int64_t, 8>> names;
    // Per drawing in order: id, type, anchor corners and the text.
    std::vector<std::tuple<uint32_t, uint32_t, CellArea, std::u16string>> drawings;
    core::Y4Picture background;
    friend bool operator==(const StructureState&, const StructureState&) = default;
};

inline StructureState structureOf(ITabraDocument& document)
{
    StructureState state;
    state.cells = stateOf(document);
    // A null column set stands for the default set.
    const core::ComPtr<ColumnSet> defaultSet = document.getDefaultColumnSet();
    const auto setOf = [&defaultSet](const core::ComPtr<ColumnSet>& set) -> const ColumnSet* {
        return set ? set.get() : defaultSet.get();
    };
    MergeList merges;
    document.getMergedRectangles(merges);
    for (const MergeEntry& m : merges)
        state.merges.push_back({{m.rect.left, m.rect.top, m.rect.right, m.rect.bottom, m.kind}, setOf(m.columnSet)});
    for (int axis = 0; axis < 2; ++axis) {
        const GroupTree::Nodes& nodes = document.getGroupNodes(axis == 1).nodes();
        for (const RefPtr<GroupNode>& node : nodes) {
            int32_t parent = -1;
            for (size_t i = 0; i < nodes.size(); ++i)
                if (nodes[i].get() == node->parent()) parent = static_cast<int32_t>(i);
            state.groups[axis].push_back({{node->begin, node->end, node->level, node->collapsed, parent}, setOf(node->columnSet)});
        }
    }
    for (const auto& [name, entry] : document.getNamedAreasAlias()) {
        const core::Rect r = entry.area.normalizedRect();
        state.names[name] = {entry.kind, entry.flag, static_cast<int64_t>(entry.id), static_cast<int64_t>(entry.area.kind()),
                             r.left, r.top, r.right, r.bottom};
    }
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings())
        state.drawings.emplace_back(drawing->getId(), drawing->getDrawingType(), drawing->getStoredAnchor(),
                                    drawing->getContent().getLocalString().getString(core::kNeutralLanguageKey));
    state.background = document.getBackgroundPicture();
    return state;
}

// As structureOf, but each cell of the first rows and columns as it shows (its effective text
// and format, whether it exists or not) in place of the cells that exist.
inline constexpr int32_t kShownRows = 8;
inline constexpr int32_t kShownColumns = 6;
inline StructureState shownStructureOf(ITabraDocument& document)
{
    StructureState state = structureOf(document);
    state.cells.cells.clear();
    for (int32_t row = 0; row < kShownRows; ++row)
        for (int32_t column = 0; column < kShownColumns; ++column) {
            CellAccessor cell;
            document.getEffectiveCell(row, column, cell, false, false, false);
            state.cells.cells[{row, column}] = CellState{cell.content.getLocalString(), cell.content.getValue(), formatState(document, cell.format)};
        }
    return state;
}

inline std::ostream& operator<<(std::ostream& out, const StructureState& state)
{
    out << state.cells << " merges " << state.merges.size() << " row groups " << state.groups[0].size() << " column groups "
        << state.groups[1].size() << " names";
    for (const auto& [name, entry] : state.names) out << " " << core::utf16_to_utf8(name) << "@" << entry[5] << "," << entry[4];
    out << " drawings";
    for (const auto& drawing : state.drawings) out << " " << std::get<0>(drawing);
    return out << " background " << state.background.bytes().size();
}

// The documents that keep the cells of an area for undo, made through the process: they take no
// settings of the document they copy (taking them over is not built yet).
class ContentDocument : public SheetDocument {
public:
    void copySettingsFromDocument(ITabraDocument*) override {}
};

inline void registerContentDocuments(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = kTabraDocumentClassId, .creator = core::creator_plain_or_aggregated<ContentDocument>});
}

// A change made inside an open undo step: through the document, or recorded on the step first.
using StepChange = std::function<void(ITabraDocument&, IChangeLog&)>;

// Makes the change inside a new step; undoing it gives the state before, redoing the state after
// (both as structureOf gives them). The state after, for further checks.
using StateOf = StructureState (*)(ITabraDocument&);
inline StructureState expectUndoAndRedo(ITabraDocument& document, const StepChange& change, StateOf structureOf = test::structureOf)
{
    const StructureState before = structureOf(document);
    const core::ComPtr<IChangeLog> step = document.beginUndoRecord();
    step->begin(1, nullptr);
    change(document, *step);
    step->endRecording();
    const StructureState after = structureOf(document);
    EXPECT_NE(after, before) << "the change changed nothing";
    document.undo(nullptr);
    EXPECT_EQ(structureOf(document), before) << "after undo";
    document.redo(nullptr);
    EXPECT_EQ(structureOf(document), after) << "after redo";
    return after;
}

// The document's undo history in its stream form, read back into the document.
inline std::vector<uint8_t> reloadUndoHistory(ITabraDocument& document)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    document.saveUndoHistory(*stream);
    stream->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(*stream, uint64_t{1} << 24);
    stream->seek(0, core::SeekOrigin::Begin);
    document.loadUndoHistory(*stream);
    return bytes;
}

// Cut anywhere, a history stream is refused with an error of the platform's family.
inline void expectEveryCutRefused(const std::vector<uint8_t>& bytes, ITabraDocument& reader)
{
    for (size_t size = 0; size < bytes.size(); size += 7) {
        const core::ComPtr<core::IByteStream> cut =
            core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
        EXPECT_THROW(reader.loadUndoHistory(*cut), core::Exception) << "cut at " << size;
    }
}

}  // namespace tabra::test
