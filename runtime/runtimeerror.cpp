/*
 * Builds the one message an error carries from its status, operation and optional object, and
 * keeps the parts so callers can read them separately.
 */
#include "runtimeerror.h"

namespace forms {

static QString describe(const QString &status, const QString &operation, const QString &objectName,
                        const QString &objectKind)
{
    // Status "Invalid picture: x" in "Picture load" reads "Run-time error 'Invalid picture: x' in
    // Picture load"; a named object adds " on Image" and its name.
    QString text = QStringLiteral("Run-time error '%1' in %2").arg(status, operation);
    if (!objectName.isEmpty())
        text += QStringLiteral(" on %1 %2").arg(objectKind, objectName);
    return text;
}

RuntimeError::RuntimeError(const QString &status, const QString &operation, const QString &objectName,
                           const QString &objectKind)
    : std::runtime_error(describe(status, operation, objectName, objectKind).toStdString())
    , m_status(status)
    , m_operation(operation)
    , m_objectName(objectName)
    , m_objectKind(objectKind)
{ }

QString RuntimeError::message() const
{
    // what() holds the UTF-8 text the constructor built, so this returns that same message.
    return QString::fromStdString(what());
}

} // namespace forms
