#include "palette_pairs.h"

#include "palette.h"

namespace imagegen {

std::vector<ColourPair> GamePalettePairs() {
    const Rgb ivory = FaceMiddle(pal::kIvoryTile), gold = FaceMiddle(pal::kGoldTile);
    const Rgb slot = FaceMiddle(pal::kSlotTile), slate = FaceMiddle(pal::kSlateTile);
    const Rgb glow = Mix(slot, pal::kAmber, pal::kBonusGlowFaintest);
    const Rgb star = Mix(glow, pal::kBonusStar, pal::kBonusStarFaintest);
    const Rgb button = FaceMiddle(pal::kButton), lit = FaceMiddle(pal::kButtonLit);
    // A help letter and a placed word share the ivory tile; the keyboard focus on a word is its gold tile,
    // on a button its lit face, as under the pointer.
    return {
        {"list word / focused list word", ivory, gold},
        {"carried word / placed word or help letter", gold, ivory},
        {"carried word / empty cell", gold, slot},
        {"placed word or help letter / empty cell", ivory, slot},
        {"empty cell / blocked cell", slot, slate},
        {"bonus word's star on its glow / empty cell", star, slot},
        {"letter / its tile", pal::kInk, ivory},
        {"letter / its focused tile", pal::kGoldTileInk, gold},
        {"hint text / board", pal::kInk, pal::kParchment},
        {"button / lit button", button, lit},
        {"button label / button", pal::kParchmentLight, button},
        {"lit button label / lit button", pal::kGoldLight, lit},
    };
}

}  // namespace imagegen
