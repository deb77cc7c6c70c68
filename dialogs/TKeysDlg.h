#pragma once

#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <vector>

namespace dialogs {

/** Help > Keys...: what each key of a presenter's remote does where the show is. */
class TKeysDlg final : public toolkit::Form {
    Q_DECLARE_TR_FUNCTIONS(TKeysDlg)

public:
    explicit TKeysDlg(toolkit::Application& app);

    /** The table: its column headings, then a row per moment of the show. */
    void SetTable(const QStringList& headings, const std::vector<QStringList>& rows);
    /**
     * Where the table comes from, in the program's language: it fills the table now, and again
     * whenever the language changes.
     */
    void SetTableSource(std::function<void(TKeysDlg&)> source);

    toolkit::ListView Table;
    toolkit::Label Note;
    toolkit::Button OKBtn;

private:
    /** Every text of the dialog in the program's language: at creation, and again when it changes. */
    void TranslateTexts();
    /** Places the table, the note and OK for a box `clientWidth` wide. */
    void LayOut(int clientWidth);

    std::function<void(TKeysDlg&)> tableSource_;
};

}  // namespace dialogs
