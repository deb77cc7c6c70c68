/*
 * Wraps a QFrame drawn as a sunken or raised box that lets mouse events through, with its line
 * width following the form's view scale.
 */
#include "toolkit/Bevel.h"

#include "toolkit/Form.h"

#include <QFrame>

#include <algorithm>
#include <cmath>

namespace toolkit {

Bevel::Bevel(Form& owner) : Control(owner, std::make_unique<QFrame>()) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetStyle(BevelStyle::Lowered);
    ApplyViewScale();
}

void Bevel::ApplyViewScale() {
    Control::ApplyViewScale();
    // The scale is rounded, at least 1: a scale of 1.4 keeps one pixel, 2.6 gives three.
    static_cast<QFrame*>(Widget())->setLineWidth(std::max(1, static_cast<int>(std::lround(Owner().ViewScale()))));
}

void Bevel::SetStyle(BevelStyle style) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::Box | (style == BevelStyle::Lowered ? QFrame::Sunken : QFrame::Raised));
}

}  // namespace toolkit
