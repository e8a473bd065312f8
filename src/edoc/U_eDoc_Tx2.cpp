#include "edoc/U_eDoc_Tx2.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "edoc/U_eDoc_Manager.h"

namespace korva {

void adicionarCamposTx2(QStringList& lista, db::Dataset& query, int chaves)
{
    const int n = query.fieldCount();
    if (n < 1 + chaves)
        return;
    for (int i = 0; i < n - chaves; ++i) {
        const db::Field& f = query.field(i);
        if (f.isNull())
            continue;
        lista.append(f.fieldName().toUpper() + QLatin1Char('=') + UmaLinha(f.asString()).trimmed());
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
