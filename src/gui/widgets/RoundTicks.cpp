#include "gui/widgets/RoundTicks.h"

#include <QValueAxis>

#include "core/app/AxisTicks.h"
#include "core/app/ProfileChartData.h"

namespace {

const char* const MaxStepsKey = "roundTicksMaxSteps";
const char* const WholeStepsKey = "roundTicksWholeSteps";

void ApplyRoundTicks(QValueAxis* axis) {
    const double step = RoundTickStep(axis->max() - axis->min(), axis->property(MaxStepsKey).toInt(),
                                      axis->property(WholeStepsKey).toBool());
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(TickDecimals(step)) + QStringLiteral("f"));
}

} // namespace

void KeepRoundTicks(QValueAxis* axis, int maxSteps, bool wholeSteps) {
    const bool first = !axis->property(MaxStepsKey).isValid();
    axis->setProperty(MaxStepsKey, maxSteps);
    axis->setProperty(WholeStepsKey, wholeSteps);
    axis->setTickType(QValueAxis::TicksDynamic);
    if (first) QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis] { ApplyRoundTicks(axis); });
    ApplyRoundTicks(axis);
}
