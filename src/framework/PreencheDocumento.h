#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

namespace korva {

// Word-processor document models are filled by the module itself: no office
// program is driven and no macro runs. DOCX and ODT are edited inside their
// zip; RTF as text; a legacy .doc goes through the office converter first.
enum class FormatoDocumento { Desconhecido, Docx, Odt, Rtf, Doc };

// The format by the file's content (not its name).
FormatoDocumento FormatoDoConteudo(const QByteArray& conteudo);
// The format's own extension, with its dot (".docx"); empty when unknown.
QString ExtensaoDoFormato(FormatoDocumento formato);

// Placeholder texts and their values, replaced in this order.
using SubstituicoesDocumento = QList<QPair<QString, QString>>;

// A model that cannot be read as its format.
class ErroDocumento : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every occurrence of each placeholder replaced by its value. In DOCX and ODT
// a placeholder may be split across runs or spans of one paragraph. Only
// DOCX, ODT and RTF are filled; others raise ErroDocumento.
QByteArray PreencheDocumento(FormatoDocumento formato, const QByteArray& modelo,
                             const SubstituicoesDocumento& substituicoes);

// A value as RTF text: "\", "{" and "}" escaped, non-ASCII as \uN?.
QByteArray TextoRtf(const QString& valor);

// A stored file name cut to a bare name: no folder part, no "..". Empty when
// nothing usable is left.
QString NomeArquivoSimples(const QString& nome);

} // namespace korva
