/*
 * Builds the text of a lot and posts it to the manager. The lot number and the query columns are
 * gathered as separate lines in a QStringList, with LinhaTx2 guarding the column values; CR LF is
 * added only when textoTx2 joins them for the post.
 */
#include "edoc/U_eDoc_Tx2.h"

#include "core/U_KORVA.h"
#include "core/Excecao.h"
#include "core/U_KORVA_Texto.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "edoc/U_eDoc_Manager.h"

#include <algorithm>

namespace korva {

namespace {
bool controle(QChar c)
{
    // The two Unicode separators are not in the control category, so they need tests of their own.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
} // namespace

QString LinhaTx2(const QString& campo, const QString& valor)
{
    if (std::none_of(valor.cbegin(), valor.cend(), controle))
        return campo + QLatin1Char('=') + valor;
    QString visivel;
    // Makes the refused character readable in the message: a TAB shows as \x09.
    for (const QChar c : valor)
        visivel += controle(c) ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    throw Exception(QStringLiteral("O campo %1 contém caracteres de controle: \"%2\". Nada foi enviado.").arg(campo, visivel));
}

void adicionarCamposTx2(QStringList& lista, db::Dataset& query, int chaves)
{
    const int n = query.fieldCount();
    // Needs at least one column besides the keys. With six columns and chaves 2, the loop writes
    // columns 0 to 3.
    if (n < 1 + chaves)
        return;
    for (int i = 0; i < n - chaves; ++i) {
        const db::Field& f = query.field(i);
        if (f.isNull())
            continue;
        // A text of many lines is one line here; any other control character is refused.
        lista.append(LinhaTx2(f.fieldName().toUpper(), UmaLinha(f.asString()).trimmed()));
    }
}

double gerarNumeroLote(QStringList& lista)
{
    const double numero = ProximoSequencial(QStringLiteral("korva_nfe.sq_numero_lote"));
    lista.append(QStringLiteral("NumLote=") + QString::number(qint64(numero)));
    return numero;
}

QString textoTx2(const QStringList& lista)
{
    QString texto;
    for (const QString& linha : lista)
        texto += linha + QStringLiteral("\r\n");
    return texto;
}

QString enviarLoteTx2(ManagerEDoc& manager, const QString& caminho, const QStringList& lote)
{
    return manager.post(caminho, {{QStringLiteral("arquivo"), textoTx2(lote)}});
}

} // namespace korva
