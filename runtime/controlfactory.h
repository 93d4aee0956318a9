#pragma once

#include "formdescription.h"

#include <QRect>

class QWidget;

namespace forms {

// Makes the widget for one row of a window description, with everything the
// row gives it except its place in the tab order.
[[nodiscard]] QWidget *createControl(const ControlDescription &row, const char *formName, QWidget *window);

[[nodiscard]] QRect toPixels(const TwipsRect &rect);

} // namespace forms
