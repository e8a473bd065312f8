#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korva::xml_import {

// The document manager's reply to an XML fetch that carries an error marker
// ("EXCEPTION" in any case): the not-found text for the manager's not-found
// marker, else what follows the second delimiter (the text as it stands when
// the delimiter does not occur). Nothing for a reply without the marker.
struct FalhaRetornoXml {
    QString texto;
    bool naoEncontrada = false;
};
std::optional<FalhaRetornoXml> TrataRetornoServidor(const QString& retorno, const QString& delimitador);
QString TextoNotaNaoEncontrada();

// The manager's base address: the host as typed when it names its scheme
// ("http..."), else over http; the port after a colon.
QString EnderecoServidorXml(const QString& host, const QString& porta);

// The text of an XML file as the user's supplier wrote it: UTF-8 when its
// bytes are (a byte-order mark dropped), the encoding it declares when it
// names ISO-8859-1 or Windows-1252, else Windows-1252.
QString TextoArquivoXml(const QByteArray& bytes);

// The largest XML file or reply the import reads: an NF-e of 990 items is
// some 2 MB, so anything past this is no fiscal document.
constexpr qint64 kTamanhoMaximoXml = 20 * 1024 * 1024;
// Why the bytes of an XML file or reply are refused before reading: over
// the size above, or declaring UTF-8 (or naming no encoding, UTF-8 by
// default) with bytes that are not; nothing when they are read.
std::optional<QString> RecusaBytesXml(const QByteArray& bytes);
QString MensagemXmlGrande(qint64 tamanho);
// Why a typed access key is refused before the manager is asked: not 44
// digits, or its check digit does not match; nothing for a sound key.
std::optional<QString> RecusaChaveAcesso(const QString& chave);

// Why a typed entry day ("dd/mm/yyyy" of the screen's mask) is refused: some
// digits typed but no such day ("31/02/2026"); nothing for an empty or a
// real day.
std::optional<QString> RecusaDataEntrada(const QString& texto);

// The document's text as UTF-8 bytes, its declaration saying so (a text read
// from a Latin-1 file still declares that encoding).
QByteArray XmlEmUtf8(const QString& texto);

// Accented and special characters replaced by plain letters, then trimmed.
QString RetiraCaracteres(const QString& retorno);

} // namespace korva::xml_import
