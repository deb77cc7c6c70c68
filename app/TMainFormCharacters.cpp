// The five characters under the battle area: idling while their ship is afloat, a reaction to
// its first hit, and a scene of their own when it sinks. Each character is a stack of strips
// on one spot; showing one strip of the stack and playing it is an animation. The battle loop
// polls the strips' frames (CheckAnim, CheckRandAnim) to finish what has reached its end.

#include "app/TMainForm.h"
#include "presentation/ShowFile.h"
#include "toolkit/Application.h"
#include "toolkit/Caches.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace app {

namespace {
using presentation::ShowFile;

constexpr int kCharacterTop = 378;

struct StripSpec {
    std::unique_ptr<presentation::TAnimated> TMainForm::*strip;
    const char* name;
    int left;
    int frames;
    int interval;
    int startFrame;
};

// Within each character, bottom of the stack first.
const StripSpec kStrips[] = {
    {&TMainForm::Fish4, "Fish4", 8, 24, 100, 0},        {&TMainForm::G1Talk1, "G1Talk1", 8, 6, 100, 0},
    {&TMainForm::G1Blink, "G1Blink", 8, 4, 1, 3},       {&TMainForm::G1Look, "G1Look", 8, 10, 100, 0},
    {&TMainForm::G1Drown, "G1Drown", 8, 15, 100, 0},    {&TMainForm::G2Static, "G2Static", 136, 12, 100, 0},
    {&TMainForm::G2Blink, "G2Blink", 136, 4, 100, 3},   {&TMainForm::G2Red, "G2Red", 136, 6, 400, 0},
    {&TMainForm::G3Fear, "G3Fear", 267, 10, 100, 0},    {&TMainForm::G3Look, "G3Look", 267, 10, 100, 9},
    {&TMainForm::G3Smash, "G3Smash", 267, 24, 50, 0},   {&TMainForm::G4Talk, "G4Talk", 392, 12, 100, 0},
    {&TMainForm::G4Vanish, "G4Vanish", 392, 15, 50, 0}, {&TMainForm::G4Blink, "G4Blink", 392, 4, 100, 3},
    {&TMainForm::G4Toilet, "G4Toilet", 392, 17, 50, 0}, {&TMainForm::G5Expl, "G5Expl", 520, 8, 1, 0},
    {&TMainForm::G5Up, "G5Up", 520, 9, 100, 0},         {&TMainForm::G5Look, "G5Look", 520, 10, 100, 0},
    {&TMainForm::G5Blink, "G5Blink", 520, 4, 100, 0},   {&TMainForm::G5Fall, "G5Fall", 520, 8, 1, 0},
};

// Idle chances are per pass of the battle loop, out of this many.
constexpr int kIdleDraw = 60000;

void Start(presentation::TAnimated& strip) {
    strip.SetFrame(0);
    strip.SetPlay(true);
}

void Finish(presentation::TAnimated& strip) {
    strip.SetVisible(false);
    strip.SetFrame(0);
}

void ShowAndStart(presentation::TAnimated& strip) {
    strip.SetVisible(true);
    Start(strip);
}

/** An idle blink plays over whatever the character shows. */
void StartBlink(presentation::TAnimated& strip) {
    strip.SetFrame(0);
    strip.BringToFront();
    strip.SetPlay(true);
}

}  // namespace

void TMainForm::CreateCharacters() {
    for (const StripSpec& entry : kStrips) {
        auto strip = std::make_unique<presentation::TAnimated>(*this);
        strip->SetBounds(entry.left, kCharacterTop, 65, 55);
        strip->SetFrameCount(entry.frames);
        strip->SetBitMap(toolkit::Picture::FromResource(
            QStringLiteral(":/characters/%1.png").arg(QLatin1String(entry.name)), &App().GetCaches().pictures));
        strip->SetLoop(false);
        // A resting character shows the frame its idle blink or look ends on.
        strip->SetFrame(entry.startFrame);
        strip->SetVisible(false);
        this->*entry.strip = std::move(strip);
    }
    PaceCharacters();
    // The names lie over the characters whose place they take.
    for (auto& name : Names) name->BringToFront();
}

