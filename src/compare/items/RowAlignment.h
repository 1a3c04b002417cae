#pragma once
// The alignment of two bands of rows by similarity (similarRows). The alignment asks about many
// pairs of rows, most of them more than once: the rows are read once, with keys of their texts
// that tell most dissimilar texts apart without comparing them (RowTexts).
#include <cstdint>
#include <vector>

#include "compare/align/SequenceAlignment.h"

namespace tabra {

class RowTexts;

// The rows as their indexes in first and second.
std::vector<AlignedItem<uint32_t>> alignRows(const RowTexts& first, const RowTexts& second);

}  // namespace tabra
