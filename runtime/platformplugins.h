// The window systems the toolkit can open a window on, as its platform
// plugins name them.
#pragma once

#include <QStringList>

namespace forms {

// The names of the platform plugins installed where the toolkit looks for
// them, plus those in `extraFolder` (a folder named by the user:
// -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH), sorted.
[[nodiscard]] QStringList installedPlatforms(const QString &extraFolder);

// Whether one of those plugins is named `name`: stops at the first that is.
[[nodiscard]] bool isPlatformInstalled(const QString &name, const QString &extraFolder);

} // namespace forms
