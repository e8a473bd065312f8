// Closing and reopening an inbound invoice, its divergences and their
// write-off, directly or through an approval request (members of the detail).
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "forms/U_Login_Confirmacao.h"
#include "inbound/detail/U_Consulta_Divergencia_Baixar.h"
#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QLabel>
#include <QTabWidget>

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

namespace korva {

namespace {

// The caption is also the state: b_conferir_notaClick closes when the button reads exactly this
// text and reopens for any other, and verificaWorkflow uses the same comparison. The ampersand is
// part of it, so a caption set elsewhere without it would turn a close into a reopen.
const QString kFechar = QStringLiteral("&Fechar Nota");

// Helper statements must run on the invoice query's own session, so that they share its
// transaction and see its unsaved-to-others rows. The default session is used only when the query
// has none, and one of the two must exist, since the result is dereferenced.
db::Session& sessaoDe(db::Query& q)
{
    return *(q.session() ? q.session() : db::Session::defaultSession());
}

// Insert counts as editing too, so callers that test this before edit() leave a new invoice in its
// Insert state.
bool editando(const db::Query& q)
{
    return q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
}

// The parameter is called SEQUENCIAL_NOTA, while the column is SEQUENCIAL_NOTA_ENTRADA. SQL run
// with this set must use the short name; callers that need more parameters add them to the
// returned copy.
db::Params nota(const QVariant& chave)
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
    return p;
}

// The five values a refused close or reopen puts back.
const char* const kLembrados[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                                  "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN", "IMPORTADA"};

} // namespace

// Keeps what follows the last bar, for showing to the user. A text such as "1|X|CANCELADA" gives
// "CANCELADA", a text without a bar comes back whole, and one that ends in a bar gives an empty
// string.
QString TF_Nota_Entrada_Detalhe_Novo::ExtraiSituacao(const QString& Texto)
{
    const int barra = Texto.lastIndexOf(u'|');
    return barra < 0 ? Texto : Texto.mid(barra + 1);
}

// True means blocked, and the caller must then abort: an inventory in situation 2 covers a product
// of this invoice and its dates conflict with the entry date. The user has been told by then,
// except during an XML import, where the answer is the same but no dialog opens.
bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventario(const QString& Acao)
{
    QString data;
    // The company's parameter chooses between the stock base date and the end of the count. With a
    // base date of 10 March 00:00, an entry on 10 March 00:00 can still be closed, because the
    // close tests with "<", but not reopened, because the reopen tests with "<=". In count mode
    // the reopen also blocks an invoice created on its entry day no later than the moment the
    // count ended. An action other than these two texts is not checked and returns false.
    if (Acao == QLatin1String("Fechar"))
        data = QStringLiteral("((P.UTILIZA_DATA_BASE_INVENTARIO = 1 AND NE.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))"
                              " OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM)))");
    else if (Acao == QLatin1String("Reabrir"))
        data = QStringLiteral("((P.UTILIZA_DATA_BASE_INVENTARIO = 1 AND NE.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)"
                              " OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))"
                              " OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA = TRUNC(NE.DATA_CRIACAO)"
                              " AND NE.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))");
    else
        return false;
    db::Query& n = Nota();
    // The joins do the filtering: a row survives only if an item's material is a product listed in
    // the inventory, the inventory's warehouse belongs to the invoice's company, and the category
    // has ATUALIZA_ESTOQUE_ENTRADA = 'N'. With several matches the lowest inventory number is the
    // one reported.
    const QVariant inventario = db::firstValue(
        sessaoDe(n),
        QStringLiteral("SELECT /*PRG #1754*/ I.ID_INVENTARIO FROM KORVA_MAT.NOTA_ENTRADA NE"
                       " JOIN KORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"
                       " JOIN KORVA_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = IE.CODIGO_MATERIAL"
                       " JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = MA.CODIGO_MATERIAL"
                       " JOIN KORVA_PCP.INVENTARIO_PRODUTO IP ON IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO"
                       " JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = IP.ID_INVENTARIO AND I.SITUACAO = 2"
                       " JOIN KORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"
                       " JOIN KORVA_MAT.ALMOXARIFADO AL ON AL.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"
                       "  AND AL.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
                       " JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA = NE.SEQUENCIAL_CATEGORIA"
                       "  AND CN.ATUALIZA_ESTOQUE_ENTRADA = 'N'"
                       " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND ")
            + data + QStringLiteral(" ORDER BY I.ID_INVENTARIO LIMIT 1"),
        nota(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()));
    // A null value stands for no matching inventory, so the action may go on.
    if (inventario.isNull())
        return false;
    // The number is formatted with 'f' and no decimals because the default format would show
    // 1234567 as 1.23457e+06.
    if (!vNotaImportadaXML)
        ui::Dialogs::instance().error(QStringLiteral("Atenção! Não é possível ") + Acao
                                      + QStringLiteral(" a Nota pois existe o Inventário ")
                                      + QString::number(inventario.toDouble(), 'f', 0)
                                      + QStringLiteral(" finalizado com data posterior a data de Entrada da Nota."));
    return true;
}

