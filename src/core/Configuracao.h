#pragma once

#include <QString>
#include <QVariant>

namespace korva {

// Installation settings: one INI file read with QSettings, from the path in
// KORVA_CONFIG, else korva/korva.ini in the user's configuration folder.
// Secrets live here, never in the code, the database or a log.
QString ArquivoConfiguracao();
// The setting's value, or def when it is missing.
QVariant LeConfiguracao(const QString& chave, const QVariant& def = {});
// The setting's value; raises an error naming the setting when it is missing or empty.
QString LeConfiguracaoObrigatoria(const QString& chave);
// The largest reply of an outside server or part of an archive the module
// takes, in bytes: "limites/tamanho_maximo_mib" (MiB, default 64).
qint64 TamanhoMaximoEntrada();
// The same limit as the messages give it ("64 MiB").
QString TextoTamanhoMaximo(qint64 bytes);

} // namespace korva
