#pragma once
// The options and results of the CSS and HTML 5 writers, with the value each has when the writer
// is made. The state carries over from one write to the next on the same object.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Guid.h"
#include "core/Picture.h"
#include "core/Value.h"
#include "export/html/css/ImageFiles.h"
#include "model/interface/IHtmlExporter.h"

namespace tabra {

struct HtmlCssWriterState {
    // Output choice.
    bool inlineStyles = false;
    bool noFillerColumn = false;
    // 0 table layout, 1 page layout, 2 web-client form.
    uint32_t mode = 0;
    GUID seanceId{};

    // Pictures.
    GUID pictureProviderId{};
    IPictureUrlProvider* pictureUrlProvider = nullptr;
    bool convertPictures = false;
    bool imagesInFilesFolder = false;
    bool keepSvgPictures = true;
    std::u16string imageUrlPrefix;
    // The next image number, whether the images folder exists and the memory images handed back;
    // they carry over from one write to the next.
    html::ImageFileCounters images;
    std::u16string fileName;
    std::u16string folderPath;
    std::u16string baseUrlSuffix;

    // The web view parameters as given (their area and font scaling are also the writer base's);
    // setBlackAndWhite changes blackAndWhite of them.
    HtmlWebViewParameters webView;

    // Page size and visible extent; -1 for no limit or not known.
    int32_t maxPageWidth = -1;
    int32_t maxPageHeight = -1;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    int32_t visibleWidth = -1;
    int32_t visibleX = -1;

    // Results of the web-client form.
    HtmlChartSvgs chartSvgs;
    std::vector<core::Value> detailValues;
    std::u16string fixedBackgroundUrl;
    core::Point fixedBackgroundOffset{};
    uint32_t renderedHeight = 0;
};

}  // namespace tabra
