#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

class QSaveFile;

namespace korva {

// Where a bank's remittance writer puts its lines: each one converted to
// Windows-1252 with CR LF into a block that goes to the file whenever it fills,
// so the file's text is never held whole. The file is a QSaveFile beside the
// target, opened at the first full block: a writer that answers false having
// written nothing leaves no file behind, and one that raises leaves the target
// untouched. A file that cannot be opened or written is reported by Gravar, once
// the writer has finished, so a refusal of the titles still comes first.
class TgbArquivoRemessa {
public:
    explicit TgbArquivoRemessa(const QString& NomeArquivo);
    // A part of a file kept in memory, for Acrescenta; it is never written.
    TgbArquivoRemessa();
    ~TgbArquivoRemessa();
    TgbArquivoRemessa(const TgbArquivoRemessa&) = delete;
    TgbArquivoRemessa& operator=(const TgbArquivoRemessa&) = delete;

    void Linha(QStringView Texto);
    // Puts a part's lines after this file's, and empties the part.
    void Acrescenta(TgbArquivoRemessa& Parte);
    // Writes what is left and renames the file over the target; raises
    // std::runtime_error ("Não foi possível gravar o arquivo ...") otherwise.
    void Gravar();

private:
    void descarrega();

    QString m_nome;
    std::unique_ptr<QSaveFile> m_arquivo;
    bool m_falhou = false;
    bool m_emMemoria = false;
    QByteArray m_bloco;
    qsizetype m_usado = 0;
};

} // namespace korva