void TMainForm::PaceCharacters() {
    // A strip of 1 ms steps as fast as the toolkit's timer allows at every pace, since no pace
    // may make a blink too quick to be seen.
    for (const StripSpec& entry : kStrips)
        (this->*entry.strip)->SetInterval(static_cast<std::int32_t>(Paced(entry.interval)));
}

void TMainForm::RestCharacters() {
    const std::unique_ptr<presentation::TAnimated> TMainForm::*const resting[] = {
        &TMainForm::G1Blink, &TMainForm::G1Look,  &TMainForm::G2Blink, &TMainForm::G3Look,
        &TMainForm::G4Blink, &TMainForm::G5Blink, &TMainForm::G5Look};
    for (const StripSpec& entry : kStrips) {
        presentation::TAnimated& strip = *(this->*entry.strip);
        const bool isResting = std::find(std::begin(resting), std::end(resting), entry.strip) != std::end(resting);
        if (isResting) {
            // Caught in the middle of an idle blink or look: back to the frame it started from.
            if (strip.Play()) {
                strip.SetPlay(false);
                strip.SetFrame(entry.startFrame);
            }
            continue;
        }
        // A reaction or a scene, playing or at its end: the loop's poll would finish it in the
        // new game, handing that game a turn or an epitaph.
        strip.SetPlay(false);
        strip.SetVisible(false);
        strip.SetFrame(0);
    }
    StaticRepeat1 = false;
    StaticRepeat2 = false;
    // The deckhand may have been stopped half-way down his slide.
    G5Blink->SetBounds(G5Blink->Left(), kCharacterTop, G5Blink->Width(), G5Blink->Height());
}

void TMainForm::HideCharacters() {
    RestCharacters();
    for (const StripSpec& entry : kStrips) (this->*entry.strip)->SetVisible(false);
}

void TMainForm::HideAll() {
    G1Blink->SetVisible(false);
    G1Blink->SetFrame(0);
    G1Look->SetVisible(false);
    G1Look->SetFrame(0);
}

void TMainForm::HideAll2() {
    G5Blink->SetVisible(false);
    G5Blink->SetFrame(0);
    G5Look->SetVisible(false);
    G5Look->SetFrame(0);
}

// ---------------------------------------------------------------------------------------------
// Idling

void TMainForm::RandomAnim() {
    const int a = cosmetic_.Random(kIdleDraw);
    const int b = cosmetic_.Random(kIdleDraw);
    if (Afloat(0)) {
        if (a < 100 && b < 22000)
            G1BlinkAnim();
        else if (a < 100 && b < 50000)
            G1LookAnim();
    }
    if (Afloat(1)) {
        const int c = cosmetic_.Random(kIdleDraw);
        const int d = cosmetic_.Random(kIdleDraw);
        if (c < 1000 && d < 10000) Start(*G2Blink);
    }
    if (Afloat(2)) {
        const int c = cosmetic_.Random(kIdleDraw);
        const int d = cosmetic_.Random(kIdleDraw);
        if (c < 300 && d < 10000) Start(*G3Look);
    }
    if (Afloat(3)) {
        const int c = cosmetic_.Random(kIdleDraw);
        const int d = cosmetic_.Random(kIdleDraw);
        if (c < 1000 && d < 10000) Start(*G4Blink);
    }
    if (Afloat(4)) {
        const int c = cosmetic_.Random(kIdleDraw);
        const int d = cosmetic_.Random(kIdleDraw);
        if (c < 100 && d < 20000)
            G5BlinkAnim();
        else if (c < 100 && d < 40000)
            G5LookAnim();
    }
}

void TMainForm::G1BlinkAnim() { StartBlink(*G1Blink); }

void TMainForm::G1LookAnim() {
    HideAll();
    ShowAndStart(*G1Look);
}

void TMainForm::G5BlinkAnim() { StartBlink(*G5Blink); }

void TMainForm::G5LookAnim() {
    HideAll2();
    ShowAndStart(*G5Look);
}

