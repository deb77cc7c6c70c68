#include "toolkit/Button.h"

#include "toolkit/Form.h"
#include "toolkit/Picture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace toolkit {

namespace {
QPushButton* AsButton(QWidget* widget) { return static_cast<QPushButton*>(widget); }

QIcon CancelGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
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
    if (glyph == Glyph::Cancel) {
        button->setIcon(CancelGlyph());
        button->setIconSize(QSize(16, 16));
        // The glyph stands after the caption, so "Weapon" and its cross read as one word.
        button->setLayoutDirection(Qt::RightToLeft);
    } else {
        button->setIcon(QIcon());
        button->setLayoutDirection(Qt::LeftToRight);
    }
}

void Button::SetGlyph(const QImage& strip, int states) {
    QPushButton* button = AsButton(Widget());
    Picture picture;
    picture.Assign(strip);
    picture.SetTransparent(true);
    const QImage& keyed = picture.DrawableImage();
    if (keyed.isNull() || states < 1) {
        SetGlyph(Glyph::None);
        return;
    }
    const int side = keyed.width() / states;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(keyed.copy(0, 0, side, keyed.height())), QIcon::Normal);
    if (states > 1) icon.addPixmap(QPixmap::fromImage(keyed.copy(side, 0, side, keyed.height())), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(side, keyed.height()));
    button->setLayoutDirection(Qt::LeftToRight);
}

void Button::Click() {
    if (modalResult_ != mrNone) Owner().SetModalResult(modalResult_);
    if (OnClick) OnClick();
}

}  // namespace toolkit
