// The one export of libtabra.so, and the library's attach and detach.
#include "component/ComponentEntry.h"

extern "C" __attribute__((visibility("default"))) void ZOKA_Main(core::ZOKA_Process* process,
                                                                 core::ZOKA_ClassRegistrar* registrar, int mode)
{
    tabra::runComponentEntry(process, registrar, mode);
}

namespace {

__attribute__((constructor)) void onLibraryAttach() { tabra::attachComponent(); }
__attribute__((destructor)) void onLibraryDetach() { tabra::detachComponent(); }

}  // namespace
