#include "presentation/Pace.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace presentation {

namespace {

struct PaceDesign {
    Pace pace;
    const char* name;
    const char* caption;
    // The proportion of the design's timing, as a fraction, so that whole milliseconds scale
    // without a floating-point rounding of their own.
    std::uint64_t numerator;
    std::uint64_t denominator;
};

// Brisk plays a battle in about two thirds of its time, Leisurely in one and a half times.
constexpr PaceDesign kPaceDesigns[] = {
    //: Options > Pace: the battle at the timing it was designed with
    {Pace::Full, "full", QT_TRANSLATE_NOOP("Pace", "&Full"), 1, 1},
    //: Options > Pace: the battle at two thirds of its time
    {Pace::Brisk, "brisk", QT_TRANSLATE_NOOP("Pace", "&Brisk"), 2, 3},
    //: Options > Pace: the battle at one and a half times its time
    {Pace::Leisurely, "leisurely", QT_TRANSLATE_NOOP("Pace", "&Leisurely"), 3, 2},
};

const PaceDesign& DesignOf(Pace pace) {
    return *std::find_if(std::begin(kPaceDesigns), std::end(kPaceDesigns),
                         [pace](const PaceDesign& design) { return design.pace == pace; });
}

}  // namespace

toolkit::Tick Paced(Pace pace, toolkit::Tick designMs) {
    if (designMs == 0) return 0;
    const PaceDesign& design = DesignOf(pace);
    // Rounded half up: 20 ms at two thirds is 13, 1 ms at one and a half is 2.
    const std::uint64_t scaled =
        (std::uint64_t{designMs} * 2 * design.numerator + design.denominator) / (2 * design.denominator);
    return static_cast<toolkit::Tick>(std::max<std::uint64_t>(scaled, 1));
}

toolkit::Tick FlashPaced(Pace pace, toolkit::Tick designMs) { return std::max(designMs, Paced(pace, designMs)); }

QString PaceName(Pace pace) { return QLatin1String(DesignOf(pace).name); }

std::optional<Pace> PaceNamed(const QString& name) {
    for (const PaceDesign& design : kPaceDesigns)
        if (name == QLatin1String(design.name)) return design.pace;
    return std::nullopt;
}

QString PaceCaption(Pace pace) { return QCoreApplication::translate("Pace", DesignOf(pace).caption); }

}  // namespace presentation
