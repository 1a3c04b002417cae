#pragma once
// The parameter descriptions of the SpreadsheetDocument methods, as the type object hands them to
// the script editor and the syntax help: two variants for Read, Write, Area and GetArea (by file
// name or stream, by area name or numbers), one for the other methods with parameters.
#include "component/scripting/MethodParamTable.h"

namespace tabra {

const MethodParamTable& documentMethodParams();

}  // namespace tabra
