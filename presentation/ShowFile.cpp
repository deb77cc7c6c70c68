/*
 * Maps each ShowFile value to its relative path and its FileKind through one constant table,
 * kFiles, whose row number equals the value's number. A compile-time check proves that the rows
 * run from Background to Sayings in order, so Entry indexes without searching. Explosion picks one
 * of the five explosion pictures by position, and NamedShowFiles hands out every row's value in
 * table order.
 */
#include "presentation/ShowFile.h"

#include <array>
#include <cstddef>

namespace presentation {

namespace {

// One row of the table: the file, how it is loaded, and its path as the program writes it, with
// backslash separators.
struct Listed {
    ShowFile file;
    FileKind kind;
    const char* name;
};

using enum ShowFile;
using enum FileKind;

// Rows must stay in the enumeration's order and cover every value; a row out of place or left out
// makes the static_assert below fail to compile.
constexpr Listed kFiles[] = {
    {Background, Picture, "bmp\\sunset4.bmp"},
    {HitMarker, Picture, "bmp\\hit.bmp"},
    {MissMarker, Picture, "bmp\\miss.bmp"},
    {SunkMarker, Picture, "bmp\\sunk.bmp"},
    {FloorHitMarker, Picture, "bmp\\hit2.bmp"},
    {FloorMissMarker, Picture, "bmp\\miss2.bmp"},
    {Bomb, Picture, "bmp\\bomb.bmp"},
    {KamikazePlane, Picture, "bmp\\kamakazi.bmp"},
    {Explosion1, Picture, "bmp\\ex1.bmp"},
    {Explosion2, Picture, "bmp\\ex2.bmp"},
    {Explosion3, Picture, "bmp\\ex3.bmp"},
    {Explosion4, Picture, "bmp\\ex4.bmp"},
    {Explosion5, Picture, "bmp\\ex5.bmp"},
    {WhooshSound, Sound, "sounds\\whoosh.wav"},
    {HitSound, Sound, "sounds\\hit.wav"},
    {GridSound, Sound, "sounds\\grid.wav"},
    {FlagSound, Sound, "sounds\\flag2.wav"},
    {BugleSound, Sound, "sounds\\bugle.wav"},
    {BattleCallSound, Sound, "sounds\\battcall.wav"},
    {ExplosionSound, Sound, "sounds\\explosn3.wav"},
    {KamikazeSound, Sound, "sounds\\kamakazi.wav"},
    {CongratulationsSound, Sound, "sounds\\cong.wav"},
    {ClickSound, Sound, "sounds\\click.wav"},
    {GreatSound, Sound, "sounds\\great.wav"},
    {ComeOnSound, Sound, "sounds\\comeon.wav"},
    {PaySound, Sound, "sounds\\pay.wav"},
    {ManStationsSound, Sound, "sounds\\man_stat.wav"},
    {RedSound, Sound, "sounds\\red.wav"},
    {ScaredSound, Sound, "sounds\\scared.wav"},
    {ToiletSound, Sound, "sounds\\toilet.wav"},
    {DrowningSound, Sound, "sounds\\ahh4.wav"},
    {UmSound, Sound, "sounds\\um.wav"},
    {BubbleSound, Sound, "sounds\\bubble2.wav"},
    {StaticSound, Sound, "sounds\\static.wav"},
    {BreakSound, Sound, "sounds\\break.wav"},
    {VanishSound, Sound, "sounds\\vanish.wav"},
    {FastTapsSound, Sound, "sounds\\fasttaps.wav"},
    {JungleMusic, Sound, "sounds\\jungle.wav"},
    {OpponentNames, Captions, "opponents.txt"},
    {TeamNames, Captions, "team.txt"},
    {Sayings, Captions, "captions.txt"},
};

// The table is in the enumeration's order, so a file is found by its number.
constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < std::size(kFiles); ++i) {
        // For example, row 8 must hold Explosion1, because Explosion1 is the enumeration's ninth
        // value.
        if (static_cast<std::size_t>(kFiles[i].file) != i) return false;
    }
    return true;
}
// The size check catches a table that stops early, which the order check alone would pass, since
// it only looks at the rows present.
static_assert(InEnumerationOrder() && std::size(kFiles) == static_cast<std::size_t>(Sayings) + 1);

// No bounds check here: every value up to Sayings has a row, as the static_assert guarantees.
const Listed& Entry(ShowFile file) { return kFiles[static_cast<std::size_t>(file)]; }

constexpr std::array kExplosions{Explosion1, Explosion2, Explosion3, Explosion4, Explosion5};

}  // namespace

// The names are plain ASCII, so Latin-1 conversion keeps them exactly as written.
QString FileName(ShowFile file) { return QString::fromLatin1(Entry(file).name); }

FileKind KindOf(ShowFile file) { return Entry(file).kind; }

// at() throws std::out_of_range outside 0 to 4; a negative index becomes a huge size_t and throws
// as well.
ShowFile Explosion(int index) { return kExplosions.at(static_cast<std::size_t>(index)); }

std::vector<ShowFile> NamedShowFiles() {
    std::vector<ShowFile> files;
    // Table order is the enumeration's order, so the result runs Background first and Sayings
    // last.
    for (const Listed& listed : kFiles) files.push_back(listed.file);
    return files;
}

}  // namespace presentation
