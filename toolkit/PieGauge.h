#pragma once

#include "toolkit/Control.h"

#include <QColor>

namespace toolkit {

/** A round progress gauge: a pie slice that grows clockwise from the top, 0..100. */
class PieGauge final : public Control {
public:
    explicit PieGauge(Form& owner);

    void SetProgress(int progress);
    int Progress() const { return progress_; }
    void SetForeColor(const QColor& color);

private:
    class View;
    int progress_ = 0;
    QColor foreColor_ = Qt::red;
};

}  // namespace toolkit
