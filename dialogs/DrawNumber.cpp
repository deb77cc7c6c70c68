#include "dialogs/DrawNumber.h"

#include <QCoreApplication>

namespace dialogs {

namespace {
// Readable to the operator beside the dialog, not competing with the names for the room.
constexpr int kPixels = 11;
const QColor kGrey(0x60, 0x60, 0x60);
}  // namespace

void StyleDrawNumber(toolkit::Label& label) {
    label.SetFont(toolkit::Font{QStringLiteral("Arial"), kPixels, false, false, kGrey});
    label.SetAlignment(toolkit::Alignment::Right);
    label.SetVisible(false);
}

void ShowDrawNumber(toolkit::Label& label, std::optional<int> number, const toolkit::Control& frame) {
    label.SetVisible(number.has_value());
    if (!number) return;
    //: Small, in a corner of Today's Players and the Winner dialog: the draw's line in the record of draws
    label.SetCaption(QCoreApplication::translate("DrawNumber", "Draw %1").arg(*number));
    // Clear of the frame's bevelled edge.
    const int right = frame.Left() + frame.Width() - 6;
    const int bottom = frame.Top() + frame.Height() - 4;
    label.SetBounds(right - label.Width(), bottom - label.Height(), label.Width(), label.Height());
}

}  // namespace dialogs