// Decides the situation that a close ends in and puts it in the dataset only; the caller has to
// save it with Grava. It runs inside the close's transaction, so a later failure there also undoes
// the statements executed here.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia()
{
    db::Query& n = Nota();
    db::Session& s = sessaoDe(n);
    // During an import the invoice is identified by the sequence the import supplied, if it is not
    // zero; otherwise the dataset's key is used. b_conferir_notaClick picks its key by the same
    // rule, and the two must agree to work on one row.
    const QVariant chave = vNotaImportadaXML && SequenceNotaEntradaImportacao != 0
                               ? QVariant(SequenceNotaEntradaImportacao)
                               : n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    // Has to run before the count further down, which reads the divergences as this validation
    // leaves them.
    s.exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_NOTA_ENTRADA__VALIDAR_NOTA(:SEQUENCIAL_NOTA)"), nota(chave));
    // Counterpart of the APAGAR_ITENS_OBS_TITULO call made by the reopen; both are wrapped in
    // replication mode within a single statement.
    s.exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA.PKG_RPL__ENABLE_REPLICATION_MODE(),"
                          " KORVA_FIN.PKG_TITULO_PAGAR__CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA),"
                          " KORVA.PKG_RPL__DISABLE_REPLICATION_MODE()"),
           nota(chave));
    db::Query conta(nullptr, &s);
    // COUNT skips the nulls that CASE yields for other types, so one pass gives both totals. A
    // null SITUACAO counts as 'P', and only 'R' rows are left out: rows O/null, A/P and A/R give 1
    // mandatory and 1 warning.
    conta.setSql(QStringLiteral("SELECT /*PRG #1754*/ COUNT(CASE WHEN TIPO = 'O' THEN 1 END) OBRIGATORIAS,"
                                " COUNT(CASE WHEN TIPO = 'A' THEN 1 END) ADVERTENCIAS"
                                " FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND NVL(SITUACAO, 'P') <> 'R'"));
    conta.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
    conta.open();
    const bool obrigatorias = conta.fieldByName(QStringLiteral("OBRIGATORIAS")).asInteger() > 0;
    // Not const, unlike the mandatory flag, because a failed cost refresh below can raise it even
    // when the table holds no warning.
    bool advertencia = conta.fieldByName(QStringLiteral("ADVERTENCIAS")).asInteger() > 0;
    if (n.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1) {
        // A failed unit-cost refresh is a warning, not an error to show.
        try {
            Itens->atualizaDadosCustoMedioUnitario();
        } catch (...) {
            // With no divergence stored, this alone makes the invoice end as V instead of F. If
            // mandatory ones exist the result stays D, as they are tested first.
            advertencia = true;
        }
    }
    // The situation fields can be written only in an editing state.
    if (!editando(n))
        n.edit();
    // Mandatory divergences take precedence over warnings: 1 mandatory and 3 warnings give D, 0
    // and 3 give V, 0 and 0 give F.
    if (obrigatorias) {
        n.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("D"));
        n.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setAsString(QStringLiteral("DIVERGÊNCIAS"));
    } else if (advertencia) {
        n.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("V"));
        n.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setAsString(QStringLiteral("ADVERTÊNCIAS"));
    } else {
        n.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("F"));
        n.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setAsString(QStringLiteral("FECHADA"));
        reabreConferencia();
        // Set only when the invoice really ends closed. The click handler starts with "N", so a
        // close that stops at D or V keeps that value.
        EnviaWebHooks = QStringLiteral("S");
    }
    // An import reports to the list through a flag and opens no dialog. A close on screen stores
    // the key for later, and only a call outside that flow shows the divergences at once.
    if (obrigatorias || advertencia) {
        if (vNotaImportadaXML)
            Lista->encontrouDivergencia = true;
        else if (consultaDivergenciasAdiada)
            // Shown after the close's transaction ends, with no row held.
            divergenciasPendentes = chave;
        else
            mostraDivergencias(chave);
        reabreConferencia();
    }
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    // Provisional during a close: refrescaFechamento runs afterwards and enables this button for D
    // as well as for V.
    b_baixar->setEnabled(situacao == QLatin1String("V") && !b_reabrir->isEnabled());
    BaixarDivergncias1->setEnabled(situacao == QLatin1String("V"));
    ReabrirDivergncias1->setEnabled(false);
}

// The dialog is created on first use as a child of this screen and then reused, so its query must
// be pointed at the current invoice on each call.
void TF_Nota_Entrada_Detalhe_Novo::mostraDivergencias(const QVariant& chave)
{
    if (!F_Consulta_Divergencia_Detalhe_Novo)
        F_Consulta_Divergencia_Detalhe_Novo = new TF_Consulta_Divergencia_Detalhe_Novo(this);
    db::Query& q = *F_Consulta_Divergencia_Detalhe_Novo->Q_Compra;
    // Uses the invoice's own session, so the dialog reads through the same connection that the
    // validation ran on.
    q.setSession(Nota().session());
    // Closed before the key changes, so that open() fetches this invoice's rows instead of leaving
    // an earlier result in place.
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
    q.open();
    ui::Dialogs::instance().showModal(F_Consulta_Divergencia_Detalhe_Novo);
}

