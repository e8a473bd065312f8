// The centre's CF-e operations for the point of sale: send, re-send and
// cancel a coupon through the SAT service.
#include "edoc/U_eDoc.h"

#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/nfce/U_SAT.h"
#include "edoc/nfce/U_eDoc_NFCe_Banco.h"
#include "edoc/nfce/U_eDoc_NFCe_Sql.h"
#include "ui/Abort.h"

#include <QTextEdit>

namespace korva {

namespace {

// Sends, re-sends and cancels a coupon through a short-lived TSAT, writing progress to the tape.
// Sending marks the coupon "P" first, and TSAT's consultation later moves it to its final
// situation. Re-sending asks the SAT first and sends only when the coupon is neither authorised
// nor cancelled there.
const QString kSeparador = QString(40, QLatin1Char('-'));

void situacaoCupom(double id, const char* letra, const QString& mensagem)
{
    nfce::executaComCommit(
        QStringLiteral("UPDATE /*PRG# 8680*/ KORVA_PDV.CUPOM SET SITUACAO = :situacao WHERE ID_CUPOM = :id"),
        {{QStringLiteral("situacao"), QString::fromLatin1(letra)}, {QStringLiteral("id"), QVariant(id)}}, mensagem);
}

} // namespace

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe)
{
    // Built outside the try: missing SAT parameters reach the caller as an exception, before the
    // tape or the coupon's situation is touched.
    TSAT sat(id_Cupom, FtipoConexao);
    TRetornoManager r;
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    RegistrarLogNFCe(kSeparador, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
    situacaoCupom(id_Cupom, "P", QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));

    db::Query cst900(nullptr, &nfce::dbe());
    cst900.setSql(sqlnfce::kExisteCST900);
    cst900.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id_Cupom);
    cst900.open();
    const int vExisteCST900 = cst900.fieldByName(QStringLiteral("ID_CUPOM")).isNull() ? 0 : 1;
    try {
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, id_Cupom);
        TNFCe cfe;
        cfe.id_NFCe = id_Cupom;
        cfe.TipoEnvio = TeCFE;
        r = sat.enviarCFESat(vExisteCST900, cfe, *Q_Parametros_NFCe_DBE, mmFita);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("   Processando retorno do SAT..."), mmFita, id_Cupom);
        if (r.situacao == QLatin1String("A")) {
            corFitaNFCe(mmFita, Qt::darkGreen);
            RegistrarLogNFCe(QStringLiteral("   Autorizado o uso da CFe"), mmFita, id_Cupom);
        } else {
            // Emission form 1 shows every result other than "A" in red. With other forms "R" and
            // "C" are green, and an empty situation is red.
            const bool vermelho = FormaEmissaoSelecionada.codigo == 1 ||
                                  (r.situacao != QLatin1String("R") && r.situacao != QLatin1String("C"));
            corFitaNFCe(mmFita, vermelho ? QColor(Qt::red) : QColor(Qt::darkGreen));
            RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, id_Cupom);
        }
    } catch (...) {
        const QString erro = ui::exceptionText(std::current_exception());
        corFitaNFCe(mmFita, Qt::red);
        RegistrarLogNFCe(QStringLiteral("   ") + erro, mmFita, id_Cupom);
        // The failure is returned, not raised: situacao stays empty, so callers must test it for
        // "A". The row was set to "P" above, which ReenviarCFe looks for.
        r.descricaoRetorno = erro;
    }
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(kSeparador, mmFita, id_Cupom);
    return r;
}

bool TF_eDoc::ReenviarCFe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                          const QString&, TTipoEnvioNFCe)
{
    db::Query Q_NFCe(nullptr, &nfce::dbe());
    Q_NFCe.setSql(sqlnfce::kNFCe);
    Q_NFCe.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(idCupom);
    Q_NFCe.open();
    // Read before the consultation, which may itself update the row.
    const QString situacao = Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString();
    TRetornoManager r;
    {
        // The inner block matters: this TSAT must be gone before EnviarCFeSAT builds its own,
        // because both use the global F_SAT and either destructor frees it.
        TSAT sat(idCupom, FtipoConexao);
        try {
            r = sat.ConsultarCFeSAT();
        } catch (const TRegistroNaoEncontrado&) {
            // Unknown to the SAT: sent again below.
        }
    }
    // A cancelled coupon also counts as settled and returns true.
    if (r.situacao == QLatin1String("A") || r.situacao == QLatin1String("C")) {
        RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return true;
    }
    // Takes a coupon left in processing back to "D"; EnviarCFeSAT then sets "P" again itself.
    if (situacao == QLatin1String("P"))
        situacaoCupom(idCupom, "D", QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE).situacao == QLatin1String("A");
}

void TF_eDoc::CancelarCFe(double id_Cupom, const QString&, const QString& Justificativa, QTextEdit* mmFita,
                          const QString& UserName, TTipoEnvioNFCe)
{
    // Checks the SAT parameters before cancelarCupom starts, and must outlive that call because
    // the callback uses it by reference.
    TSAT sat(id_Cupom, FtipoConexao);
    cancelarCupom(id_Cupom, QStringLiteral("CFe"),
                  QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), mmFita,
                  Justificativa, UserName, false,
                  [&](const QString& chave) { return sat.CancelarCFESAT(chave, QStringLiteral("Cancelamento da CFe.")); });
}

} // namespace korva
