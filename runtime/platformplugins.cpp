#include "platformplugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <algorithm>

namespace forms {

namespace {

constexpr QLatin1StringView PlatformInterface{"org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"};

// Where the toolkit looks: its own plugin folder, the folders of
// QT_PLUGIN_PATH and the program's own folder, each with platforms/ in it,
// and the folder the user named.
QStringList pluginFolders(const QString &extraFolder)
{
    QStringList roots{QLibraryInfo::path(QLibraryInfo::PluginsPath),
                      QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()};
    roots += qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    QStringList folders;
    for (const QString &root : roots)
        folders.append(root + QStringLiteral("/platforms"));
    if (!extraFolder.isEmpty())
        folders.append(extraFolder);
    return folders;
}

// Read from the plugin's metadata, without loading it.
QStringList keysOf(const QString &plugin)
{
    const QJsonObject metaData = QPluginLoader(plugin).metaData();
    if (!metaData.value(QLatin1StringView("IID")).toString().startsWith(PlatformInterface))
        return {};
    QStringList keys;
    for (const QJsonValue key :
         metaData.value(QLatin1StringView("MetaData")).toObject().value(QLatin1StringView("Keys")).toArray())
        keys.append(key.toString().toLower());
    return keys;
}

// Every plugin file in those folders.
QStringList pluginFiles(const QString &extraFolder)
{
    QStringList files;
    for (const QString &folder : pluginFolders(extraFolder)) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList({QStringLiteral("*.so")}, QDir::Files))
            files.append(plugins.filePath(file));
    }
    return files;
}

} // namespace

bool isPlatformInstalled(const QString &name, const QString &extraFolder)
{
    const QString key = name.toLower();
    QStringList files = pluginFiles(extraFolder);
    // libqxcb.so serves xcb, libqwayland-generic.so wayland: those are read first.
    std::ranges::stable_partition(files,
                                  [&key](const QString &file) { return QFileInfo(file).fileName().contains(key); });
    return std::ranges::any_of(files, [&key](const QString &file) { return keysOf(file).contains(key); });
}

QStringList installedPlatforms(const QString &extraFolder)
{
    QStringList names;
    for (const QString &file : pluginFiles(extraFolder))
        names += keysOf(file);
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace forms
