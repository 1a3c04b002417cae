#pragma once
// The routines that the document, the persistence code, the importers and the exporters share,
// gathered for callers that use several of them. Each concept has its own header:
#include "model/format/FormatCodes.h"       // legacy border lines, ZEDO alignment, ARGB colour texts
#include "model/format/LegacyPalette.h"     // the legacy palette, rgbToHsv, nearestPaletteColor
#include "model/stream/LegacyStrings.h"     // narrow and wide strings and counts of the legacy layout
#include "model/common/ModelUtilities.h"    // rounding, font points, no-colour marker, GUID order
#include "model/NumericUtilities.h"  // decimal arithmetic helpers
#include "model/common/TextUtilities.h"     // blank test, comparisons, earlier of two matches
#include "model/services/TraceEvent.h"        // diagnostic trace events
#include "model/Versions.h"          // version triples
