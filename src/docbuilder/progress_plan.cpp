/*
 * Computes the progress bar's HTML Help shares from the object count using integer arithmetic
 * only, rounding halves to even.
 */
#include "docbuilder/progress_plan.h"

namespace quorvane {

qint64 RoundHalfToEven(qint64 numerator, qint64 denominator) {
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    if (remainder < 0) {  // floor division, so that the remainder lies in [0, denominator)
        --quotient;
        remainder += denominator;
    }
    const qint64 twice = 2 * remainder;
    // Worked examples: for 25/10, quotient 2 and remainder 5 give twice == 10 with an even
    // quotient, so the result stays 2. For 35/10 the quotient 3 is odd, so it becomes 4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
    return quotient;
}

ProgressPlan PlanProgress(qint32 total, bool makeHTMLHelp) {
    ProgressPlan plan;
    plan.total = total;
    if (makeHTMLHelp) {
        plan.helpShare = static_cast<qint32>(RoundHalfToEven(total, 10));
        // The count is widened to qint64 before it is multiplied by 4, so a large total cannot
        // overflow qint32.
        plan.compileShare = static_cast<qint32>(RoundHalfToEven(qint64{total} * 4, 10));
        // The step is derived from the already rounded helpShare, not from total.
        plan.step = static_cast<qint32>(RoundHalfToEven(plan.helpShare, 5));
    }
    return plan;
}

}  // namespace quorvane