void TMainForm::CheckRandAnim() {
    if (G5Look->Frame() == 9) {
        G5Blink->SetVisible(true);
        G5Look->SetVisible(false);
        G5Look->SetFrame(0);
    }
    if (G1Look->Frame() == 9) {
        G1Blink->SetVisible(true);
        G1Look->SetFrame(0);
        G1Look->SetVisible(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Reactions to a ship's first hit; each hands the turn back when its strip ends.

void TMainForm::StartReaction(int kind) {
    switch (kind) {
        case 0:
            G1GreatAnim();
            break;
        case 1:
            G2RedAnim();
            break;
        case 2:
            G3FearAnim();
            break;
        case 3:
            G4ToiletAnim();
            break;
        case 4:
            G5FallAnim();
            break;
        default:
            break;
    }
}

void TMainForm::G1GreatAnim() {
    Wait(800);
    SoundStop();
    constexpr ShowFile kSayings[] = {ShowFile::GreatSound, ShowFile::ComeOnSound, ShowFile::PaySound};
    PlaySound(FileName(kSayings[cosmetic_.Random(3)]));
    G1Talk1Anim();
}

void TMainForm::G1Talk1Anim() {
    HideAll();
    ShowAndStart(*G1Talk1);
}

void TMainForm::G2RedAnim() {
    Wait(800);
    SoundStop();
    G2Blink->SetVisible(false);
    G2Red->SetVisible(true);
    PlaySound(cosmetic_.Random(2) == 0 ? FileName(ShowFile::ManStationsSound) : FileName(ShowFile::RedSound));
    G2Red->SetPlay(true);
}

void TMainForm::G3FearAnim() {
    Wait(800);
    SoundStop();
    G3Look->SetVisible(false);
    G3Fear->SetVisible(true);
    PlaySound(FileName(ShowFile::ScaredSound));
    G3Fear->SetPlay(true);
}

void TMainForm::G4ToiletAnim() {
    Wait(800);
    SoundStop();
    G4Blink->SetVisible(false);
    G4Toilet->SetVisible(true);
    G4Toilet->SetFrame(0);
    PlaySound(FileName(ShowFile::ToiletSound));
    G4Toilet->SetPlay(true);
}

void TMainForm::G5FallAnim() {
    Wait(500);
    HideAll2();
    G5Fall->SetVisible(true);
    G5Fall->SetFrame(0);
    SoundStop();
    PlaySound(FileName(ShowFile::DrowningSound));
    G5Fall->SetPlay(true);
}

void TMainForm::G5UpAnim() {
    G5Up->SetFrame(0);
    G5Up->SetVisible(true);
    PlaySound(FileName(ShowFile::UmSound));
    G5Up->SetPlay(true);
}

// ---------------------------------------------------------------------------------------------
// Elimination scenes; each ends with the player's name in the character's place.

void TMainForm::StartElimination(char letter) {
    switch (letter) {
        case 'C':
            G1DrownAnim();
            break;
        case 'B':
            G2StaticAnim();
            break;
        case 'R':
            G3SmashAnim();
            break;
        case 'S':
            G4VanishAnim();
            break;
        case 'D':
            G5ExplAnim();
            break;
        default:
            break;
    }
}

void TMainForm::NameTail(int slot) {
    toolkit::Label& name = *Names[slot];
    name.SetVisible(true);
    name.BringToFront();
    State.EliminationPending = false;
    PlaySound(FileName(ShowFile::FastTapsSound));
    Wait(1500);
    State.TurnOwner = 1;
}

void TMainForm::G1DrownAnim() {
    HideAll();
    G1Drown->SetVisible(true);
    G1Drown->BringToFront();
    G1Drown->SetFrame(0);
    SoundStop();
    PlaySound(FileName(ShowFile::BubbleSound));
    G1Drown->SetPlay(true);
}

void TMainForm::G2StaticAnim() {
    Wait(800);
    SoundStop();
    G2Blink->SetVisible(false);
    G2Static->SetVisible(true);
    PlaySound(FileName(ShowFile::StaticSound));
    G2Static->SetPlay(true);
    StaticRepeat1 = true;
}

void TMainForm::G3SmashAnim() {
    Wait(800);
    G3Look->SetVisible(false);
    G3Smash->SetVisible(true);
    G3Smash->SetPlay(true);
    PlaySound(FileName(ShowFile::BreakSound));
}

void TMainForm::G4VanishAnim() {
    Wait(800);
    G4Blink->SetVisible(false);
    G4Vanish->SetVisible(true);
    G4Vanish->SetPlay(true);
    PlaySound(FileName(ShowFile::VanishSound));
}

void TMainForm::G5ExplAnim() {
    HideAll2();
    G5Blink->SetVisible(true);

    toolkit::Label& name = *Names[4];
    ShowEpitaph(4);
    name.SetVisible(true);
    ShowCensored(4);

    // The deckhand slides down out of the window.
    const int outerHeight = Window()->frameGeometry().height();
    if (outerHeight >= G5Blink->Top()) {
        for (int step = 0; step < outerHeight - kCharacterTop + 1; ++step) {
            G5Blink->SetBounds(G5Blink->Left(), G5Blink->Top() + 1, G5Blink->Width(), G5Blink->Height());
            Wait(10);
        }
    }
    G5Blink->SetVisible(false);
    G5Blink->SetBounds(G5Blink->Left(), kCharacterTop, G5Blink->Width(), G5Blink->Height());

    ShowEpitaph(4);
    NameTail(4);
}

// ---------------------------------------------------------------------------------------------
// The loop's poll for strips that have reached their end frame, in a fixed order.

void TMainForm::CheckAnim() {
    if (G3Fear->Frame() == 9) {
        Finish(*G3Fear);
        G3Look->SetVisible(true);
        State.TurnOwner = 1;
    }
    if (G2Red->Frame() == 5) {
        Finish(*G2Red);
        G2Blink->SetVisible(true);
        State.TurnOwner = 1;
    }
    // The static plays its middle part three times before the screen goes dark.
    if (G2Static->Frame() == 10 && StaticRepeat1) {
        G2Static->SetFrame(4);
        StaticRepeat1 = false;
        StaticRepeat2 = true;
    }
    if (G2Static->Frame() == 10 && StaticRepeat2) {
        G2Static->SetFrame(4);
        StaticRepeat2 = false;
    }
    if (G2Static->Frame() == 11) {
        Finish(*G2Static);
        ShowEpitaph(1);
        NameTail(1);
    }
    if (G4Toilet->Frame() == 16) {
        Wait(1000);
        Finish(*G4Toilet);
        G4Blink->SetVisible(true);
        State.TurnOwner = 1;
    }
    if (G1Drown->Frame() == 14) {
        Fish4->SetBounds(G1Drown->Left(), Fish4->Top(), Fish4->Width(), Fish4->Height());
        Fish4->SetVisible(true);
        Finish(*G1Drown);
        Fish4->SetPlay(true);
    }
    if (G1Talk1->Frame() == 5) {
        G1Blink->SetVisible(true);
        Finish(*G1Talk1);
        State.TurnOwner = 1;
    }
    if (G3Smash->Frame() == 23) {
        WaitBusy(1000);
        Finish(*G3Smash);
        ShowEpitaph(2);
        NameTail(2);
    }
    if (G4Vanish->Frame() == 14) {
        WaitBusy(1000);
        Finish(*G4Vanish);
        ShowEpitaph(3);
        NameTail(3);
    }
    if (G5Fall->Frame() == 7) {
        WaitBusy(1000);
        G5Up->SetVisible(true);
        Finish(*G5Fall);
        G5UpAnim();
    }
    if (G5Up->Frame() == 8) {
        G5Blink->SetVisible(true);
        Finish(*G5Up);
        State.TurnOwner = 1;
    }
    if (Fish4->Frame() == 23) {
        WaitBusy(500);
        Finish(*Fish4);
        // The admiral's name comes back as it was: no epitaph for him.
        NameTail(0);
    }
}

}  // namespace app
