#pragma once
// The OpenDocument spreadsheet package of the exporter's sheets: "mimetype" first and stored,
// then content.xml, styles.xml, meta.xml, settings.xml (when a sheet has frozen panes), the
// pictures, and the manifest naming exactly the parts the package holds. Each sheet's spans,
// grid and shapes are made before its table is written; a sheet whose grid is larger than a
// spreadsheet holds (16,384 columns, 1,048,576 rows), or whose used area holds more than
// 67,108,864 cells (its layout walks every one), raises the export error before anything is
// written. The package goes to a file, which is replaced only when the package is complete, or
// into a stream.
#include <string>
#include <vector>

#include "core/Stream.h"
#include "export/ods/package/ManifestEntry.h"

namespace tabra::ods {

struct SheetData;

inline constexpr int64_t kMaxOdsColumns = 16384;
inline constexpr int64_t kMaxOdsRows = 1048576;
inline constexpr int64_t kMaxOdsCells = int64_t{1} << 26;

void writeOdsPackageToFile(std::vector<SheetData>& sheets, std::vector<ManifestEntry>& manifest, const std::u16string& path);
void writeOdsPackageToStream(std::vector<SheetData>& sheets, std::vector<ManifestEntry>& manifest, core::IByteStream& stream);

}  // namespace tabra::ods
