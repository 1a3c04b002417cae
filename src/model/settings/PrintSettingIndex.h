#pragma once
// The page and print settings of a document by their index in the platform's print-settings
// object (getPrintSetting, setPrintSetting). The indexes are those the host and the stored forms
// use, so their values never change.
#include <cstdint>

namespace tabra {

enum PrintSettingIndex : int32_t {
    kPrintPaper = 0,               // a paper code (number) or a paper name (string)
    kPrintPageOrientation = 1,     // 1 portrait, 2 landscape
    kPrintScale = 2,               // percent
    kPrintCollate = 3,
    kPrintCopies = 4,
    kPrintPerPage = 5,             // pages per sheet
    kPrintTopMargin = 6,           // the margins and the header and footer sizes in hundredths of a millimetre
    kPrintLeftMargin = 7,
    kPrintBottomMargin = 8,
    kPrintRightMargin = 9,
    kPrintHeaderSize = 10,
    kPrintFooterSize = 11,
    kPrintFitToPage = 12,
    kPrintBlackAndWhite = 13,
    kPrintPrinterName = 14,
    kPrintPaperSource = 15,
    kPrintPageWidth = 16,          // a custom paper's size in millimetres
    kPrintPageHeight = 17,
    kPrintAccuracy = 18,
    kPrintDuplexType = 19,
    kPrintPagePlacementAlternation = 20,
    kPrintFirstPageNumber = 21,
};

// The orientation number of a portrait page; any other number turns the page.
inline constexpr int32_t kPortraitOrientation = 1;

// The margins and the header and footer sizes are kept in hundredths of a millimetre and passed
// in millimetres.
inline constexpr double kSettingUnitsPerMillimetre = 100;

// The sides of a page, as the margin operations number them.
enum PageSide : int32_t { kPageSideTop = 0, kPageSideRight = 1, kPageSideBottom = 2, kPageSideLeft = 3 };

// The margin setting of a side; a side outside 0..3 stands for the top.
constexpr PrintSettingIndex marginSettingOf(int32_t side) noexcept
{
    switch (side) {
    case kPageSideRight: return kPrintRightMargin;
    case kPageSideBottom: return kPrintBottomMargin;
    case kPageSideLeft: return kPrintLeftMargin;
    default: return kPrintTopMargin;
    }
}

// The page header (0) and the page footer (any other number).
enum HeaderFooterKind : int32_t { kPageHeader = 0, kPageFooter = 1 };

constexpr bool isPageHeader(int32_t which) noexcept { return which == kPageHeader; }
constexpr PrintSettingIndex sizeSettingOf(int32_t which) noexcept
{
    return isPageHeader(which) ? kPrintHeaderSize : kPrintFooterSize;
}

}  // namespace tabra
