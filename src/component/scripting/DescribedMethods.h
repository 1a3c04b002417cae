#pragma once
// The parameter descriptions of the methods of six scripting types, for their type objects'
// describeMethodParams. Each method has one variant; methods of the types that are not listed
// (counting, clearing) are not described.
#include "component/scripting/MethodParamTable.h"

namespace tabra {

const MethodParamTable& selectedAreasMethodParams();
const MethodParamTable& embeddedTableCollectionMethodParams();
const MethodParamTable& drawingCollectionMethodParams();
const MethodParamTable& drawingMethodParams();
const MethodParamTable& templateParametersMethodParams();
const MethodParamTable& rangeMethodParams();

}  // namespace tabra
