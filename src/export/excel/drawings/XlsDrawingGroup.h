#pragma once
// The drawing group of a workbook: the shape-id clusters of the sheets' drawings and the picture
// store that holds, once each, the pictures the sheets' shapes show. Sheets are added in order
// before the workbook globals are written; adding a sheet fills the sheet's picture maps, which
// its shapes then name. The group is written once, in the globals, as MSODRAWINGGROUP and the
// CONTINUE records it needs.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "export/excel/drawings/XlsShapeProperties.h"
#include "export/excel/records/OfficeArtDggRecord.h"
#include "layout/render/FormatPatternTile.h"
#include "layout/render/IDrawingPainter.h"
#include "layout/render/IDrawingRenderer.h"

namespace tabra {

struct ITabraLayouter;
class BiffScope;
class DrawingItem;
struct ITabraDocument;

class XlsDrawingGroup {
public:
    // The drawings of one sheet, in the order their shapes are written: the PNG of every picture
    // and embedded object that has a picture goes into the store, a picture of the document's
    // pool once however many drawings show it; so does the tile of every fill pattern other than
    // none, drawn by the layouter's renderer, once per pattern and colours (a group's own shape
    // is passed over: its members bring their own). Answers the sheet's
    // drawing id (1 for the first sheet with drawings), 0 for a sheet without drawings.
    // The store counts its pictures in 12 bits: a picture or tile past 4,095 stays out, and its
    // shape is drawn without it. So do drawing ids: a sheet past the 4,095th with drawings
    // answers 0 and adds nothing, and keeps none (the rest of the workbook stays readable).
    uint32_t addSheet(ITabraDocument& document, ITabraLayouter& layouter,
                      const std::vector<core::ComPtr<DrawingItem>>& drawings, XlsSheetPictureMaps& maps);
    // Whether some sheet has drawings; without any the workbook has no drawing group.
    bool empty() const noexcept { return drawingCount_ == 0; }
    // MSODRAWINGGROUP with the group's OfficeArt data, cut into CONTINUE records.
    void write(BiffScope& globals);

private:
    struct StoredPicture {
        std::vector<uint8_t> png;
        uint32_t references = 0;
    };
    OfficeArtDggRecord dgg_;
    std::vector<StoredPicture> pictures_;
    uint32_t store(std::vector<uint8_t> png);
    bool storeFull() const noexcept { return pictures_.size() == kOfficeArtMaxInstance; }
    // The PNG of a pattern tile; empty for none.
    std::vector<uint8_t> patternTileOf(ITabraDocument& document, ITabraLayouter& layouter, const FormatPatternTile& tile);

    // The store entries of the pictures of documents' pools, by document and pool index.
    std::map<std::pair<const ITabraDocument*, uint64_t>, uint32_t> pooled_;
    // The store entries of pattern tiles, by document and tile.
    std::map<std::pair<const ITabraDocument*, FormatPatternTile>, uint32_t> tiles_;
    uint32_t drawingCount_ = 0;
    // The renderer of pattern tiles, made on first use.
    core::ComPtr<IDrawingPainter> renderer_;
    core::ComPtr<IDrawingRenderer> target_;
};

}  // namespace tabra