// The close or the reopen, by the button's caption. Everything it writes
// goes in one transaction on the invoice's row, locked first: a refusal or a
// failed save leaves the invoice, its return batches, receptions and titles
// as they were; an invoice another workstation closed or reopened since this
// screen read it is refused.
void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(QObject*)
{
    db::Query& n = Nota();
    db::Session& s = sessaoDe(n);
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    ui::Dialogs& dlg = ui::Dialogs::instance();
    const bool importacao = vNotaImportadaXML;
    // Read once at the start: the whole handler follows this choice, even if a call further down
    // changes the caption.
    const bool fechar = b_conferir_nota->text() == kFechar;
    // Leaves by exception and never returns to the caller, so the code after a refusal needs no
    // else. Inside the try block that exception is what triggers the rollback. During an import
    // the refusal is silent.
    auto recusa = [&](const QString& texto, ui::MsgType tipo = ui::MsgType::Error) {
        if (!importacao)
            dlg.message(texto, tipo, ui::Ok);
        ui::Abort();
    };

    Tipo_Operacao = QStringLiteral("N");
    EnviaWebHooks = QStringLiteral("N");
    const QVariant K = importacao && SequenceNotaEntradaImportacao != 0 ? QVariant(SequenceNotaEntradaImportacao)
                                                                        : campo("SEQUENCIAL_NOTA_ENTRADA").value();
    // Upper case lets "NFe" and "nfe" match the "NFE" tested below.
    const QString especie = campo("ESPECIE").asString().toUpper();
    const QString chaveAcesso = campo("CHAVE_ACESSO_NFE").asString();

    // Decided here, where the document's situation is checked, but acted on only inside the
    // transaction, so nothing is manifested for an invoice refused in between.
    bool manifesta = false;
    // Applies only to a close, with the setting at 1, for species NFE with an access key. Any
    // other combination skips both this query and the manifest step.
    if (fechar && BuscaConfig(QStringLiteral("valida_situacao_ne_fechamento")).toInt() == 1
        && especie == QLatin1String("NFE") && !chaveAcesso.isEmpty()) {
        db::Params p;
        p.add(QStringLiteral("EMPRESA"), db::DataType::String).setAsString(campo("CODIGO_EMPRESA").asString());
        p.add(QStringLiteral("ESPECIE"), db::DataType::String).setAsString(especie);
        p.add(QStringLiteral("CHAVE"), db::DataType::String).setAsString(chaveAcesso);
        const QString retorno =
            db::firstValue(s, QStringLiteral("SELECT /*PRG #1754*/ KORVA_FIS.PKG_MDE__FN_SITUACAO_CHAVE(:EMPRESA, :ESPECIE, :CHAVE)"),
                  p)
                .toString();
        // The word is looked for anywhere in the reply, while the message shows only the part
        // after the last bar.
        if (!retorno.contains(QLatin1String("AUTORIZADA"))) {
            const QString texto = QStringLiteral("Nota de Entrada ") + campo("NOTA_ENTRADA").asString()
                                  + QStringLiteral(", Chave de Acesso ") + chaveAcesso
                                  + QStringLiteral(" não pode ser fechada, pois encontra-se com a situação na sefaz de: ")
                                  + ExtraiSituacao(retorno) + QStringLiteral("!");
            // An import gets a real exception carrying the text, because recusa would abort
            // without giving the reason.
            if (importacao)
                throw Exception(texto);
            recusa(texto);
        }
        manifesta = true;
    }

    // isHidden is true only for a widget hidden explicitly. isVisible would also be false while
    // the group sits on a tab that is not selected, and the check would then depend on the tab the
    // user happens to have open.
    if (fechar && !GroupBox6->isHidden()) {
        Q_Parametros->close();
        Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
        Q_Parametros->open();
        db::Query b(nullptr, &s);
        b.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(M.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA,"
                                " NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                                " JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M"
                                "   ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA"
                                " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA LIMIT 1"));
        b.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(K);
        b.open();
        // Without a bulletin both values are 0. As the check below needs a QUEBRA_PESO of 1, such
        // an invoice passes it.
        const double recepcao = b.isEmpty() ? 0 : b.fieldByName(QStringLiteral("GERA_RECEPCAO_FISICA")).asFloat();
        const double quebra = b.isEmpty() ? 0 : b.fieldByName(QStringLiteral("QUEBRA_PESO")).asFloat();
        // A missing column gives a null pointer and is treated like a limit of zero: the weight
        // check is skipped.
        const db::Field* limite = Q_Parametros->findField(QStringLiteral("LIMITE_QUEBRA_PESO"));
        // Refuses when the reason creates no physical reception, accepts weight loss, the company
        // has a positive limit, and some row differs by at least 1. A difference of 0.99 passes
        // and 1 does not. The cheap tests come first, so the package is queried only when they all
        // hold.
        if (recepcao == 0 && quebra == 1 && limite && limite->asFloat() > 0
            && !db::firstValue(s,
                      QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.PKG_NOTA_ENTRADA__PPL_DIVERGENCIA_NOTA("
                                     ":SEQUENCIAL_NOTA) WHERE DIFERENCA_AJUSTE_MANUAL >= 1 LIMIT 1"),
                      nota(K))
                    .isNull()) {
            // An import only marks the divergence for the list and carries on with the close,
            // whereas a user on the screen is stopped.
            if (importacao)
                Lista->encontrouDivergencia = true;
            else
                recusa(QStringLiteral("Existe divergência, por favor verificar na aba conferência, detalhes da "
                                      "recepção física (Diferença)!"));
        }
    }

    // Not tied to the direction: a document with this field filled stops here on a close as well
    // as on a reopen.
    if (!campo("IMPORTACAO_DROVELIN_API").isNull())
        recusa(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para "
                              "manutenção utilizar o cadastro de Manutenção Nota Entrada! "));
    // Called before anything is written, because the bulletins' rule may refuse the close.
    if (fechar)
        ValidaRegraFinanceira();
    // An import may go on without an issue date; on the screen it is required.
    if (campo("DATA_EMISSAO").isNull() && !importacao)
        recusa(QStringLiteral("Data de Emissão deve ser preenchida! "));
    // First check, without a lock, so that the save just below does not write over another
    // workstation's change. It is repeated with a lock once the transaction is open.
    conferePorOutro(K, false);
    // The user's pending edits are saved before the transaction below begins, so its rollback does
    // not discard them. The dataset returns to editing because the steps that follow write to its
    // fields.
    if (editando(n)) {
        Grava();
        n.edit();
    }
    // Imported invoices get their taxes generated before the divergence check, which validates the
    // invoice in the database.
    if (campo("IMPORTADA").asFloat() == 1)
        Impostos->b_gera_tributacaoClick();
    if (campo("ORIGEM").asString() == QLatin1String("A"))
        recusa(QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser "
                              "reaberta. Por favor Verifique."),
               ui::MsgType::Warning);

    // From here on everything is written together or not at all.
    QVariant lembrados[std::size(kLembrados)];
    // Taken after the pending edits were saved and before the action changes any of these fields,
    // so a refusal brings back the situation that preceded the click.
    for (std::size_t i = 0; i < std::size(kLembrados); ++i)
        lembrados[i] = campo(kLembrados[i]).value();
    // A transaction that the caller already opened is joined, not nested. In that case the catch
    // block below does not roll back and leaves that decision to the caller, which receives the
    // exception.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    // Makes Verifica_Divergencia store the key instead of opening a modal dialog, which would keep
    // the invoice's row locked while the user reads. The pending key is cleared so that one from
    // an earlier close cannot be shown.
    consultaDivergenciasAdiada = true;
    divergenciasPendentes = QVariant();
    try {
        if (!editando(n))
            n.edit();
        // Repeats the check with the row locked, which covers the time since the first one. From
        // here another workstation's update of this row waits until the transaction ends.
        conferePorOutro(K, true);

        // The history is consulted first so that closing a reopened invoice again does not repeat
        // event '1'. The query runs only when manifesta is set.
        if (manifesta
            && db::firstValue(s,
                     QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_NFE.HISTORICO_MANIFESTO"
                                    " WHERE EVENTO = '1' AND CHAVE_ACESSO = :CHAVE LIMIT 1"),
                     [&] {
                         db::Params p;
                         p.add(QStringLiteral("CHAVE"), db::DataType::String).setAsString(chaveAcesso);
                         return p;
                     }())
                   .isNull()) {
            db::Params p;
            p.add(QStringLiteral("ESPECIE"), db::DataType::String).setAsString(especie);
            p.add(QStringLiteral("CHAVE"), db::DataType::String).setAsString(chaveAcesso);
            p.add(QStringLiteral("EMPRESA")).setAsFloat(campo("CODIGO_EMPRESA").asFloat());
            s.exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_FIS.PKG_MDE__MANIFESTO_MDE_INDIVIDUAL('1', :ESPECIE,"
                                  " :CHAVE, :EMPRESA, CAST(NULL AS varchar))"),
                   p);
        }

        // Looks at the oldest linked return only, by its link's ID. With no link there is nothing
        // to check.
        db::Query devolucao(nullptr, &s);
        devolucao.setSql(QStringLiteral("SELECT /*PRG #1754*/ NF.SITUACAO FROM KORVA_MAT.ENTRADA_NOTA_DEVOLUCAO E"
                                        " JOIN KORVA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO"
                                        " JOIN KORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA"
                                        " JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"
                                        " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"
                                        " ORDER BY E.ID_ENTRADA_NOTA_DEVOLUCAO LIMIT 1"));
        devolucao.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(K);
        devolucao.open();
        if (!devolucao.isEmpty()) {
            const QString sitDev = devolucao.fieldByName(QStringLiteral("SITUACAO")).asString();
            // A situation of F on the screen means this click is a reopen. It is refused while the
            // return's fiscal note is in any situation other than C.
            if (sitDev != QLatin1String("C") && campo("SITUACAO").asString() == QLatin1String("F"))
                recusa(QStringLiteral("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota "
                                      "de Devolução. \r\nPor favor, verifique!"));
            // Changes what follows: with IMPORTADA at 0, Verifica_Divergencia skips the average
            // cost refresh. The field is among the remembered ones, so a refusal puts the old
            // value back.
            if (sitDev == QLatin1String("C"))
                campo("IMPORTADA").setAsFloat(0);
        }

        // The invoice's return batches: the bulletins' orders that were invoiced.
        const QString lotes = QStringLiteral(
            " WHERE L.ID_BOLETIM_OCORRENCIA_DEV IN (SELECT B.ID_BOLETIM_OCORRENCIA_DEV"
            "   FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
            "  WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"
            "    AND B.SEQUENCIAL_PEDIDO IN (SELECT S.SEQUENCIAL_PEDIDO FROM KORVA_MAT.NOTA_SAIDA S))");
        // Runs in both directions. A reopen clears the same columns for the same batches further
        // down, so only a close leaves them stamped as finished.
        s.exec(QStringLiteral("UPDATE /*PRG #1754*/ KORVA_VEN.LOTE_DEVOLUCAO L SET DATA_FIM_PROCESSO = KORVA.SYSDATE(),"
                              " USUARIO_FIM_PROCESSO = UPPER(SESSION_USER)")
                   + lotes,
               nota(K));

        if (fechar) {
            // A bare Abort is enough, since VerificaInventario has already shown its own message.
            if (VerificaInventario(QStringLiteral("Fechar")))
                ui::Abort();
            Verifica_Divergencia();
            // Set whether the check ended in F, V or D: the operation records the close attempt,
            // and SITUACAO carries its outcome.
            Tipo_Operacao = QStringLiteral("I");
        } else {
            if (VerificaInventario(QStringLiteral("Reabrir")))
                ui::Abort();
            // No text is shown from here; a true answer simply ends the reopen and the transaction
            // is undone.
            if (Impostos->verificaApuracaoFechada(campo("SEQUENCIAL_NOTA_ENTRADA").asFloat()))
                ui::Abort();
            // Takes away the item notes that the close wrote on the payable titles.
            s.exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA.PKG_RPL__ENABLE_REPLICATION_MODE(),"
                                  " KORVA_FIN.PKG_TITULO_PAGAR__APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA),"
                                  " KORVA.PKG_RPL__DISABLE_REPLICATION_MODE()"),
                   nota(K));
            // Uses the same batch condition as the stamp above. Both must select the same rows, or
            // a reopened invoice would keep some batches marked as finished.
            s.exec(QStringLiteral("UPDATE /*PRG #1754*/ KORVA_VEN.LOTE_DEVOLUCAO L SET DATA_FIM_PROCESSO = NULL,"
                                  " USUARIO_FIM_PROCESSO = NULL")
                       + lotes,
                   nota(K));
            // Receptions are found by invoice number and series, not by the invoice's key, hence a
            // separate parameter set.
            db::Params r;
            r.add(QStringLiteral("NUMERO")).setAsFloat(campo("NOTA_ENTRADA").asFloat());
            r.add(QStringLiteral("SERIE"), db::DataType::String).setAsString(campo("SERIE").asString());
            s.exec(QStringLiteral("UPDATE /*PRG #1754*/ KORVA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL,"
                                  " USUARIO_FIM_PROCESSO = NULL WHERE NUMERO_NOTA = :NUMERO AND SERIE = :SERIE"),
                   r);
            s.exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA.PKG_RPL__DISABLE_REPLICATION_MODE()"));
            // May still refuse after the updates above have been made, which is one reason why
            // they have to share a transaction with the save.
            aprovacaoTitulosReabertura();
            campo("SITUACAO").setAsString(QStringLiteral("A"));
            campo("DESCRICAO_SITUACAO").setAsString(QStringLiteral("Aberta"));
            // A reopened invoice must not carry the write-off of its earlier close. Clearing the
            // date also lets conferePorOutro on another workstation notice the change.
            for (const char* c : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
                campo(c).clear();
            Tipo_Operacao = QStringLiteral("D");
            EnviaWebHooks = QStringLiteral("S");
        }
        // Stores the situation and the fields set by either branch. The dataset then goes back to
        // editing, so the screen stays ready for use.
        Grava();
        n.edit();
    } catch (...) {
        // Cleared first, so that divergences found after a failure are shown directly again
        // instead of waiting for a close that has ended.
        consultaDivergenciasAdiada = false;
        // The session is asked again because the transaction may already have ended by the time
        // the exception arrives, and rolling back without one would hide the original error.
        if (propria && s.inTransaction())
            s.rollback();
        if (!editando(n))
            n.edit();
        // The rollback restores the database but not the values held by the screen's dataset, so
        // these are put back by hand. Fields that still hold the old value are not touched.
        for (std::size_t i = 0; i < std::size(kLembrados); ++i)
            if (db::Field* f = n.findField(QLatin1String(kLembrados[i])); f && f->value() != lembrados[i])
                f->setValue(lembrados[i]);
        EnviaWebHooks = QStringLiteral("N");
        Tipo_Operacao = QStringLiteral("N");
        // Comes after the values are restored, as the buttons and the label are derived from them.
        refrescaFechamento();
        // Passed on so that a caller, such as an import, learns that the invoice was not closed or
        // reopened.
        throw;
    }
    consultaDivergenciasAdiada = false;
    // The pending key is emptied before the dialog opens, so nothing that happens while it is open
    // can show the same divergences twice.
    if (divergenciasPendentes.isValid())
        mostraDivergencias(std::exchange(divergenciasPendentes, QVariant()));
    refrescaFechamento();
}

