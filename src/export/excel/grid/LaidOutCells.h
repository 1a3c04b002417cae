#pragma once
// The cells that the sheet grid's row pass lays out: those whose format levels give a picture or
// (from the compatibility version that spills it) centred text. Most cells of a sheet are neither;
// finding the few is a read of every cell, done over ranges of rows on worker threads for a tall
// sheet while nothing changes the document.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class CellFormatLevels;
struct ITabraDocument;

// Cells are laid out for their pictures above this compatibility version, for centred text from
// the second one on.
inline constexpr int32_t kCellPictureVersion = 80307;
inline constexpr int32_t kCentredOverflowVersion = 80309;

bool isCentredCell(const CellFormatLevels& levels, int32_t version);

// Whether a cell with centred text and no picture is laid out; asked on worker threads, so it only
// reads the document.
using CentredCellTest = std::function<bool(CellPosition)>;

// The laid-out cells of rows 0 to rowCount - 1, ascending by row and then by column; none at or
// below kCellPictureVersion.
std::vector<CellPosition> findLaidOutCells(ITabraDocument& document, int32_t rowCount, int32_t version,
                                           const CentredCellTest& centredCellLaidOut);

}  // namespace tabra
