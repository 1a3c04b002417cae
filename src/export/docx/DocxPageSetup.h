#pragma once
// A section's page as its document's print settings give it: size and orientation, margins,
// header and footer distances, first page number, and the width a table may take.
#include <cstdint>
#include <optional>

namespace tabra {

struct ITabraDocument;

struct DocxPageSetup {
    // Twips, with the orientation applied.
    int64_t width = 0;
    int64_t height = 0;
    bool landscape = false;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;
    int64_t left = 0;
    int64_t header = 0;
    int64_t footer = 0;
    std::optional<int32_t> firstPageNumber;
    bool fitToPage = false;
    int32_t zoomPercent = 100;

    int64_t usableWidth() const noexcept { return width - left - right; }
};

DocxPageSetup readPageSetup(ITabraDocument& document);

}  // namespace tabra
