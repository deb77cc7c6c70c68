#pragma once

#include <QString>

#include <vector>

namespace presentation {

/** What a file of the show is, and so how it is loaded and checked. */
enum class FileKind { Picture, Sound, Captions };

/**
 * The files of the show that have a name of their own; the ship pictures and the flags are named
 * by their own rules. Every place that loads, plays or checks one names it here, so the list the
 * start-up check reads is the list the show uses.
 */
enum class ShowFile {
    // The battle area's pictures.
    Background,
    HitMarker,
    MissMarker,
    SunkMarker,
    FloorHitMarker,
    FloorMissMarker,
    Bomb,
    KamikazePlane,
    Explosion1,
    Explosion2,
    Explosion3,
    Explosion4,
    Explosion5,
    // The sounds: the battle's, the characters', and the dialogs' music.
    WhooshSound,
    HitSound,
    GridSound,
    FlagSound,
    BugleSound,
    BattleCallSound,
    ExplosionSound,
    KamikazeSound,
    CongratulationsSound,
    ClickSound,
    GreatSound,
    ComeOnSound,
    PaySound,
    ManStationsSound,
    RedSound,
    ScaredSound,
    ToiletSound,
    DrowningSound,
    UmSound,
    BubbleSound,
    StaticSound,
    BreakSound,
    VanishSound,
    FastTapsSound,
    JungleMusic,
    // The text files a battle takes its team's and opponent's names and its sayings from.
    OpponentNames,
    TeamNames,
    Sayings,
};

/** The file's name the program's way ("bmp\sunset4.bmp"). */
QString FileName(ShowFile file);
FileKind KindOf(ShowFile file);
/** The explosion picture `index` (0 to 4) of the final stage. */
ShowFile Explosion(int index);
/** Every file above, in the order of the list. */
std::vector<ShowFile> NamedShowFiles();

}  // namespace presentation
