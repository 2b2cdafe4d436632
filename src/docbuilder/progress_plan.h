#pragma once

#include <QtGlobal>

namespace quorvane {

// How a build spreads its progress bar: one unit per counted object, plus a tenth of them for
// writing the HTML Help files and four tenths for the compiler run when HTML Help is made.
struct ProgressPlan {
    qint32 total = 0;         // counted objects
    qint32 helpShare = 0;     // total / 10, rounded half to even; 0 without HTML Help
    qint32 compileShare = 0;  // total * 4 / 10, rounded half to even; 0 without HTML Help
    qint32 step = 0;          // helpShare / 5, rounded half to even: one HTML Help step's advance

    // The bar's maximum; meaningful only when total > 0 (otherwise the bar keeps its range).
    qint32 maximum() const { return total + helpShare + compileShare; }
};

ProgressPlan PlanProgress(qint32 total, bool makeHTMLHelp);

// numerator / denominator rounded to the nearest whole number, halves to the even one; exact,
// so 25 / 10 gives 2 (denominator > 0).
qint64 RoundHalfToEven(qint64 numerator, qint64 denominator);

}  // namespace quorvane
