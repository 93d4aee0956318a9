// Where the window description puts a control, in pixels.
#pragma once

#include "birthdayform.h"
#include "controlfactory.h"

#include <QString>

inline QRect placeOf(const QString &name)
{
    for (const forms::ControlDescription &row : birthdayFormDescription().controls)
        if (name == QLatin1String(row.name))
            return forms::toPixels(row.rect);
    return {};
}