// The row as this screen read it: another workstation's close, reopen or
// write-off since then is not overwritten. Locked, the row stays so until
// the action's transaction ends.
void TF_Nota_Entrada_Detalhe_Novo::conferePorOutro(const QVariant& chave, bool trava)
{
    db::Query& n = Nota();
    db::Query q(nullptr, &sessaoDe(n));
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ SITUACAO, DATA_BAIXA_DIVERGENCIA FROM KORVA_MAT.NOTA_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA")
             + (trava ? QStringLiteral(" FOR UPDATE") : QString()));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
    q.open();
    // With no stored row, or with an invoice still being inserted, there is no earlier reading to
    // compare against, so the check passes.
    if (q.isEmpty() || n.state() == db::DatasetState::Insert)
        return;
    // Null equals only null. Other values are compared as text, so the same value held in
    // different variant types still matches.
    auto mesmo = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull())
            return a.isNull() == b.isNull();
        return a.toString() == b.toString();
    };
    // Compares with oldValue, what was read from the database, because the current values may hold
    // this user's edits. If the row now has F and was read as A, the action is refused. The
    // write-off date is compared too, as it can differ while the situation is the same.
    if (mesmo(q.fieldByName(QStringLiteral("SITUACAO")).value(), n.fieldByName(QStringLiteral("SITUACAO")).oldValue())
        && mesmo(q.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).value(),
                 n.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).oldValue()))
        return;
    // An import gets no message, but it is aborted all the same.
    if (!vNotaImportadaXML)
        ui::Dialogs::instance().error(QStringLiteral("Nota alterada por outro usuário. Reabra a tela."));
    ui::Abort();
}

