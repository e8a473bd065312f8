// The invoicing screen's checks on posting a load list: the transport data,
// seal and shipping, hooks, weighing, CT-e order, return invoice and the
// active entities, in the order the system runs them.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/faturamento/U_Faturamento.h"

#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"

#include <cmath>

namespace korva {

namespace {

// Shows the message and then leaves through ui::Abort. [[noreturn]] promises that Abort does not
// come back, and the callers rely on it: the lines after a refusal read rows and fields as if the
// check had passed.
[[noreturn]] void recusa(const QString& texto, ui::MsgType tipo, const QString& titulo = {})
{
    ui::Dialogs::instance().message(texto, tipo, ui::Ok, titulo);
    ui::Abort();
}

// Puts the cursor on the edit at fault just before an abort. A null, hidden or disabled edit is
// skipped, and the refusal goes ahead without the focus change.
void foca(ui::DBEdit* e)
{
    if (e && e->isVisible() && e->isEnabled())
        e->setFocus();
}

// Fifteen significant digits without trailing zeros, for quantities shown in messages: 12.0 gives
// "12" and 12.5 gives "12.5".
QString numeroCurto(double v) { return QString::number(v, 'g', 15); }

// The first row of a one-parameter query (empty when none).
std::unique_ptr<db::Query> abre(const QString& sql, const QString& param, const QVariant& valor)
{
    // The caller owns the opened query and has to test isEmpty() before reading a column, unless
    // the SQL is a plain COUNT(*), which returns one row even when nothing matches.
    auto q = std::make_unique<db::Query>();
    q->setSql(sql);
    q->paramByName(param).setValue(valor);
    q->open();
    return q;
}

} // namespace

// Runs the checks from top to bottom and stops at the first refusal, since a refusal leaves
// through ui::Abort and skips the rest. It also writes: ID_TIPO_OPERACAO_TRANSP may be cleared and
// ID_SETOR_ENTREGA is set or cleared on the way. The order therefore decides both which message
// the user sees and which fields have already changed when a later check refuses.
void TF_Faturamento::Q_RomaneioBeforePost(db::Dataset& ds)
{
    // Returns a reference into the record being posted, so clear() and setValue() through it
    // change what is saved.
    const auto campo = [&ds](const char* nome) -> db::Field& { return ds.fieldByName(QString::fromLatin1(nome)); };
    TF_Faturamento_Detalhe_Romaneio* tela = F_Faturamento_Detalhe_Romaneio;
    const double romaneio = campo("SEQUENCIAL_ROMANEIO").asFloat();
    const QString lacre = campo("NUMERO_LACRE").asString();
    // The value before this edit. A null old seal turns into an empty string, so a seal that was
    // blank and stays blank does not count as changed.
    const QString lacreAntigo = campo("NUMERO_LACRE").oldValue().toString();
    const double modalidade = campo("CODIGO_MODALIDADE_FRETE").asFloat();
    // Modalities 2 and 9 need no carrier data.
    const bool comTransporte = modalidade != 2 && modalidade != 9;

    // Applies to a new or altered seal while frete is set and no user has released the invoicing.
    // Going from "100" to "200" is refused, while erasing the seal or leaving it alone passes.
    if (grava_romaneio && frete && lacre != lacreAntigo && !lacre.isEmpty()
        && campo("USUARIO_LIBERACAO_FATURAMENTO").asString().isEmpty())
        recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"),
               ui::MsgType::Warning);

