/*
 * Registers the settings storage, the task service and the asynchronous call service with a
 * process, using the settings folder in force at that moment, so a later setSettingsDir does not
 * move this storage.
 */
#include "core/StorageServices.h"

#include "core/AsyncCall.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/SettingsStorage.h"
#include "core/TaskService.h"
#include "core/Utf.h"

namespace core {

void register_storage_services(ZOKA_Process& process)
{
    process.registerService(kSettingsStorageServiceId,
                            create_settings_storage(utf8_to_utf16(settings().settingsDir())).get());
    process.registerService(kTaskServiceId, create_task_service(hardware_thread_count()).get());
    process.registerService(kAsyncCallServiceId, create_async_call_service().get());
}

}  // namespace core