// After a close or a reopen, or a refusal of either: the buttons and panels
// follow the situation the invoice has now.
void TF_Nota_Entrada_Detalhe_Novo::refrescaFechamento()
{
    db::Query& n = Nota();
    if (!n.active())
        return;
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    // Open is defined by exclusion, so A, D and V, and also an empty situation, leave the screen
    // editable.
    const bool aberta = situacao != QLatin1String("F") && situacao != QLatin1String("C")
                        && situacao != QLatin1String("R") && situacao != QLatin1String("O");
    lblSituacao->setText(n.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString());
    ativaDesativaTela(aberta);
    // Set after ativaDesativaTela so that this rule decides, whatever that call did to the button.
    // An invoice with mandatory divergences may press it too; b_baixarClick makes the refusal.
    b_baixar->setEnabled(situacao == QLatin1String("D") || situacao == QLatin1String("V"));
    reabreConferencia();
    ExibeConsultaSefaz();
    ConfiguraTransporte();
}

// Reopening a closed invoice whose payable titles went through financial
// approval is for their approvers only.
void TF_Nota_Entrada_Detalhe_Novo::aprovacaoTitulosReabertura()
{
    db::Query& n = Nota();
    const QString origem = n.fieldByName(QStringLiteral("ORIGEM")).asString();
    // Nothing is checked unless the setting is 1 and the invoice's origin is M, D or R.
    if (BuscaConfig(QStringLiteral("aprovacao_pagamento")).toInt() != 1
        || (origem != QLatin1String("M") && origem != QLatin1String("D") && origem != QLatin1String("R")))
        return;
    db::Session& s = sessaoDe(n);
    // Titles are found through the invoice's instalments. Those that merely carry the invoice's
    // key are used only when it has no instalment at all. Approval situation C and origins A and T
    // are left out. The text is embedded in both queries below, so they judge the same titles.
    const QString titulos = QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO, NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,"
        "       E.ID_TIPO_ALCADA"
        "  FROM KORVA_FIN.TITULO_PAGAR T"
        "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
        " WHERE NVL(T.SITUACAO_APROVACAO, ' ') <> 'C' AND NVL(T.ORIGEM, ' ') NOT IN ('A', 'T')"
        "   AND (T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KORVA_MAT.VENCIMENTOS_NOTA V"
        "                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)"
        "        OR (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"
        "            AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V"
        "                             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)))");
    // An aggregate without GROUP BY always returns one row, so no empty test is needed. Two
    // titles, one approved and needing no approval, the other neither approved nor exempt, give 2
    // titles, need 1 and 1 approved.
    db::Query q(nullptr, &s);
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ COUNT(*) TITULOS, MAX(X.NECESSITA_APROVACAO) NECESSITA,"
                            " COUNT(CASE WHEN X.SITUACAO_APROVACAO IN ('V', 'A') THEN 1 END) APROVADOS FROM (")
             + titulos + QStringLiteral(") X"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    if (q.fieldByName(QStringLiteral("TITULOS")).asInteger() == 0)
        return;
    // MAX makes a single title whose species needs approval enough to mark the whole invoice; in
    // the same way, one title in V or A makes it approved.
    const bool necessita = q.fieldByName(QStringLiteral("NECESSITA")).asFloat() == 1;
    const bool aprovado = q.fieldByName(QStringLiteral("APROVADOS")).asInteger() > 0;
    db::Query f(nullptr, &s);
    f.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA_TITULO_FECHAMENTO_NOTA,"
                            " NVL(PERMITE_APROVACAO_CRIADOR, 0) PERMITE_APROVACAO_CRIADOR FROM KORVA_FIN.PARAMETROS"
                            " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    f.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    f.open();
    // A company without a parameter row is treated as having both options off.
    const double fechamento = f.isEmpty() ? 0 : f.fieldByName(QStringLiteral("APROVA_TITULO_FECHAMENTO_NOTA")).asFloat();
    const double criador = f.isEmpty() ? 0 : f.fieldByName(QStringLiteral("PERMITE_APROVACAO_CRIADOR")).asFloat();
    const QString texto = QStringLiteral("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor "
                                         "efetue o cancelamento da aprovação para depois reabrir a nota!");
    // No approver is looked up in this combination: the approval has to be cancelled before anyone
    // can reopen.
    if (fechamento == 0 && criador == 0 && !necessita && aprovado) {
        ui::Dialogs::instance().error(texto);
        ui::Abort();
    }
    // Here the reopen is allowed, but only to someone in the approval hierarchy. When
    // APROVA_TITULO_FECHAMENTO_NOTA is 1, neither this test nor the one above applies.
    if (fechamento == 0 && criador == 1 && necessita && aprovado) {
        // Follows the title's approval type to the hierarchy entries of type V or A and to the
        // employee whose user name is the connected database user. One matching title is enough.
        db::Query a(nullptr, &s);
        a.setSql(QStringLiteral("SELECT /*DB#376*/ 1 FROM (") + titulos
                 + QStringLiteral(") X JOIN KORVA_GER.TIPO_ALCADA TA ON TA.ID_TIPO_ALCADA = X.ID_TIPO_ALCADA"
                                  " JOIN KORVA_GER.ALCADA AL ON AL.ID_TIPO_ALCADA = TA.ID_TIPO_ALCADA"
                                  " JOIN KORVA_GER.ALCADA_HIERARQUIA AH ON AH.ID_ALCADA = AL.ID_ALCADA"
                                  "  AND AH.TIPO IN ('V', 'A')"
                                  " JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = AH.CODIGO_FUNCIONARIO"
                                  "  AND F.USERNAME = UPPER(SESSION_USER) LIMIT 1"));
        a.paramByName(QStringLiteral("SEQUENCIAL_NOTA"))
            .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        a.open();
        if (a.isEmpty()) {
            ui::Dialogs::instance().error(texto);
            ui::Abort();
        }
    }
}

