#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

class QTemporaryDir;

namespace korva {

// The headless office converter: turns a document into PDF (for printing)
// and a legacy .doc into DOCX and back. The module installs the one found on
// the path or named by the setting "office/conversor"; tests install a fake.
class ConversorOffice {
public:
    virtual ~ConversorOffice() = default;

    // Whether a converter is installed.
    virtual bool disponivel() = 0;
    // Converts arquivo into the format named by its extension ("pdf",
    // "docx", "doc") in pasta, keeping the base name; answers the new file's
    // path. Raises ErroConversao when it fails.
    virtual QString converte(const QString& arquivo, const QString& formato, const QString& pasta) = 0;

    static ConversorOffice& instance();
    // Installs c (not owned); nullptr restores the program's.
    static void setInstance(ConversorOffice* c);
};

class ErroConversao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// LibreOffice's (or OpenOffice's) soffice, run with an argument vector
// (never a shell), a time-out and a user profile of its own, so that it
// neither meets a running office nor changes the user's.
class ConversorSoffice : public ConversorOffice {
public:
    ConversorSoffice();
    ~ConversorSoffice() override;

    bool disponivel() override;
    QString converte(const QString& arquivo, const QString& formato, const QString& pasta) override;

    // The program: the setting "office/conversor", else soffice or
    // libreoffice on the path; empty when none.
    static QString programa();

private:
    std::unique_ptr<QTemporaryDir> m_perfil;
};

} // namespace korva
