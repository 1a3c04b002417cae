#pragma once
// A small sheet in a real document with its layouter, a content painter and a recording paint
// target; the cell rectangles the layouter gives are the answers the painted calls are checked
// against.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/LocalWString.h"
#include "layout/RecordingPaintTarget.h"
#include "layout/layouter/LayouterFixture.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/area/AreaRef.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatRef.h"

namespace tabra::test {

inline constexpr core::Rect kPaintRect{0, 0, 400, 200};

class PaintPassFixture : public LayouterFixture {
public:
    void SetUp() override
    {
        // Notes of cells are drawing objects.
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        bind();
        IPaintTarget* raw = nullptr;
        ASSERT_EQ(createTarget(raw), S_OK);
        holder = core::ComPtr<IPaintTarget>::adopt(raw);
        target = static_cast<RecordingPaintTarget*>(raw);
        target->bind(layouter.get(), measure.get());
        ASSERT_EQ(TabraContentPainter::creator(nullptr, ITabraContentPainter::iid, painter.putVoid()), S_OK);
    }

    // The target the fixture paints on; a fixture of a host's target makes its own.
    virtual HRESULT createTarget(IPaintTarget*& out)
    {
        return core::create_plain<RecordingPaintTarget>(IPaintTarget::iid, reinterpret_cast<void**>(&out));
    }

    void paint(const core::Rect& rect = kPaintRect)
    {
        painter->attach(document.get(), *layouter->getMetrics(), holder.get(), options);
        target->lines.clear();
        painter->paint(rect, 0, 0);
    }
    void setCellFormat(int32_t row, int32_t column, std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        for (const auto& [property, value] : properties) cell.format().setProperty(property, value);
        document->applyRecordFormat(cell);
    }
    void setText(int32_t row, int32_t column, std::u16string_view text)
    {
        ContentRecord content;
        FormatPairView existing;
        if (document->findCell(row, column, existing) && existing.first()) content = *existing.first();
        content.setText(core::LocalWString(u"#", text));
        document->setCellContent(row, column, content);
    }
    void merge(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        document->mergeCells(AreaRef::makeRect(top, left, bottom, right, core::query<IUnknown>(document->getColumnSetOfRow(top).get())));
    }
    core::Rect cellRect(int32_t row, int32_t column) { return layouter->getCellRectInView(row, column); }
    // The rectangle of the cells from (top, left) to (bottom, right), edges inclusive.
    core::Rect areaRect(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return {cellRect(top, left).left, cellRect(top, left).top, cellRect(bottom, right).right, cellRect(bottom, right).bottom};
    }
    size_t count(const std::vector<std::string>& lines, const std::string& line)
    {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    void screenMode()
    {
        measure->setPlainLayout(false);
        options.showGrid = true;
    }

    core::ComPtr<IPaintTarget> holder;
    RecordingPaintTarget* target = nullptr;
    core::ComPtr<ITabraContentPainter> painter;
    ContentPainterOptions options;
};

}  // namespace tabra::test
