#include "toolkit/Bevel.h"

#include <QFrame>

namespace toolkit {

Bevel::Bevel(Form& owner) : Control(owner, std::make_unique<QFrame>()) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetStyle(BevelStyle::Lowered);
}

void Bevel::SetStyle(BevelStyle style) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::Box | (style == BevelStyle::Lowered ? QFrame::Sunken : QFrame::Raised));
}

}  // namespace toolkit
