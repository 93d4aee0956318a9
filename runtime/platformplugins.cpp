#include "platformplugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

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

} // namespace

QStringList installedPlatforms(const QString &extraFolder)
{
    QStringList names;
    for (const QString &folder : pluginFolders(extraFolder)) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList({QStringLiteral("*.so")}, QDir::Files))
            names += keysOf(plugins.filePath(file));
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace forms
