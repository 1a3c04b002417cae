#pragma once
// The pages a document is printed on, with their operations: the paper of the print settings, the
// margins and the header and footer sizes in millimetres with the room the header and footer
// texts and the printer's unprintable border take, whether a page setup fits, the page size in
// device units; the document's layouter and paginators that lay the pages out (DocumentPagination)
// and the page extent, the far corner of the grid of pages that views draw page boundaries from.
//
// It owns the pagination and the page extent, reads and writes the settings through the print
// setup, and reaches the document through its PrintHost.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Value.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/PrintLayoutParams.h"
#include "model/print/DocumentPagination.h"
#include "model/print/PrintHost.h"
#include "model/print/SheetPrintSetup.h"
#include "model/settings/PageSize.h"

namespace core {
class Font;
}  // namespace core

namespace tabra {

struct ZoomScale;

class PageGeometry {
public:
    PageGeometry(PrintHost& host, SheetPrintSetup& print) : host_(host), print_(print) {}
    PageGeometry(const PageGeometry&) = delete;
    PageGeometry& operator=(const PageGeometry&) = delete;

    DocumentPagination& pagination() noexcept { return pagination_; }

    // ---- Layouter and paginators ---------------------------------------------------------------
    // A new layouter over the screen measuring context (null without one or without the layout
    // layer), and the layouter kept for the document's life.
    core::ComPtr<ITabraLayouter> createLayouter();
    core::ComPtr<ITabraLayouter> layouter();
    // The paginator of the attached view, or the document's own over the print measuring context,
    // made when create is set.
    core::ComPtr<IPaginator> paginator(bool create);
    // The paginator a view lays the document out with: the host's view makes and lets go of its
    // own; without it the document makes one, kept until the views are invalidated or let go.
    core::ComPtr<IPaginator> createView(ITabraDocument* document);
    void releaseView();
    // Fit to page, pages per sheet, the margins and the print area's bounds (empty for the table).
    void printLayoutParams(PrintLayoutParams& out);

    // ---- Page extent ---------------------------------------------------------------------------
    bool isExtentInvalid() const noexcept { return extentInvalid_; }
    core::Point& extent() noexcept { return extent_; }
    // Invalid and empty, the document's paginator left as it is.
    void resetExtent() noexcept;
    // Invalid page extents make the document's paginator forget its grid.
    void setExtentInvalid(bool invalid);
    void invalidateExtent();
    // Paginates with whole pages onto the last grid and keeps its far corner as the page extent.
    bool updateExtent(IPaginator* paginator);

    // ---- Margins and header and footer sizes (millimetres) --------------------------------------
    // The margins as configured (a setting that is not a number counts as 0.1 mm), a header or
    // footer size and a margin as configured (0 when not a number), and the printer's smallest
    // margin of a side (5 mm without a view, and for a side outside 0..3).
    PageMarginsMm pageMarginsMm();
    double headerFooterSizeSettingMm(int32_t which);
    double marginSettingMm(int32_t side);
    double printerMinimumMarginMm(int32_t side);
    // The configured size or margin, or what the header's or footer's texts and the printer's
    // border need when that is more.
    double effectiveHeaderFooterSize(int32_t which, double configured);
    double effectiveHeaderFooterSizeFromSettings(int32_t which);
    double effectiveMargin(int32_t side, double configured);
    double effectiveMarginFromSettings(int32_t side);
    // Record the print settings for undo, then store the millimetres in setting units.
    void setHeaderFooterSizeMm(int32_t which, double millimetres);
    void setMarginMm(int32_t side, double millimetres);
    bool areMarginsPrintable();
    bool checkHeaderFooterFit(double headerSize, double topMargin, double footerSize, double bottomMargin,
                              double leftMargin, double rightMargin);
    // The height in millimetres the header's or footer's shown texts need (0 when it is not shown),
    // in the left part's font on the measuring context of the document's layouter.
    double headerFooterHeight(int32_t which);

    // ---- Page size and paper -------------------------------------------------------------------
    void computePageSizeInDeviceUnits(ZoomScale& metrics, uint32_t widthMm, uint32_t heightMm, PageSize& out);
    void pageSizeInDeviceUnits(ZoomScale& metrics, PageSize& out);
    // The paper of the print settings: a known paper's code and size; the custom size of settings
    // 16 and 17 (0 when not numbers) for code 0 and for a name the platform does not know; the
    // default paper without a paper setting.
    struct SettingsPaper {
        int32_t code;
        core::Numeric widthMm;
        core::Numeric heightMm;
    };
    SettingsPaper settingsPaper();
    // The code and the size in tenths of a millimetre; setting the code and a custom size.
    void paperSize(int32_t& code, int32_t& width, int32_t& height);
    void setPaperSize(int32_t code, int32_t width, int32_t height);

private:
    ITabraDocument& document() { return host_.printDocument(); }
    // Print setting 2, the scale pages are printed at; 100 when unset.
    int32_t printScale();
    // A paginator over a new layouter of the context, given the print layout parameters and the
    // page size; null without the layout layer.
    core::ComPtr<IPaginator> newPaginator(IMeasureContext& context);
    // The setting in millimetres; unset (in setting units) when it is not a number.
    double settingMm(int32_t index, double unset);
    void setPageSettingMm(int32_t index, double millimetres);
    // Whether the header's or footer's texts fit the allowed size and, with the printer's border,
    // the room of its margin; whether the side margins leave the printer's border.
    bool headerFooterFitsRoom(int32_t which, double allowed, double room);
    bool headerFooterFitsPage(int32_t which);
    bool sideMarginsPrintable(double left, double right);
    double measureHeaderFooterTextMm(std::u16string_view text, const core::Font& font, bool formatted);
    // The page of that paper size in the metrics' device units, turned for landscape.
    void computePageSize(ZoomScale& metrics, double widthMm, double heightMm, PageSize& out);

    PrintHost& host_;
    SheetPrintSetup& print_;
    DocumentPagination pagination_;
    bool extentInvalid_ = true;
    core::Point extent_ = core::kEmptyPoint;
};

}  // namespace tabra
