#pragma once
// The drawing renderer's setup interface: the document it renders for, the layout's metrics and
// measuring context, the output flags, and cell text laid out as the sheet wraps it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "layout/graphics/IGraphicsContext.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

class CellFormat;
struct IMeasureContext;
struct ITabraDocument;
struct ZoomScale;

struct IDrawingRenderer : IUnknown {
    static constexpr GUID iid = kDrawingRendererIid;

    // Keeps a counted reference to the document and the three others uncounted: they must
    // outlive the painting. Must come before any painting.
    virtual void setTarget(ITabraDocument* document, const ZoomScale* metrics, IMeasureContext* measure,
                           IUnknown* layouter) = 0;
    // Lays a cell's text out as the sheet wraps it (alignment and angle of the format, the
    // document's effective indent for the row), without painting; each line is appended to
    // lines when given.
    virtual void layoutCellText(IGraphicsContext& context, std::u16string_view text, const CellFormat& format,
                                int32_t row, const core::Rect& rect, const core::Y4LogFont& font,
                                std::vector<std::u16string>* lines) = 0;
    // Text and comment drawings get no incomplete-value mark.
    virtual void setHideIncompleteMarks(bool hide) = 0;
    // Format colours ignored, pictures turned grey.
    virtual void setBlackAndWhite(bool blackAndWhite) = 0;

protected:
    ~IDrawingRenderer() = default;
};

}  // namespace tabra
