#include "toolkit/Button.h"

#include "toolkit/Form.h"
#include "toolkit/Picture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace toolkit {

namespace {
QPushButton* AsButton(QWidget* widget) { return static_cast<QPushButton*>(widget); }

// The cross is drawn, not scaled, so it stays sharp at any size.
QIcon CancelGlyph(double deviceScale) {
    const int side = static_cast<int>(std::lround(16 * deviceScale));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(deviceScale, deviceScale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(3, 3, 13, 13);
    painter.drawLine(13, 3, 3, 13);
    return QIcon(pixmap);
}
}  // namespace

Button::Button(Form& owner) : Control(owner, std::make_unique<QPushButton>()) {
    AsButton(Widget())->setAutoDefault(false);
    QObject::connect(AsButton(Widget()), &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

Button::~Button() = default;

void Button::SetCaption(const QString& caption) {
    caption_ = caption;
    AsButton(Widget())->setText(caption);
}

void Button::SetDefault(bool isDefault) {
    AsButton(Widget())->setDefault(isDefault);
    if (isDefault) Owner().SetDefaultButton(this);
}

void Button::SetCancel(bool isCancel) {
    if (isCancel) Owner().SetCancelButton(this);
}

void Button::SetGlyph(Glyph glyph) {
    QPushButton* button = AsButton(Widget());
    builtInGlyph_ = glyph;
    if (glyph != Glyph::None) glyph_.reset();
    if (glyph == Glyph::Cancel) {
        const double scale = Owner().ViewScale();
        button->setIcon(CancelGlyph(DeviceScale()));
        button->setIconSize(
            QSize(static_cast<int>(std::lround(16 * scale)), static_cast<int>(std::lround(16 * scale))));
        // The glyph stands after the caption, so "Weapon" and its cross read as one word.
        button->setLayoutDirection(Qt::RightToLeft);
    } else {
        button->setIcon(QIcon());
        button->setLayoutDirection(Qt::LeftToRight);
    }
}

void Button::SetGlyph(const QImage& strip, int states) {
    Picture picture;
    picture.Assign(strip);
    SetGlyph(picture, states);
}

void Button::SetGlyph(const Picture& strip, int states) {
    glyph_ = std::make_unique<Picture>(strip);
    glyph_->SetTransparent(true);
    glyphStates_ = states;
    ShowGlyph();
}

void Button::ApplyViewScale() {
    Control::ApplyViewScale();
    if (glyph_)
        ShowGlyph();
    else if (builtInGlyph_ != Glyph::None)
        SetGlyph(builtInGlyph_);
}

void Button::ShowGlyph() {
    QPushButton* button = AsButton(Widget());
    if (glyph_->Empty() || glyphStates_ < 1) {
        glyph_.reset();
        SetGlyph(Glyph::None);
        return;
    }
    const double ratio = DeviceScale();
    const QImage keyed = glyph_->DrawableImageAt(ratio);
    const int side = glyph_->Width() / glyphStates_;
    const QSize device(static_cast<int>(std::lround(side * ratio)), keyed.height());
    const auto state = [&](int index) {
        QPixmap pixmap = QPixmap::fromImage(
            keyed.copy(static_cast<int>(std::lround(side * index * ratio)), 0, device.width(), device.height()));
        pixmap.setDevicePixelRatio(button->devicePixelRatioF());
        return pixmap;
    };
    QIcon icon;
    icon.addPixmap(state(0), QIcon::Normal);
    if (glyphStates_ > 1) icon.addPixmap(state(1), QIcon::Disabled);
    button->setIcon(icon);
    const double scale = Owner().ViewScale();
    button->setIconSize(
        QSize(static_cast<int>(std::lround(side * scale)), static_cast<int>(std::lround(glyph_->Height() * scale))));
    button->setLayoutDirection(Qt::LeftToRight);
}

void Button::Click() {
    if (modalResult_ != mrNone) Owner().SetModalResult(modalResult_);
    if (OnClick) OnClick();
}

}  // namespace toolkit
