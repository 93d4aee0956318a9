#pragma once

#include <QString>

#include <memory>

class QTranslator;
struct Language;

// One language's texts: the program's own, built into it, and the toolkit's
// (its dialogs' fields and buttons), as Debian installs them. English has
// none: the texts are written in it.
class Translation
{
public:
    // The card needs the program's own texts only.
    enum class Texts { OwnAndToolkits, OwnOnly };

    explicit Translation(const Language &language, Texts texts = Texts::OwnAndToolkits);
    ~Translation();

    [[nodiscard]] const Language &language() const { return m_language; }
    // The program's own texts; none for English.
    [[nodiscard]] const QTranslator *own() const { return m_own.get(); }

    // The application's widgets and dialogs speak the language from now on.
    void install() const;

private:
    const Language &m_language;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_toolkit;
};
