#pragma once

#include <QString>

#include <stdexcept>

namespace forms {

// The one error every failing operation of the forms layer throws. Handlers
// never catch it; the event dispatch reports it and ends the program.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(const QString &status, const QString &operation, const QString &objectName = {},
                 const QString &objectKind = {});

    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] QString operation() const { return m_operation; }
    [[nodiscard]] QString objectName() const { return m_objectName; }
    [[nodiscard]] QString objectKind() const { return m_objectKind; }
    [[nodiscard]] QString message() const;

private:
    QString m_status;
    QString m_operation;
    QString m_objectName;
    QString m_objectKind;
};

} // namespace forms
