#pragma once

#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"

#include <QStringList>

#include <vector>

namespace dialogs {

/** Help > Keys...: what each key of a presenter's remote does where the show is. */
class TKeysDlg final : public toolkit::Form {
public:
    explicit TKeysDlg(toolkit::Application& app);

    /** The table: its column headings, then a row per moment of the show. */
    void SetTable(const QStringList& headings, const std::vector<QStringList>& rows);

    toolkit::ListView Table;
    toolkit::Label Note;
    toolkit::Button OKBtn;
};

}  // namespace dialogs
