// The compact-document methods of SpreadsheetDocument: a compact copy of the document for a width
// (GetCompactDocument), the document turned into its compact form and back
// (ConvertToCompactDocument, RevertToDefaultDocument), and every column marked as stretchable
// with a weight equal to its width (SetHorizontalStretch).
#include <limits>

#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"
#include "model/services/ComponentServices.h"
#include "model/undo/ChangeState.h"

namespace tabra {

namespace {

constexpr int kWidthArgument = 0;
constexpr int kWidthUseArgument = 1;
constexpr int kStretchArgument = 0;
// A width in characters is passed on in width units, eighths of a character.
constexpr int32_t kWidthUnitsPerCharacter = 8;
// The width use of an omitted argument, and the width the model takes as its own default.
constexpr int32_t kDefaultWidthUse = 0;
constexpr int32_t kModelDefaultWidth = -1;

// The width in width units; fallback for Undefined. A width whose units lie outside 32 bits is
// refused like a value of the wrong type.
int32_t widthArgument(const core::ArgumentList& arguments, int32_t fallback)
{
    if (isArgumentUndefined(arguments, kWidthArgument)) return fallback;
    core::Numeric characters;
    if (!arguments[kWidthArgument]->getNumeric(characters)) core::parameter_type_mismatch(kWidthArgument);
    const core::Numeric units = characters * core::Numeric(kWidthUnitsPerCharacter);
    if (units < core::Numeric(std::numeric_limits<int32_t>::min()) ||
        units > core::Numeric(std::numeric_limits<int32_t>::max()))
        core::parameter_type_mismatch(kWidthArgument);
    return units.toInt();
}

// The code of a UseSpreadsheetDocumentWidthReduction value; Undefined gives kDefaultWidthUse.
int32_t widthUseArgument(const core::ArgumentList& arguments)
{
    if (isArgumentUndefined(arguments, kWidthUseArgument)) return kDefaultWidthUse;
    int32_t code = kDefaultWidthUse;
    if (!getTypedArgumentCode(arguments, kWidthUseArgument, enums::kUseSpreadsheetDocumentWidthReductionIds.valueType,
                              code))
        core::parameter_type_mismatch(kWidthUseArgument);
    return code;
}

}  // namespace

bool DocumentScriptObject::getCompactDocument(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    if (!result) return true;
    const int32_t width = widthArgument(arguments, model().getCompactModeLevel());
    const int32_t widthUse = widthUseArgument(arguments);
    IComponentServices* environment = getTabraEnvironment();
    if (!environment) throw TabraException(TabraException::kFailure, u"no component environment builds compact documents");
    const core::ComPtr<ITabraDocument> compact = environment->createCompactDocument(&model(), width, widthUse);
    const core::ComPtr<core::IValue> value = core::query<core::IValue>(compact);
    if (!value) throw TabraException(TabraException::kFailure, u"the compact document is not a scripting document");
    result->setIValue(value.get());
    return true;
}

bool DocumentScriptObject::convertToCompactDocument(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    const int32_t width = widthArgument(arguments, kModelDefaultWidth);
    model().enterCompactMode(width, static_cast<uint32_t>(widthUseArgument(arguments)));
    return true;
}

bool DocumentScriptObject::revertToDefaultDocument(int, core::GenericValue*, const core::ArgumentList&)
{
    model().leaveCompactMode();
    return true;
}

bool DocumentScriptObject::setHorizontalStretch(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    bool stretch = false;
    if (isArgumentUndefined(arguments, kStretchArgument) || !arguments[kStretchArgument]->isBoolean() ||
        !arguments[kStretchArgument]->getBoolean(stretch))
        core::parameter_type_mismatch(kStretchArgument);
    if (!stretch) {
        model().setAreaHorizontalStretch(AreaRef(), false);
        return true;
    }
    model().markCompactCells(true);
    model().refreshViewsFromRow(-1);
    model().recordChangeKind(kMarkChanged);
    return true;
}

}  // namespace tabra
