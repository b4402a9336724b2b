/*
 * Loads eSpeak NG at run time, looks up its entry points into the shared Calls table and turns
 * text into 16-bit samples held in memory. Open must succeed before Synthesize produces anything.
 * It initialises the library in synchronous mode, selects the English voice and installs Collect
 * as the callback. Synthesize passes its own sample vector as user data, so each chunk the library
 * hands to Collect is appended to that call's result.
 */
#include "platform/speech_synth.h"

#include <espeak-ng/espeak_ng.h>

#include <cstring>

#include "platform/shared_library.h"

namespace platform {

namespace {

// The library's entry points, looked up once it is loaded.
struct EspeakCalls {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoice = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_Terminate) terminate = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearContext = nullptr;
    decltype(&espeak_SetSynthCallback) setCallback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
};
// One table for the whole process, filled by FindAll; its entries are called only once Open has
// found all of them.
EspeakCalls Calls;

// True only when all nine symbols are found; the && chain stops at the first missing one.
bool FindAll(void* library) {
    return FindSharedFunction(library, "espeak_ng_InitializePath", Calls.initializePath) &&
           FindSharedFunction(library, "espeak_ng_Initialize", Calls.initialize) &&
           FindSharedFunction(library, "espeak_ng_InitializeOutput", Calls.initializeOutput) &&
           FindSharedFunction(library, "espeak_ng_SetVoiceByName", Calls.setVoice) &&
           FindSharedFunction(library, "espeak_ng_GetSampleRate", Calls.sampleRate) &&
           FindSharedFunction(library, "espeak_ng_Terminate", Calls.terminate) &&
           FindSharedFunction(library, "espeak_ng_ClearErrorContext", Calls.clearContext) &&
           FindSharedFunction(library, "espeak_SetSynthCallback", Calls.setCallback) &&
           FindSharedFunction(library, "espeak_Synth", Calls.synth);
}

// Returning 0 lets synthesis go on; a chunk without samples, without events or without a target
// vector adds nothing.
int Collect(short* wave, int count, espeak_EVENT* events) {
    if (wave == nullptr || events == nullptr || events->user_data == nullptr) return 0;
    auto& out = *static_cast<std::vector<int16_t>*>(events->user_data);
    out.insert(out.end(), wave, wave + count);
    return 0;
}

}  // namespace

// The library stays loaded once it has spoken: it keeps a few allocations past its own terminate, and
// unloading it at exit would only hide where they come from.
SpeechSynth::~SpeechSynth() {
    // library_ is set only at the end of a successful Open, so terminate is never called on a
    // library that failed to start.
    if (library_ != nullptr) Calls.terminate();
}

bool SpeechSynth::Open(const std::string& dataPath, std::string& reason, const char* libraryFile) {
    if (library_ != nullptr) return true;
    void* library = OpenSharedLibrary(libraryFile);
    if (library == nullptr || !FindAll(library)) {
        CloseSharedLibrary(library);
        reason = "the speech library eSpeak NG is not installed";
        return false;
    }
    // Null makes the library use its own data location.
    Calls.initializePath(dataPath.empty() ? nullptr : dataPath.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    // A status other than OK leaves the library unusable; its own message would go to the terminal only.
    if (Calls.initialize(&context) != ENS_OK ||
        Calls.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK ||
        Calls.setVoice("en") != ENS_OK) {
        Calls.clearContext(&context);
        Calls.terminate();
        CloseSharedLibrary(library);
        reason = "no voice was found";
        return false;
    }
    Calls.setCallback(Collect);
    rate_ = Calls.sampleRate();
    // Set last, so IsOpen stays false after any failure above and a later Open tries again.
    library_ = library;
    return true;
}

SpeechPcm SpeechSynth::Synthesize(const std::string& text) {
    SpeechPcm pcm;
    if (library_ == nullptr || text.empty()) return pcm;
    pcm.rate = rate_;
    // The length counts the terminating null. In synchronous mode every chunk has reached Collect,
    // and so pcm.samples, before this call returns.
    Calls.synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, &pcm.samples);
    return pcm;
}

}  // namespace platform
