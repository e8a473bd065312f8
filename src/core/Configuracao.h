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
// A secret of the settings file (a token, a password): read only when the
// file is the user's own and no other user may read it (mode 0600 or 0640);
// else an error naming the file. Empty when the setting is missing.
QString LeSegredoConfiguracao(const QString& chave);
// The same; raises an error naming the setting when it is missing or empty.
QString LeSegredoConfiguracaoObrigatorio(const QString& chave);
// A time-out or wait of the settings (milliseconds or seconds, as its name
// says): padrao when missing; anything but a positive whole number raises an
// error naming the setting (0 would mean waiting for ever).
int TempoConfiguracao(const QString& chave, int padrao);
// Every time-out setting of the module, as TempoConfiguracao reads them
// (checked when the module starts, so a bad value stops it at once).
void VerificaTemposConfiguracao();
// The largest reply of an outside server or part of an archive the module
// takes, in bytes: "limites/tamanho_maximo_mib" (MiB, default 64).
qint64 TamanhoMaximoEntrada();
// The same limit as the messages give it ("64 MiB").
QString TextoTamanhoMaximo(qint64 bytes);

} // namespace korva