    // Stands before the m_marcaMudou return, so it also runs for a post that merely ticks the
    // column. With the integration parameter at a value other than 1 the operation type is wiped,
    // even if one was chosen; with 1 it must be greater than zero.
    if (tela && grava_romaneio) {
        if (Q_Parametros->fieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).asFloat() != 1)
            campo("ID_TIPO_OPERACAO_TRANSP").clear();
        else if (!(campo("ID_TIPO_OPERACAO_TRANSP").asFloat() > 0))
            recusa(QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."),
                   ui::MsgType::Information);
    }

    // A tick of the e-document column is no save.
    if (m_marcaMudou)
        return;

    // Without the detail screen this whole block is skipped, including the write of
    // ID_SETOR_ENTREGA. The return invoice, freight justification, entity and vehicle checks
    // further down do not depend on the screen.
    if (tela) {
        if (grava_romaneio) {
            // Only the step from no seal to a seal asks about open orders; replacing "100" with
            // "200" does not run this query.
            if (lacreAntigo.isEmpty() && !lacre.isEmpty()) {
                const auto q = abre(QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) TOTAL FROM KORVA_VEN.PEDIDO "
                                                   "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND EXPEDIDO = 0"),
                                    QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
                // One order of the load list with EXPEDIDO = 0 is enough to refuse the seal.
                if (q->fieldByName(QStringLiteral("TOTAL")).asFloat() > 0) {
                    ui::Dialogs::instance().message(
                        QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que "
                                       "não foram encerrados na Expedição. Por favor, verifique!"),
                        ui::MsgType::Warning, ui::Ok, QStringLiteral(".:: Advertência ::."));
                    // The focus has to move before Abort, because nothing after Abort runs.
                    foca(tela->DBEdit6);
                    ui::Abort();
                }
            }
            // Modalities 2 and 9 pass with no carrier, through comTransporte.
            if (comTransporte && campo("SEQUENCIAL_TRANSPORTADORA").asString().isEmpty())
                recusa(QStringLiteral("É necessário selecionar a Transportadora !"), ui::MsgType::Error);
            // Zero hooks means there is nothing to compare, so the query is not run.
            const double ganchos = campo("QUANTIDADE_GANCHO").asFloat();
            if (ganchos != 0) {
                // Gives the bone-in load that the hooks are measured against. Shipped 'CCO' items
                // without lot rows add up their shipped quantity (ORDEM 1); items with lots count
                // one per lot row (ORDEM 2). The HAVING clauses drop a part that comes to nothing,
                // so an empty result means no such load. The code reads just the first row, so the
                // ORDER BY gives the sum precedence and leaves the lot count for when there is no
                // sum.
                const auto q = abre(QString::fromUtf8(R"sql(SELECT /*PRG# 4405*/ T.QUANTIDADE
  FROM (SELECT 1 ORDEM, SUM(I.QUANTIDADE_EXPEDIDO) QUANTIDADE
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
          JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.EXPEDIDO = 1 AND I.EXPEDIDO = 1
           AND PR.TIPO_CLASSIFICACAO = 'CCO'
           AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                            WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)
        HAVING SUM(I.QUANTIDADE_EXPEDIDO) > 0
        UNION ALL
        SELECT 2 ORDEM, COUNT(*) QUANTIDADE
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
          JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.EXPEDIDO = 1 AND I.EXPEDIDO = 1
           AND PR.TIPO_CLASSIFICACAO = 'CCO'
        HAVING COUNT(*) > 0) T
 ORDER BY T.ORDEM)sql"),
                                    QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
                // Must come before QUANTIDADE is read, as there is no row to read it from when
                // both parts of the union are dropped.
                if (q->isEmpty())
                    recusa(QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o "
                                          "romaneio não possui carregamento de carne com osso!"),
                           ui::MsgType::Error);
                // Both sides are compared without their sign. For a load of 10, ten hooks pass and
                // twelve are refused with "(10)!" in the message.
                const double carga = std::fabs(q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
                if (std::fabs(ganchos) > carga)
                    recusa(QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de "
                                          "carne c/ osso (")
                               + numeroCurto(carga) + QStringLiteral(")!"),
                           ui::MsgType::Error);
            }
            // The weighing is demanded just when the parameter asks for the plate at shipping and
            // the modality uses a carrier.
            if (comTransporte && Q_Parametros->fieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")).asFloat() == 1
                && campo("ID_PESAGEM").isNull())
                recusa(QStringLiteral("É necessário informar uma pesagem para este romaneio."), ui::MsgType::Error,
                       QStringLiteral("Faturamento"));
        }

        // The delivery sector's id follows its code (a write, not a check).
        if (comTransporte && !campo("CODIGO_SETOR_ENTREGA").isNull())
            campo("ID_SETOR_ENTREGA").setValue(BuscaValor(QStringLiteral("KORVA_VEN.SETOR_ENTREGA"),
                                                          QStringLiteral("id_setor_entrega"),
                                                          QStringLiteral("codigo_setor_entrega"), {},
                                                          campo("CODIGO_SETOR_ENTREGA").value()));
        else
            campo("ID_SETOR_ENTREGA").clear();

        // This check is outside grava_romaneio, so it also applies to other posts made with the
        // screen visible. The conditions are evaluated left to right: TransportadoraTerceiro is
        // called before transp_conhecimento_tr is read, and not at all for modalities 2 and 9.
        if (tela->isVisible() && comTransporte && TransportadoraTerceiro(campo("SEQUENCIAL_TRANSPORTADORA").asFloat())
            && transp_conhecimento_tr == 1 && campo("ID_CTE_PEDIDO").isNull()) {
            ui::Dialogs::instance().information(
                QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
                               "Transporte.\r\nÉ necessário informar o Pedido CT-e. "));
            foca(tela->edtPedidoCTe);
            ui::Abort();
        }

        // The LEFT JOIN keeps the CT-e order's row even if its issuer matches no carrier, which
        // lets the code tell "not registered" (no row) from "another issuer" (row without a
        // matching carrier). If several carriers share the issuer's entity, the ORDER BY makes the
        // lowest code the one compared.
        if (comTransporte && !campo("ID_CTE_PEDIDO").isNull()) {
            const auto q = abre(QString::fromUtf8(R"sql(SELECT /*PRG# 4405*/ CP.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA,
       KORVA_FIS.PKG_CTE_PEDIDO__SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO
  FROM KORVA_FIS.CTE_PEDIDO CP
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE
 WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO
 ORDER BY T.SEQUENCIAL_TRANSPORTADORA)sql"),
                                QStringLiteral("ID_CTE_PEDIDO"), campo("ID_CTE_PEDIDO").value());
            // Same steps as recusa, with the cursor put on the CT-e order edit between the message
            // and the abort.
            const auto recusaCte = [&](const QString& texto, ui::MsgType tipo) {
                ui::Dialogs::instance().message(texto, tipo, ui::Ok);
                foca(tela->edtPedidoCTe);
                ui::Abort();
            };
            // Read only when there is a row; the empty case is refused on the next step.
            const QString situacao = q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("SITUACAO")).asString();
            // Existence comes first because the tests below read columns of the row. Then follow
            // issuer, status and balance, so a closed order of another carrier is reported as a
            // wrong issuer.
            if (q->isEmpty())
                recusaCte(QStringLiteral("Atenção! Pedido CT-e não cadastrado."), ui::MsgType::Information);
            if (q->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asFloat()
                != campo("SEQUENCIAL_TRANSPORTADORA").asFloat())
                recusaCte(QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."),
                          ui::MsgType::Confirmation);
            if (situacao == QLatin1String("F"))
                recusaCte(QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), ui::MsgType::Information);
            if (situacao == QLatin1String("C"))
                recusaCte(QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."), ui::MsgType::Information);
            // A balance of exactly zero is refused, like a negative one.
            if (!(q->fieldByName(QStringLiteral("SALDO")).asFloat() > 0))
                recusaCte(QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."),
                          ui::MsgType::Information);
        }
    }

    // Concerns load lists with LOCAL_EXPEDICAO "A" that carry a return invoice, with or without
    // the detail screen.
    if (campo("LOCAL_EXPEDICAO").asString() == QLatin1String("A") && !campo("SEQUENCIAL_NOTA_ENTRADA").isNull()) {
        db::Query q;
        // Counts the invoice if its supplier is the same entity as the chosen warehouse and no
        // other load list holds it. The <> test leaves out the list being posted, so saving it
        // again with the same invoice passes. Either failure gives zero, hence the one message
        // covering both.
        q.setSql(QString::fromUtf8(R"sql(SELECT /*PRG# 4405*/ COUNT(*) TOTAL
  FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  JOIN KORVA_VEN.ARMAZEM_EXPORTACAO AE ON AE.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND AE.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO O
                    WHERE O.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                      AND O.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO))sql"));
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
        q.paramByName(QStringLiteral("ID_ARMAZEM_EXPORTACAO")).setValue(campo("ID_ARMAZEM_EXPORTACAO").value());
        q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
        q.open();
        if (!(q.fieldByName(QStringLiteral("TOTAL")).asFloat() > 0))
            recusa(QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a "
                                  "outro Romaneio! "),
                   ui::MsgType::Error);
    }

    // Blanks at the ends do not count: fourteen letters followed by three spaces are refused.
    if (GravandoFreteRomaneio && campo("JUSTIFICATIVA_ALTERACAO_FRETE").asString().trimmed().size() < 15)
        recusa(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"), ui::MsgType::Warning);

    if (comTransporte) {
        struct Entidade {
            const char *codigo, *nome, *tabela, *chave, *texto;
        };
        // One row per role: the code and name fields of the load list, the table and key column
        // that lead to the entity, and the refusal text. The driver and both deliverers share the
        // employee table, so another role needs just another row.
        static const Entidade entidades[] = {
            {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "KORVA_VEN.TRANSPORTADORA", "sequencial_transportadora",
             "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "KORVA_RH.FUNCIONARIO", "codigo_funcionario",
             "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME", "KORVA_RH.FUNCIONARIO", "codigo_funcionario",
             "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", "KORVA_RH.FUNCIONARIO", "codigo_funcionario",
             "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        };
        for (const Entidade& e : entidades) {
            // A role with no positive code or with a blank name counts as not filled in and is
            // passed over.
            if (!(campo(e.codigo).asFloat() > 0) || campo(e.nome).asString().isEmpty())
                continue;
            // The load list stores codes, while EntidadeAtiva works on entity ids, so the code is
            // translated first.
            const QVariant id = BuscaValor(QString::fromLatin1(e.tabela), QStringLiteral("id_entidade"),
                                           QString::fromLatin1(e.chave), {}, campo(e.codigo).value());
            // A result other than 1 counts as inactive. The first inactive role ends the post, so
            // the user sees one message at a time in table order.
            if (EntidadeAtiva(id.toDouble()) != 1)
                recusa(QString::fromUtf8(e.texto), ui::MsgType::Error);
        }
    }

    // Not tied to comTransporte: a vehicle given under modality 2 or 9 is checked too.
    if (!campo("CODIGO_VEICULO").isNull()) {
        const auto q = abre(QStringLiteral("SELECT /*PRG# 4405*/ DESCRICAO_EQUIPAMENTO, CAPACIDADE_CARGA, ATIVO_INATIVO "
                                           "FROM KORVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO_VEICULO"),
                            QStringLiteral("CODIGO_VEICULO"), campo("CODIGO_VEICULO").value());
        if (q->isEmpty())
            recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), ui::MsgType::Warning);
        // The comparison is with "A" alone, so a blank status is refused as well. The
        // missing-vehicle test above has to come first, since this one reads the row.
        if (q->fieldByName(QStringLiteral("ATIVO_INATIVO")).asString() != QLatin1String("A"))
            recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), ui::MsgType::Warning);
    }
}

} // namespace korva
