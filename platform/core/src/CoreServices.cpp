#include "core/CoreServices.h"

#include "core/ArrayValue.h"
#include "core/BinaryDataValue.h"
#include "core/ColorValue.h"
#include "core/DesignSettings.h"
#include "core/Environment.h"
#include "core/FontValue.h"
#include "core/KeyValuePair.h"
#include "core/LineStyles.h"
#include "core/LineValue.h"
#include "core/PlatformEnumerations.h"
#include "core/Process.h"
#include "core/TraceLog.h"

namespace core {

void register_core_services(ZOKA_Process& process)
{
    process.registerService(kPlatformEnvironmentServiceId, create_platform_environment().get());
    process.registerService(kTraceLogServiceId, create_trace_log().get());
    process.registerService(kDesignSettingsServiceId, create_design_settings().get());
    register_color_value(process);
    register_array_value(process);
    register_binary_data_value(process);
    register_line_style_registry(process);
    register_line_value(process);
    register_font_value(process);
    register_key_value_pair(process);
    register_platform_enumerations(process);
}

}  // namespace core
