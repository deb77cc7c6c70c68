#pragma once

#include "toolkit/Bevel.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <QCoreApplication>

namespace dialogs {

/** The About box: the program's name and purpose. Created once at start-up and reused. */
class TAboutBox final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TAboutBox)

public:
    explicit TAboutBox(toolkit::Application& app);

    toolkit::Bevel PanelOuter;
    toolkit::Bevel Panel1;
    toolkit::Label ProductName;
    toolkit::Label Label4;
    toolkit::Label Version;
    toolkit::Label Credits;
    toolkit::Label Label3;
    toolkit::Button OKButton;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
};

}  // namespace dialogs
