#pragma once
// The parameter descriptions of the SpreadsheetDocument methods, as the type object hands them to
// the script editor and the syntax help.
#include "core/ContextInfo.h"

namespace tabra {

// Without a variant record: the number of variants of the method (2 for Read, Write, Area and
// GetArea, 1 for the other described methods). With one: appends the parameters of the variant
// and answers its index; a two-variant method describes variants 0 and 1 only, a one-variant
// method describes its only variant whatever the index and answers 0. -1 (nothing appended) for
// methods without parameters and indexes outside the method table.
int describeDocumentMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant);

}  // namespace tabra
