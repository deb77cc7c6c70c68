#include "dialogs/TQuickDrawDlg.h"

#include "presentation/ShowFile.h"
#include "toolkit/Application.h"
#include "toolkit/ModalResult.h"

#include <algorithm>
#include <utility>

namespace dialogs {

namespace {
using presentation::ShowFile;

// The list is read from the back of a room, off a projector: everything is large, and the
// names largest of all.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 476;
constexpr int kMargin = 16;
constexpr int kInnerWidth = kClientWidth - 2 * kMargin;

const QRect kHeadingBand(kMargin, 10, kInnerWidth, 78);
constexpr int kHeadingPixels = 34;
constexpr int kHeadingMinPixels = 16;
const QColor kHeadingColour(0, 0, 160);

const QRect kListBounds(kMargin, 96, kInnerWidth, 302);
constexpr int kRowHeight = 40;
constexpr int kNamePixels = 24;
// A long name shrinks this far before it is cut; its tip holds all of it.
constexpr int kNameMinPixels = 15;
constexpr int kPlaceWidth = 80;
constexpr int kNotHereWidth = 140;

const QRect kOpenPlacesBand(kMargin, 402, kInnerWidth, 28);
constexpr int kOpenPlacesPixels = 18;
constexpr int kOpenPlacesMinPixels = 11;

constexpr int kButtonsTop = 438;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 30;

toolkit::Font ArialFont(int pixels, const QColor& colour) {
    return toolkit::Font{QStringLiteral("Arial"), pixels, true, false, colour};
}

QString WinnersHeading(const QString& prize, int places) {
    //: The quick draw's heading: how many winners are drawn at once
    const QString count = TQuickDrawDlg::tr("%n winner(s)", nullptr, places);
    //: The quick draw's heading: the prize, then how many winners are drawn for it
    return prize.isEmpty() ? count : TQuickDrawDlg::tr("%1 \u2014 %2").arg(prize, count);
}
}  // namespace

TQuickDrawDlg::TQuickDrawDlg(toolkit::Application& app)
    : Form(app),
      Heading(*this),
      Winners(*this),
      OpenPlaces(*this),
      ShowAllBtn(*this),
      OKBtn(*this),
      RevealTimer(app.GetScheduler(), kRevealMs) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont(toolkit::Font{QStringLiteral("MS Sans Serif"), 14, true, false, Qt::black});

    Heading.SetFont(ArialFont(kHeadingPixels, kHeadingColour));
    Heading.SetAlignment(toolkit::Alignment::Center);
    Heading.SetTextFit({kHeadingBand.width(), kHeadingBand.height(), kHeadingMinPixels, kHeadingPixels});

    Winners.SetBounds(kListBounds.left(), kListBounds.top(), kListBounds.width(), kListBounds.height());
    Winners.SetFont(ArialFont(kNamePixels, Qt::black));
    // Their captions come with the program's language, in TranslateTexts.
    Winners.SetColumns({{QString(), kPlaceWidth}, {QString(), 0}, {QString(), kNotHereWidth}});
    // Rows stay even whatever script a name is in, and a long name shrinks before it is cut.
    Winners.SetRowHeight(kRowHeight);
    Winners.SetMinPixelSize(kNameMinPixels);
    Winners.OnRowButton = [this](int row) { NotHere(row); };

    OpenPlaces.SetFont(ArialFont(kOpenPlacesPixels, QColor(170, 0, 0)));
    OpenPlaces.SetAlignment(toolkit::Alignment::Center);
    OpenPlaces.SetTextFit({kOpenPlacesBand.width(), kOpenPlacesBand.height(), kOpenPlacesMinPixels, kOpenPlacesPixels});
    OpenPlaces.SetVisible(false);

    ShowAllBtn.SetBounds(kClientWidth - kMargin - 2 * kButtonWidth - 8, kButtonsTop, kButtonWidth, kButtonHeight);
    ShowAllBtn.OnClick = [this] { ShowAll(); };
    OKBtn.SetBounds(kClientWidth - kMargin - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight);
    OKBtn.SetModalResult(toolkit::mrOk);

