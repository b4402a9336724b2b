/*
 * Thin wrappers over dlopen, dlclose and dlsym.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

// RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps them hidden from libraries
// loaded later.
void* OpenSharedLibrary(const char* file) { return dlopen(file, RTLD_NOW | RTLD_LOCAL); }

void CloseSharedLibrary(void* library) {
    if (library != nullptr) dlclose(library);
}

void* FindSharedSymbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace platform
