#pragma once
// Optional libraries (libcurl, eSpeak NG) are loaded at run time, when first needed, so that the game starts
// without them and does not pay for them until then.

namespace platform {

// The library, or null when it is not installed.
void* OpenSharedLibrary(const char* file);
void CloseSharedLibrary(void* library);
void* FindSharedSymbol(void* library, const char* name);

// Sets `into` to the library's function `name`; false when the library lacks it.
template <class Function>
bool FindSharedFunction(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(FindSharedSymbol(library, name));
    return into != nullptr;
}

}  // namespace platform
