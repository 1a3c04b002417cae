#include "import/ods/OdsCellFormatState.h"

namespace tabra::ods {

namespace {
constexpr int32_t kCellFontHeight = 100;  // tenths of a point
}

OdsCellFormatState::OdsCellFormatState()
{
    logFont.setFaceName(u"Arial");
    logFont.height = kCellFontHeight;
}

}  // namespace tabra::ods
