#pragma once
// Everything a component needs to present scripting types: the interfaces, the records of type
// information, the bases of type objects and instances, the enumeration bases and the argument
// errors.
#include "core/ArgumentErrors.h"
#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/ContextInfo.h"
#include "core/EnumValues.h"
#include "core/Enumerator.h"
#include "core/ScriptingInterfaces.h"
#include "core/TypeDescription.h"
#include "core/TypeInfo.h"
#include "core/UncountedObject.h"
#include "core/Value.h"
