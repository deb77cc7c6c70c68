#include "assets/SoundCatalogue.h"

namespace assetgen {

namespace {

// Stand-in until recorded sounds arrive: the program waits on some of these to finish, so they
// must be real, playable files, just quiet ones.
void Silence(std::span<std::int16_t> /*samples*/) {}

}  // namespace

std::vector<SoundSpec> BuildSoundCatalogue() {
    constexpr int kShort = 200;
    return {
        {"sounds/whoosh.wav", kShort, Silence},   {"sounds/hit.wav", kShort, Silence},
        {"sounds/grid.wav", kShort, Silence},     {"sounds/flag2.wav", kShort, Silence},
        {"sounds/bugle.wav", kShort, Silence},    {"sounds/battcall.wav", kShort, Silence},
        {"sounds/explosn3.wav", kShort, Silence}, {"sounds/kamakazi.wav", kShort, Silence},
        {"sounds/cong.wav", kShort, Silence},     {"sounds/click.wav", kShort, Silence},
        {"sounds/great.wav", kShort, Silence},    {"sounds/comeon.wav", kShort, Silence},
        {"sounds/pay.wav", kShort, Silence},      {"sounds/man_stat.wav", kShort, Silence},
        {"sounds/red.wav", kShort, Silence},      {"sounds/scared.wav", kShort, Silence},
        {"sounds/toilet.wav", kShort, Silence},   {"sounds/ahh4.wav", kShort, Silence},
        {"sounds/um.wav", kShort, Silence},       {"sounds/bubble2.wav", kShort, Silence},
        {"sounds/static.wav", kShort, Silence},   {"sounds/break.wav", kShort, Silence},
        {"sounds/vanish.wav", kShort, Silence},   {"sounds/fasttaps.wav", kShort, Silence},
        {"sounds/jungle.wav", 1000, Silence},
    };
}

}  // namespace assetgen
