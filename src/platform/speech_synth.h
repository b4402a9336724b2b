#pragma once
// Speech from eSpeak NG, loaded at run time: the game runs and stays silent where the library or its
// voice data are missing. Only one synthesiser can exist (the library keeps one state per process).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Mono 16-bit speech at its own rate.
struct SpeechPcm {
    std::vector<int16_t> samples;
    int rate = 0;
};

class SpeechSynth {
  public:
    SpeechSynth() = default;
    ~SpeechSynth();
    SpeechSynth(const SpeechSynth&) = delete;
    SpeechSynth& operator=(const SpeechSynth&) = delete;

    // Loads the library (by its file name) and the English voice from dataPath (empty: the library's own
    // place). False, with the reason in words for the player, when either is missing.
    bool Open(const std::string& dataPath, std::string& reason, const char* library = "libespeak-ng.so.1");
    bool IsOpen() const { return library_ != nullptr; }
    // The whole announcement, synthesised before it is played; empty when closed.
    SpeechPcm Synthesize(const std::string& text);

  private:
    void* library_ = nullptr;
    int rate_ = 0;
};

}  // namespace platform