// Occurrence bulletins need their financial rule before the invoice moves.
void TF_Nota_Entrada_Detalhe_Novo::ValidaRegraFinanceira()
{
    // A detail that has no bulletins object has no rule to check.
    if (Boletins)
        Boletins->VerificaRegraFinanceira();
}

// ---- Writing off divergences ---------------------------------------------

namespace {

// The justification typed, or none when the dialog was cancelled.
std::optional<QString> pedeJustificativa(QWidget* pai)
{
    // Owned here, so the dialog is destroyed on return even though it has a parent; its text is
    // taken out before that. Confirming with nothing typed returns an empty string, which callers
    // treat as an answer, unlike a cancel.
    auto dialogo = std::make_unique<TF_Consulta_Divergencia_Baixar>(pai);
    ui::Dialogs::instance().showModal(dialogo.get());
    if (!dialogo->ok)
        return std::nullopt;
    return dialogo->Memo1->toPlainText();
}

} // namespace

// Zero means the user writes off directly with a justification, and any other value means an
// approval request. A company with no parameter row also gives 0.
int TF_Nota_Entrada_Detalhe_Novo::formaBaixarDivergencia()
{
    db::Query& n = Nota();
    db::Params p;
    p.add(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    return db::firstValue(sessaoDe(n),
                 QStringLiteral("SELECT /*PRG #1754*/ NVL(FORMA_BAIXAR_DIVERGENCIA, 0) FROM"
                                " KORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 p)
        .toInt();
}

// Brings the stored divergences up to date. possuiDivergencia only reads what is stored, so call
// this first when the invoice may have changed.
void TF_Nota_Entrada_Detalhe_Novo::revalida()
{
    db::Query& n = Nota();
    sessaoDe(n).exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_NOTA_ENTRADA__VALIDAR_NOTA(:SEQUENCIAL_NOTA)"),
                     nota(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()));
}

// Applies the same rule as the count made on closing: a null situation counts as 'P' and 'R' rows
// are ignored. It stops at the first match.
bool TF_Nota_Entrada_Detalhe_Novo::possuiDivergencia(const char* tipo)
{
    db::Query& n = Nota();
    db::Params p = nota(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    p.add(QStringLiteral("TIPO"), db::DataType::String).setAsString(QLatin1String(tipo));
    return !db::firstValue(sessaoDe(n),
                  QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND TIPO = :TIPO"
                                 "   AND NVL(SITUACAO, 'P') <> 'R' LIMIT 1"),
                  p)
                .isNull();
}

// Writes off an invoice's divergences in three stages: who may do it, which way the company does
// it, and the write-off itself. Nothing on the invoice changes until a justification has been
// confirmed.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(QObject*)
{
    db::Query& n = Nota();
    db::Session& s = sessaoDe(n);
    ui::Dialogs& dlg = ui::Dialogs::instance();
    EnviaWebHooks = QStringLiteral("N");
    const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    Q_Divergencias->close();
    Q_Divergencias->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
    Q_Divergencias->open();
    // Both conditions are needed: rows in this query stop the write-off only under stock control
    // version 2.
    if (!Q_Divergencias->isEmpty() && BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt() == 2) {
        dlg.warning(QStringLiteral("Não é possível baixar divergências do tipo Recepção Física."));
        return;
    }
    db::Params empresa;
    empresa.add(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // Stays empty when the company asks for no confirmation. Further down, its presence is what
    // decides whether the authorisation call is made.
    std::unique_ptr<TF_Login_Confirmacao> login;
    if (db::firstValue(s,
              QStringLiteral("SELECT /*PRG #1754*/ NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0) FROM KORVA_MAT.PARAMETRO_MATERIAIS"
                             " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
              empresa)
            .toInt()
        == 1) {
        login = std::make_unique<TF_Login_Confirmacao>(this);
        // An exception from the login dialog counts as giving up: the write-off ends quietly,
        // before any change.
        try {
            dlg.showModal(login.get());
        } catch (...) {
            return;
        }
        if (!login->conectou)
            return;
        Q_PermissaoBaixarDivergencias->close();
        Q_PermissaoBaixarDivergencias->paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        // The permission is checked for the person who confirmed, who may differ from the user of
        // the main session. The name is normalised, so " maria " is looked up as "MARIA".
        Q_PermissaoBaixarDivergencias->paramByName(QStringLiteral("USUARIO"))
            .setAsString(login->current_user.trimmed().toUpper());
        Q_PermissaoBaixarDivergencias->open();
        if (Q_PermissaoBaixarDivergencias->isEmpty()) {
            dlg.warning(QStringLiteral("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em "
                                       "Parâmetros de Materiais, aba Compras, sub-aba Usuários!"));
            return;
        }
    }
    // In approval mode this click only files a request; verificaWorkflow then reads it back and
    // locks the screen if it is pending. The direct write-off below is not reached.
    if (formaBaixarDivergencia() != 0) {
        verificaAdvertencia();
        verificaWorkflow();
        return;
    }
    // Leaves by exception when mandatory divergences remain, so the justification is asked only
    // for an invoice that can be written off.
    verificaAdvertenciaObrigatoria();
    // A cancel skips the whole write-off and only refreshes the buttons.
    const std::optional<QString> justificativa = pedeJustificativa(this);
    if (justificativa) {
        // The confirming user's own connection names that user on the invoice,
        // for the write-off about to be saved, which uses the confirmation up.
        if (login) {
            // Done before any field is changed, so a failed authorisation leaves the invoice as it
            // was.
            try {
                login->Database_Login.Executa(
                    QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_NOTA_ENTRADA__AUTORIZA_BAIXA_DIVERGENCIA("
                                   ":SEQUENCIAL_NOTA)"),
                    nota(chave));
            } catch (...) {
                return;
            }
        }
        if (!editando(n))
            n.edit();
        n.fieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA")).setAsString(UsuarioBanco());
        // Takes the time from the server, not from the workstation's clock. This date is also one
        // of the two values conferePorOutro uses to notice the write-off from another screen.
        n.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).setValue(DataServidor());
        n.fieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).setAsString(*justificativa);
        n.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setAsString(QStringLiteral("FECHADA"));
        // The write-off itself closes the invoice, without going through b_conferir_notaClick or
        // its checks.
        n.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("F"));
        EnviaWebHooks = QStringLiteral("S");
        Tipo_Operacao = QStringLiteral("I");
        // On a failed save the webhook mark is withdrawn before the exception goes on, so a later
        // save does not carry it.
        try {
            Grava();
        } catch (...) {
            EnviaWebHooks = QStringLiteral("N");
            refrescaFechamento();
            throw;
        }
        n.edit();
    }
    refrescaFechamento();
}

// Files an approval request for the warnings. Mandatory divergences abort, while having no
// warnings or cancelling the justification returns normally with nothing written. The invoice's
// situation is not changed here; only the justification is.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia()
{
    revalida();
    if (possuiDivergencia("O")) {
        ui::Dialogs::instance().information(QStringLiteral(
            "Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""));
        ui::Abort();
    }
    if (!possuiDivergencia("A"))
        return;
    const std::optional<QString> justificativa = pedeJustificativa(this);
    if (!justificativa)
        return;
    db::Query& n = Nota();
    db::Session& s = sessaoDe(n);
    if (!editando(n))
        n.edit();
    n.fieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).setAsString(*justificativa);
    // The request and the justification are stored together.
    const bool propria = !s.inTransaction();
    // The same ownership rule as in the close: only a transaction begun here is rolled back here.
    if (propria)
        s.startTransaction();
    try {
        db::Params p = nota(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        p.add(QStringLiteral("JUSTIFICATIVA"), db::DataType::String).setAsString(*justificativa);
        // The request starts as 'P' and is signed by the connected database user with the server's
        // date.
        s.exec(QStringLiteral("INSERT /*PRG #1754*/ INTO KORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"
                              " (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO,"
                              " JUSTIFICATIVA) VALUES (NEXTVAL('KORVA_MAT.SQ_APROVACAO_DIVERG_WORKFLOW'),"
                              " :SEQUENCIAL_NOTA, KORVA.SYSDATE(), UPPER(SESSION_USER), 'P', :JUSTIFICATIVA)"),
               p);
        // Saves the invoice's justification after the insert; if this fails, the catch block
        // removes the request as well.
        Grava();
    } catch (...) {
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
    n.edit();
}

// Check for the direct write-off. Warnings do not stop it, since they are what the justification
// covers.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria()
{
    revalida();
    if (possuiDivergencia("O")) {
        ui::Dialogs::instance().information(
            QStringLiteral("É necessário resolver todas as divergências do tipo \"Obrigatório!\""));
        ui::Abort();
    }
}

// Fits the buttons, panels and typing controls to the company's write-off mode and to the latest
// request. It can be called repeatedly, because it reads both again each time.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow()
{
    db::Query& n = Nota();
    if (!n.active())
        return;
    if (formaBaixarDivergencia() == 0) {
        b_reabrir->setEnabled(false);
        b_reabrir->setVisible(false);
        ReabrirDivergncias1->setEnabled(false);
        Panel36->setVisible(true);
        pnlWorkflow->setVisible(false);
        return;
    }
    // The tool bar places its buttons itself: the protocol keeps its place in both modes.
    b_reabrir->setVisible(true);
    Panel36->setVisible(false);
    pnlWorkflow->setVisible(true);
    // Reopened on each call so that an approval decided elsewhere since the last look is seen.
    qryWorkflow->close();
    qryWorkflow->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    qryWorkflow->open();
    // A caption other than the close one means the invoice is not open for closing, so the request
    // no longer decides which controls are locked.
    if (b_conferir_nota->text() != kFechar) {
        b_reabrir->setEnabled(false);
        return;
    }
    const QString situacao =
        qryWorkflow->isEmpty() ? QString() : qryWorkflow->fieldByName(QStringLiteral("SITUACAO")).asString().trimmed();
    // No request, or a rejected one, gives the screen back for correction, while a pending or
    // endorsed one locks it. For any other text the controls stay as they are.
    if (situacao.isEmpty() || situacao == QLatin1String("Reprovado")) {
        destravaWorkflow();
        ExibeChaveAcesso();
    } else if (situacao == QLatin1String("Pendente") || situacao == QLatin1String("Vistado")) {
        travaWorkflow();
    }
}

namespace {

// The screen's typing controls: edits, combos, memos and radio groups.
QList<QWidget*> controlesDigitacao(QWidget* tela)
{
    QList<QWidget*> r;
    // The search is recursive, so it also returns edits nested inside other controls, such as the
    // line edit within a date edit. destravaWorkflow has to skip those.
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<ui::DBRadioGroup*>(w) || qobject_cast<ui::DBDateEdit*>(w))
            r << w;
    return r;
}

// True paints the normal typing background and false the button colour, which marks the field as
// locked. Both come from the application's palette, so an earlier change to the widget does not
// build up.
void cor(QWidget* w, bool janela)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QApplication::palette().color(QPalette::Base)
                                      : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

// Undoes travaWorkflow control by control, since some fields must stay off even on an open
// invoice. It does not simply enable everything.
void TF_Nota_Entrada_Detalhe_Novo::destravaWorkflow()
{
    db::Query& n = Nota();
    FecharNota1->setEnabled(true);
    BaixarDivergncias1->setEnabled(true);
    ReabrirDivergncias1->setEnabled(false);
    const bool inserindo = n.state() == db::DatasetState::Insert;
    // Those that keep their state, those always off, and the dates typed on a new invoice only.
    const QList<QWidget*> mantidos{DBEdit5, DBEdit28, DBEdit6, DBEdit31, DBEdtCNPJPessoa, DBEdit1, DBEdit26};
    const QList<QWidget*> desligados{DBEdit4, DBEdit25, DBEdit30, DBEdit32, DBEdit2, DBEdit3};
    for (QWidget* w : controlesDigitacao(this)) {
        // The edit inside a date edit is skipped because its date edit is handled as a whole;
        // enabling it alone would open a date meant to stay closed.
        if (mantidos.contains(w)
            || (qobject_cast<QLineEdit*>(w) && w->parentWidget() && qobject_cast<ui::DBDateEdit*>(w->parentWidget())))
            continue;
        // Tested before the general date branch, which leaves the other date edits untouched.
        if (w == DBDateEdit1 || w == dbDataEmissao) {
            w->setEnabled(inserindo);
            cor(w, inserindo);
        } else if (qobject_cast<ui::DBDateEdit*>(w)) {
            continue;
        } else if (desligados.contains(w)) {
            // These stay disabled but get the normal background back, as travaWorkflow had painted
            // them in the locked colour.
            w->setEnabled(false);
            cor(w, true);
        } else {
            w->setEnabled(true);
            cor(w, true);
        }
    }
    // Both are in the kept list that the loop skips, so a new invoice has to enable them
    // separately.
    if (inserindo) {
        DBEdtCNPJPessoa->setEnabled(true);
        DBEdit1->setEnabled(true);
    }
    b_baixar->setEnabled(true);
    b_reabrir->setEnabled(false);
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    // The net result is that the write-off is available for D, and for V only when the invoice is
    // not being inserted.
    if ((situacao != QLatin1String("D") && situacao != QLatin1String("V"))
        || (situacao == QLatin1String("V") && inserindo))
        b_baixar->setEnabled(false);
    // Runs last, so the screen's general field rules can override what the loop enabled.
    habilitaDesabilitaCampos();
}

// Locks the screen while a request awaits its decision, so the invoice cannot change under the
// approver. Unlike the unlocking, it takes every typing control, with no exceptions.
void TF_Nota_Entrada_Detalhe_Novo::travaWorkflow()
{
    FecharNota1->setEnabled(false);
    BaixarDivergncias1->setEnabled(false);
    ReabrirDivergncias1->setEnabled(true);
    for (QWidget* w : controlesDigitacao(this)) {
        w->setEnabled(false);
        cor(w, false);
    }
    // Save, new and exit stay; every other button waits for the approval.
    for (ui::SpeedButton* b : findChildren<ui::SpeedButton*>())
        b->setEnabled(b == B_Novo || b == B_Grava || b == B_Sair || b == b_reabrir);
}

// Validates again and reads the request's current state. It does not change the request: whether
// the screen unlocks depends on what verificaWorkflow finds.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(QObject*)
{
    revalida();
    verificaWorkflow();
    reabreConferencia();
}

// ---- Items' cost apportionment against their values ----------------------

void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem()
{
    // Checks that each item's cost apportionment adds up to the item's value, and aborts with the
    // list of those that do not.
    db::Query& n = Nota();
    // This is the screen's own item dataset, not a copy, so the loop moves the user's current row
    // and the display must be frozen meanwhile.
    db::Query& itens = *Q_Item_Entrada;
    db::Session& s = sessaoDe(n);
    auto h = [&n](const char* c) { return n.fieldByName(QLatin1String(c)).asFloat(); };
    db::Params categoria;
    categoria.add(QStringLiteral("CATEGORIA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    // A value of 1 requires every item of the category to be apportioned; otherwise only items
    // with direct application are checked.
    const int porItem = db::firstValue(s,
                              QStringLiteral("SELECT /*PRG #1754*/ NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) FROM"
                                             " KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA = :CATEGORIA"),
                              categoria)
                            .toInt();
    // The item's share of the invoice discount is subtracted only when there is a discount and a
    // positive total to spread it over.
    const bool descontoRateado = h("DESCONTOS") > 0 && h("TOTAL_PRODUTOS") + h("VALOR_SERVICO") > 0;
    QStringList divergentes;
    itens.disableControls();
    // The destructor goes back to the first item and turns the display on again on every way out,
    // including a query error in the loop or the Abort at the end. Without it a failure would
    // leave the grid frozen.
    struct Volta {
        db::Query& q;
        ~Volta()
        {
            if (q.active())
                q.first();
            q.enableControls();
        }
    } volta{itens};
    for (itens.first(); !itens.eof(); itens.next()) {
        auto i = [&itens](const char* c) { return itens.fieldByName(QLatin1String(c)).asFloat(); };
        if (porItem != 1 && i("APLICACAO_DIRETA") != 1)
            continue;
        // An item of 100 with a discount share of 10, freight of 5 and extra expenses of 2 must
        // have 97 apportioned. Without a spread discount it would be 107.
        const double base = descontoRateado ? i("VALOR_TOTAL") - i("DESCONTO_NOTA") : i("VALOR_TOTAL");
        const double esperado = base + i("VALOR_FRETE") + i("DESPESAS_ACESSORIAS");
        db::Params p = nota(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        // Material and warehouse together identify the item, so the same material entered in two
        // warehouses is compared separately.
        p.add(QStringLiteral("MATERIAL")).setValue(itens.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        p.add(QStringLiteral("ALMOXARIFADO")).setValue(itens.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
        // An item with no apportionment sums to 0 and is therefore reported, unless its expected
        // value is also 0.
        const double rateado = db::firstValue(s,
                                     QStringLiteral("SELECT /*PRG #1754*/ NVL(SUM(VALOR), 0) FROM"
                                                    " KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"
                                                    "   AND CODIGO_MATERIAL = :MATERIAL"
                                                    "   AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO"),
                                     p)
                                   .toDouble();
        // To the cent: an item of value 0 apportioned 0,00 agrees.
        if (EmCentavos(ArredondaDecimal(esperado, 2)) != EmCentavos(ArredondaDecimal(rateado, 2)))
            divergentes << itens.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString();
    }
    // All differing items are collected first, so the user sees them in one message instead of one
    // per attempt.
    if (divergentes.isEmpty())
        return;
    ui::Dialogs::instance().information(QStringLiteral("Existem os itens (") + divergentes.join(u',')
                                        + QStringLiteral(") com divergência de rateio de custo. Necessário ajustar "
                                                         "antes de adicionar os títulos a pagar!"));
    ui::Abort();
}

} // namespace korva
