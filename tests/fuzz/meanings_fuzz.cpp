// meanings.dat: whatever the bytes, every lookup ends in one of the four answers, and a found meaning has a
// known source and at least one sense.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/meanings_reader.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    MeaningsReader reader(fuzzing::WriteInput(data, size));
    for (const char* word : {"ant", "bee", "cee", "", "zzz", "a"}) {
        const MeaningLookup lookup = reader.Lookup(word);
        if (lookup.Status != MeaningStatus::Found) continue;
        if (lookup.Meaning.Senses.empty() || MeaningSourceName(lookup.Meaning.Source).empty()) std::abort();
    }
    return 0;
}
