#include "dialogs/TAboutBox.h"

namespace dialogs {

// Its content arrives with the dialogs themselves; until then it is an empty form.
TAboutBox::TAboutBox(toolkit::Application& app) : Form(app) {
    SetBorderStyle(toolkit::BorderStyle::Dialog);
}

}  // namespace dialogs