    RevealTimer.OnTimer = [this] {
        if (!RevealNext()) RevealTimer.SetEnabled(false);
    };
    TranslateTexts();
    OnLanguageChange = [this] { TranslateTexts(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](toolkit::CloseAction& action) { FormClose(action); };
    CenterOnScreen();
}

void TQuickDrawDlg::TranslateTexts() {
    //: The title bar of the quick draw's list of winners
    SetCaption(tr("Winners"));
    //: The quick draw's column of each winner's place, 1 to how many are drawn
    Winners.SetColumnCaptions({tr("Place"),
                               //: The quick draw's column of the winners' names
                               tr("Winner")});
    //: The button in each row of the quick draw: that winner is not in the room, draw another
    Winners.SetButtonColumn(kNotHereColumn, tr("Not Here"));
    //: Shows every winner left at once, rather than one after another
    ShowAllBtn.SetCaption(tr("&Show All"));
    OKBtn.SetCaption(tr("&OK"));
    // Show All takes what its caption needs, leftwards from OK: the room on the left is free.
    const int showAllWidth = std::max(kButtonWidth, ShowAllBtn.NeededWidth(ShowAllBtn.DesignFont()));
    ShowAllBtn.SetBounds(OKBtn.Left() - 8 - showAllWidth, kButtonsTop, showAllWidth, kButtonHeight);
}

std::vector<evening::QuickPick> TQuickDrawDlg::Run(
    const QString& prize, int places, const std::function<std::optional<std::pair<int, QString>>()>& nextPick) {
    nextPick_ = nextPick;
    places_ = std::max(places, 0);
    picks_.clear();
    rowPick_.clear();
    revealStarted_ = false;
    allShown_ = false;
    nobodyLeft_ = false;

    Heading.SetCaption(WinnersHeading(prize, places_));
    Heading.SetBounds(kClientWidth / 2, kHeadingBand.top(), 0, 0);
    Heading.SetBounds(kClientWidth / 2, kHeadingBand.top() + (kHeadingBand.height() - Heading.Height()) / 2, 0, 0);
    Winners.Clear();
    OpenPlaces.SetVisible(false);
    ShowAllBtn.SetEnabled(true);
    ShowAllBtn.SetDefault(true);
    OKBtn.SetDefault(false);
    OKBtn.SetEnabled(false);

    ShowModal();
    RevealTimer.SetEnabled(false);
    nextPick_ = nullptr;
    return picks_;
}

void TQuickDrawDlg::FormActivate() {
    // Activation comes again after any message box over the dialog: the reveal starts once.
    if (revealStarted_) return;
    revealStarted_ = true;
    if (places_ == 0) {
        FinishReveal();
        return;
    }
    RevealTimer.SetEnabled(true);
    ShowAllBtn.SetFocus();
}

std::optional<std::pair<int, QString>> TQuickDrawDlg::Draw() {
    if (nobodyLeft_ || !nextPick_) return std::nullopt;
    auto pick = nextPick_();
    if (!pick) nobodyLeft_ = true;
    return pick;
}

bool TQuickDrawDlg::RevealNext() {
    if (allShown_) return false;
    if (App().Terminated()) {
        FinishReveal();
        return false;
    }
    const auto pick = Draw();
    if (!pick) {
        FinishReveal();
        return false;
    }
    picks_.push_back({pick->first, pick->second, true});
    rowPick_.push_back(picks_.size() - 1);
    Winners.AddRow({QString::number(pick->first), pick->second});
    // The newest name is the one the room is looking for: it stays in sight as the list grows.
    Winners.SetSelected(Winners.Count() - 1);
    if (PlaySound) PlaySound(FileName(ShowFile::ClickSound));
    if (Winners.Count() >= places_) {
        FinishReveal();
        return false;
    }
    return true;
}

void TQuickDrawDlg::ShowAll() {
    RevealTimer.SetEnabled(false);
    // One sound for the lot: a burst of clicks would only be noise.
    const auto playSound = std::exchange(PlaySound, nullptr);
    bool revealedAny = false;
    while (RevealNext()) revealedAny = true;
    PlaySound = playSound;
    if (revealedAny && PlaySound) PlaySound(FileName(ShowFile::ClickSound));
}

void TQuickDrawDlg::FinishReveal() {
    RevealTimer.SetEnabled(false);
    allShown_ = true;
    // OK takes the keyboard before Show All gives it up: else it would pass to the first row's
    // Not Here, and the list would jump back to the top to show that row.
    OKBtn.SetEnabled(true);
    OKBtn.SetDefault(true);
    OKBtn.SetFocus();
    ShowAllBtn.SetEnabled(false);
    ShowAllBtn.SetDefault(false);
    ShowOpenPlaces();
}

void TQuickDrawDlg::NotHere(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowPick_.size()) return;
    evening::QuickPick& absent = picks_[rowPick_[static_cast<std::size_t>(row)]];
    absent.present = false;
    const QString absentName = absent.name;
    const auto pick = Draw();
    if (!pick) {
        //: In the quick draw's row of a winner who was not there, when nobody is left to draw in their place
        Winners.SetCell(row, kNameColumn, tr("Not here (%1); nobody else can be drawn").arg(absentName));
        Winners.SetRowButtonEnabled(row, false);
        // Names still to come cannot come either: the list ends here.
        if (!allShown_) FinishReveal();
        ShowOpenPlaces();
        return;
    }
    picks_.push_back({pick->first, pick->second, true});
    rowPick_[static_cast<std::size_t>(row)] = picks_.size() - 1;
    Winners.SetCell(row, kPlaceColumn, QString::number(pick->first));
    Winners.SetCell(row, kNameColumn, pick->second);
    Winners.SetSelected(row);
    if (PlaySound) PlaySound(FileName(ShowFile::ClickSound));
}

void TQuickDrawDlg::ShowOpenPlaces() {
    if (!allShown_) return;
    int filled = 0;
    for (const std::size_t pick : rowPick_) filled += picks_[pick].present ? 1 : 0;
    const int open = places_ - filled;
    OpenPlaces.SetVisible(open > 0);
    if (open <= 0) return;
    OpenPlaces.SetCaption(tr("%n place(s) stay open: nobody else on the list can be drawn.", nullptr, open));
    OpenPlaces.SetBounds(kClientWidth / 2, kOpenPlacesBand.top(), 0, 0);
    OpenPlaces.SetBounds(kClientWidth / 2, kOpenPlacesBand.top() + (kOpenPlacesBand.height() - OpenPlaces.Height()) / 2,
                         0, 0);
}

void TQuickDrawDlg::FormClose(toolkit::CloseAction& action) {
    if (GetModalResult() == toolkit::mrCancel && !App().Terminated()) {
        // The picks are made whatever the operator does: the title bar's close button is OK, but
        // not before the room has seen every name, so while names are coming it shows the rest.
        if (!allShown_) {
            ShowAll();
            action = toolkit::CloseAction::None;
            return;
        }
        SetModalResult(toolkit::mrOk);
    }
    RevealTimer.SetEnabled(false);
}

}  // namespace dialogs
