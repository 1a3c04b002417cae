#pragma once
// What the Word exporter keeps for each section of a package (one document given to it): the
// document with the layouter and drawing painter that measure and paint it, the writer of the
// package's main part, the numbering of the section's tables and media files, the distinct
// pictures and paragraph formats met while the section is written, the header and footer
// styles, the folder of the main parts, and the scratch values of the table and the header and
// footer writers. The exporter fills a record per section and keeps it by value; copies share the
// counted references and copy the tables.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Picture.h"
#include "layout/render/IDrawingPainter.h"
#include "model/format/CellFormatHolder.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/pool/PictureRefOrder.h"
#include "model/format/FormattedTextRun.h"
#include "xml2/XmlWriter.h"

namespace tabra {

struct ZoomScale;

// A paragraph style of a header or footer part: the style type ("paragraph"), the part's
// relationship id (the style's id), "header" or "footer" (the style's name) and the part's file.
struct HeaderFooterStyle {
    std::u16string styleType;
    std::u16string relationshipId;
    std::u16string partKind;
    std::u16string fileName;
    friend bool operator==(const HeaderFooterStyle&, const HeaderFooterStyle&) = default;
};

struct WordSectionRecord {
    // The media file name of the picture: the name given to an equal picture before, else a new
    // one numbered with imageCount, which goes up by one: "image000.png" for the pictures of a
    // single document, "image000_2.png" (with the section number) when the package holds several.
    const std::u16string& mediaName(const core::Y4Picture& picture);
    // A new media name numbered with imageCount, which goes up by one, for a picture that a
    // picture reference does not tell apart (pictures held as bytes).
    std::u16string nextMediaName();
    // The style name of the next table ("TableStyle" and tableNumber); tableNumber goes up by one.
    std::u16string nextTableStyleName();
    // The paragraph style of the format: the number given to an equal format before, else the
    // next one (0 for the first), as the id "KelvoStyle" + number + "_" + sectionNumber.
    std::u16string paragraphStyleId(const CellFormat& format);
    std::u16string paragraphStyleId(int32_t number) const;
    // tableScale for a table of the width: 1, or the available width over the table's when the
    // table is wider.
    void fitTableWidth(float tableWidth, float availableWidth);

    core::ComPtr<ITabraDocument> document;
    // The table and cell writers write nothing while it is null.
    core::ComPtr<xml2::IXmlWriter> xmlWriter;
    int32_t tableNumber = 0;
    core::ComPtr<ITabraLayouter> layouter;
    // The layouter's metrics, not owned; set by the exporter.
    const ZoomScale* metrics = nullptr;
    std::map<core::Y4Picture, std::u16string, PictureRefLess> mediaNames;
    core::ComPtr<IDrawingPainter> drawingPainter;
    int32_t imageCount = 0;
    // The distinct paragraph formats of the drawings' texts, each with its style number.
    std::map<RefPtr<CellFormatHolder>, int32_t, CellFormatHolderLess> paragraphStyles;
    // 1-based position of the section among the exporter's; set by the exporter.
    int32_t sectionNumber = 0;
    std::vector<HeaderFooterStyle> headerFooterStyles;
    // The folder of the package's main parts inside the exporter's temporary folder.
    std::u16string wordFolder;
    // One document added alone (true), or one of a list of documents.
    bool singleDocument = true;
    // The piece of a header or footer text being written.
    FormattedTextRun currentRun;
    float tableScale = 1.0f;
};

}  // namespace tabra
