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

}  // namespace tabra
