/*
 * Checks before invoicing that a truck's weighed net agrees with the gross weight of the load
 * lists on it, and stops the run when an unreleased difference remains. Executa drives the check:
 * it opens the weighing first, then the totals and fleet bounds that depend on its ID, stores the
 * difference and decides on what the database then holds. The three query members are shared with
 * the TF_VerificaPeso dialog, which reads their current rows and reopens two of them during a
 * release. There is no result code: a normal return lets the caller go on, and a refusal leaves
 * through ui::Abort.
 */
#include "billing/execucao/VerificaPesagem.h"

#include "billing/execucao/U_VerificaPeso.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QApplication>

#include <memory>

namespace korva {

namespace {

// The inner query groups by load list so that hooks and pallets count once per list, however many
// items it ships: 10 hooks of 2.5 add 25 with one item or with forty. Child lists are reached
// through their master. The shipped tests sit in the joins, so a list without shipped orders still
// brings its hook and pallet weight. The outer SUMs have no GROUP BY, so one row comes back even
// when nothing matches, and callers read it without testing for empty.
const QString kSqlPesoRomaneios = QStringLiteral(R"sql(SELECT /*PRG# 4405*/
       SUM(T.PESO_GANCHO) PESO_TOTAL_GANCHO,
       SUM(T.PESO_PALLET) PESO_TOTAL_PALLET,
       SUM(T.QUANTIDADE_EXPEDIDO) QUANTIDADE_EXPEDIDO,
       SUM(T.QUANTIDADE_PESO) QUANTIDADE_PESO,
       SUM(NVL(T.DIFERENCA_PESO, 0)) DIFERENCA_PESO,
       SUM(T.QUANTIDADE_PESO_BRUTO + T.PESO_GANCHO + T.PESO_PALLET) PESO_TOTAL_EXPEDIDO,
       SUBSTR(KORVA_VEN.CONCATENA_ROMANEIO(:ID_PESAGEM), 1, 200) ROMANEIO
  FROM (SELECT RO.SEQUENCIAL_ROMANEIO,
               NVL(RO.QUANTIDADE_GANCHO, 0) * NVL(PA.PESO_MEDIO_GANCHO, 0) PESO_GANCHO,
               NVL(RO.QUANTIDADE_PALLET, 0) * NVL(PA.PESO_MEDIO_PALLET, 0) PESO_PALLET,
               RO.DIFERENCA_PESO,
               NVL(SUM(IP.QUANTIDADE_EXPEDIDO), 0) QUANTIDADE_EXPEDIDO,
               NVL(SUM(IP.QUANTIDADE_PESO), 0) QUANTIDADE_PESO,
               NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_PESO_BRUTO
          FROM KORVA_VEN.ROMANEIO RO
          LEFT JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = RO.CODIGO_EMPRESA
          LEFT JOIN KORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                       AND NVL(PD.EXPEDIDO, 1) = 1
          LEFT JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                                            AND NVL(IP.EXPEDIDO, 1) = 1
         WHERE (RO.ID_PESAGEM = :ID_PESAGEM AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)
            OR RO.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT M.SEQUENCIAL_ROMANEIO
                                                   FROM KORVA_VEN.ROMANEIO M
                                                  WHERE M.ID_PESAGEM = :ID_PESAGEM
                                                    AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)
         GROUP BY RO.SEQUENCIAL_ROMANEIO, RO.QUANTIDADE_GANCHO, PA.PESO_MEDIO_GANCHO,
                  RO.QUANTIDADE_PALLET, PA.PESO_MEDIO_PALLET, RO.DIFERENCA_PESO) T)sql");

// Hooks and pallets are load-list quantities carried on each shipped item row.
const QString kSqlPesagem = QStringLiteral(R"sql(WITH ITENS AS (
  SELECT /*PRG# 4405*/ NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) ROMANEIO_BASE,
         RO.DATA_SAIDA,
         LI.LOCAL_EMBARQUE,
         NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO,
         NVL(IP.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,
         NVL(IP.QUANTIDADE_PESO_BRUTO, 0) QUANTIDADE_PESO_BRUTO,
         NVL(RO.QUANTIDADE_GANCHO, 0) * NVL(PA.PESO_MEDIO_GANCHO, 0) PESO_GANCHO,
         NVL(RO.QUANTIDADE_PALLET, 0) * NVL(PA.PESO_MEDIO_PALLET, 0) PESO_PALLET
    FROM KORVA_VEN.ROMANEIO RO
    JOIN KORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO AND PD.EXPEDIDO = 1
    JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND IP.EXPEDIDO = 1
    LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
    LEFT JOIN KORVA_VEN.LINHA LI ON LI.CODIGO_LINHA = PR.CODIGO_LINHA
    LEFT JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = RO.CODIGO_EMPRESA
   WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
      OR RO.ID_PESAGEM = (SELECT R.ID_PESAGEM FROM KORVA_VEN.ROMANEIO R
                           WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
), GRUPO AS (
  SELECT ROMANEIO_BASE, DATA_SAIDA,
         SUM(CASE WHEN LOCAL_EMBARQUE = 2 THEN PESO_GANCHO ELSE 0 END) QUANTIDADE_GANCHO,
         SUM(PESO_PALLET) QUANTIDADE_PALLET,
         SUM(QUANTIDADE_EXPEDIDO) QTDE_CAIXAS_ROMANEIO,
         SUM(QUANTIDADE_PESO) PESO_LIQUIDO_ROMANEIO,
         SUM(QUANTIDADE_PESO_BRUTO + CASE WHEN LOCAL_EMBARQUE = 2 THEN PESO_GANCHO ELSE 0 END + PESO_PALLET)
           PESO_BRUTO_ROMANEIO
    FROM ITENS
   GROUP BY ROMANEIO_BASE, DATA_SAIDA
), LOCAIS AS (
  SELECT SUM(CASE WHEN LOCAL_EMBARQUE = 1 THEN QUANTIDADE_PESO_BRUTO + PESO_PALLET ELSE 0 END)
           PESO_ROMANEIO_CAIXARIA,
         SUM(CASE WHEN LOCAL_EMBARQUE = 2 THEN QUANTIDADE_PESO_BRUTO + PESO_GANCHO + PESO_PALLET ELSE 0 END)
           PESO_ROMANEIO_TENDAL
    FROM ITENS
)
SELECT PE.ID_PESAGEM, RO.SEQUENCIAL_ROMANEIO,
       concat(PE.ID_PESAGEM, ' - ', PE.PLACA, ' - ', TO_CHAR(PE.DATA_PESO_BRUTO, 'DD/MM/YYYY')) PESAGEM,
       PE.PESO_LIQUIDO PESO_LIQUIDO_PESAGEM,
       PE.TARA TARA_PESAGEM,
       PE.PESO_BRUTO PESO_BRUTO_PESAGEM,
       concat(RO.SEQUENCIAL_ROMANEIO, ' - ', TO_CHAR(RO.DATA_SAIDA, 'DD/MM/YYYY')) ROMANEIO,
       RO.DIFERENCA_PESO,
       G.QUANTIDADE_GANCHO, G.QUANTIDADE_PALLET, G.QTDE_CAIXAS_ROMANEIO, G.PESO_LIQUIDO_ROMANEIO,
       G.PESO_BRUTO_ROMANEIO,
       PE.LOCAL_PESAGEM_PARCIAL, PE.PESO_BRUTO_PARCIAL, PE.LOCAL_PESAGEM_FINAL, PE.PESO_BRUTO PESO_BRUTO_FINAL,
       L.PESO_ROMANEIO_CAIXARIA, L.PESO_ROMANEIO_TENDAL,
       CASE WHEN NVL(PE.PESO_BRUTO_PARCIAL, 0) = 0 THEN 0
            ELSE NVL(CASE WHEN PE.LOCAL_PESAGEM_PARCIAL = 1
                          THEN (PE.PESO_BRUTO_PARCIAL - PE.TARA) - L.PESO_ROMANEIO_CAIXARIA ELSE 0 END, 0)
               + NVL(CASE WHEN PE.LOCAL_PESAGEM_FINAL = 1
                          THEN (PE.PESO_BRUTO - PE.PESO_BRUTO_PARCIAL) - L.PESO_ROMANEIO_CAIXARIA ELSE 0 END, 0)
       END DIFERENCA_PESO_CAIXARIA,
       CASE WHEN NVL(PE.PESO_BRUTO_PARCIAL, 0) = 0 THEN 0
            ELSE NVL(CASE WHEN PE.LOCAL_PESAGEM_PARCIAL = 2
                          THEN (PE.PESO_BRUTO_PARCIAL - NVL(PE.TARA, 0)) - L.PESO_ROMANEIO_TENDAL ELSE 0 END, 0)
               + NVL(CASE WHEN PE.LOCAL_PESAGEM_FINAL = 2
                          THEN (PE.PESO_BRUTO - PE.PESO_BRUTO_PARCIAL) - L.PESO_ROMANEIO_TENDAL ELSE 0 END, 0)
       END DIFERENCA_PESO_TENDAL,
       CASE WHEN PE.PESO_BRUTO_PARCIAL > 0 THEN 1 ELSE 0 END PESAGEM_LOCAL_EMBARQUE
  FROM GRUPO G
  JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = G.ROMANEIO_BASE
  JOIN KORVA_PEC.PESAGEM PE ON PE.ID_PESAGEM = RO.ID_PESAGEM
  JOIN KORVA_PEC.CATEGORIA_PESAGEM CP ON CP.ID_CATEGORIA_PESAGEM = PE.ID_CATEGORIA_PESAGEM
 CROSS JOIN LOCAIS L
 WHERE RO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY RO.SEQUENCIAL_ROMANEIO DESC)sql");

// Returns a row only where both bounds are above zero, so a fleet type with one bound filled in
// counts as having none. Several load lists may give several rows; the order puts the lowest load
// list number first, and that is the row the limits are read from.
const QString kSqlPesoTipoFrota = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ TF.PESO_MAXIMO_FROTA_BALANCAO,
       TF.PESO_MINIMO_FROTA_BALANCAO
  FROM KORVA_VEN.ROMANEIO RO
  JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO
  JOIN KORVA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = EQ.CODIGO_TIPO
 WHERE RO.ID_PESAGEM = :ID_PESAGEM
   AND TF.PESO_MAXIMO_FROTA_BALANCAO > 0
   AND TF.PESO_MINIMO_FROTA_BALANCAO > 0
 ORDER BY RO.SEQUENCIAL_ROMANEIO)sql");

// A returned row means the weighing is incomplete: its gross weight is null or zero. An ID that
// matches no weighing returns nothing and so raises no warning.
const QString kSqlPesagemSemPesoBruto = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ P.ID_PESAGEM,
       TO_CHAR(P.DATA_CRIACAO, 'DD/MM/YYYY') DATA_CRIACAO
  FROM KORVA_PEC.PESAGEM P
 WHERE P.ID_PESAGEM = :ID_PESAGEM
   AND NVL(P.PESO_BRUTO, 0) = 0)sql");

// Stands for the original's block with its own commit: the check runs
// before the invoicing run opens its transaction.
const QString kSqlGravaDiferenca = QStringLiteral(R"sql(UPDATE /*PRG# 4405*/ KORVA_VEN.ROMANEIO
   SET DIFERENCA_PESO = :DIFERENCA_PESO,
       USUARIO_LIBERACAO_PESO = NULL,
       DATA_LIBERACAO_PESO = NULL,
       JUSTIFICATIVA_LIBERACAO_PESO = NULL
 WHERE ID_PESAGEM = :ID_PESAGEM
   AND DATA_LIBERACAO_PESO IS NULL)sql");

// Reads a single load list, with the release columns that Executa needs to tell a pending
// difference from a released one.
const QString kSqlDiferencaRomaneio = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ DIFERENCA_PESO, ID_PESAGEM,
       USUARIO_LIBERACAO_PESO, JUSTIFICATIVA_LIBERACAO_PESO
  FROM KORVA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql");

const QString kPesagemObrigatoria =
    QStringLiteral("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem "
                   "para continuar com o faturamento!");

// Uses findField so that a column missing from the result is skipped. It is called from the
// afterOpen hooks, when the result's fields can be looked up.
void formatos(db::Query& q, const QStringList& campos, const QString& formato)
{
    for (const QString& c : campos)
        if (db::Field* f = q.findField(c))
            f->setDisplayFormat(formato);
}

} // namespace

VerificaPesagem::VerificaPesagem(QObject* parent)
    : VerificaPesagem(nullptr, nullptr, nullptr, parent)
{
}

// A null argument makes a query that is a child of this object and is freed with it. A query
// passed in keeps its owner, but its name, SQL and afterOpen hook are replaced here, so the caller
// can't go on using it for something else.
VerificaPesagem::VerificaPesagem(db::Query* pesagem, db::Query* pesoRomaneios, db::Query* pesoTipoFrota,
                                 QObject* parent)
    : QObject(parent), Q_Pesagem(pesagem ? pesagem : new db::Query(this)),
      Q_PesoRomaneios(pesoRomaneios ? pesoRomaneios : new db::Query(this)),
      Q_PesoTipoFrota(pesoTipoFrota ? pesoTipoFrota : new db::Query(this))
{
    Q_Pesagem->setObjectName(QStringLiteral("Q_Pesagem"));
    Q_Pesagem->setSql(kSqlPesagem);
    Q_PesoRomaneios->setObjectName(QStringLiteral("Q_PesoRomaneios"));
    Q_PesoRomaneios->setSql(kSqlPesoRomaneios);
    Q_PesoTipoFrota->setObjectName(QStringLiteral("Q_PesoTipoFrota"));
    Q_PesoTipoFrota->setSql(kSqlPesoTipoFrota);

    // The formats are set in the hook so that they are applied again at each open. They affect the
    // text the dialog shows through displayText, while the calculations read asFloat. Scale
    // figures are shown whole and load list weights with three decimals.
    Q_Pesagem->afterOpen = [this](db::Dataset&) {
        formatos(*Q_Pesagem, {QStringLiteral("QUANTIDADE_GANCHO"), QStringLiteral("QUANTIDADE_PALLET")},
                 QStringLiteral("##,##0.000"));
        formatos(*Q_Pesagem,
                 {QStringLiteral("PESO_LIQUIDO_PESAGEM"), QStringLiteral("TARA_PESAGEM"),
                  QStringLiteral("PESO_BRUTO_PESAGEM")},
                 QStringLiteral("###,###,##0"));
        formatos(*Q_Pesagem, {QStringLiteral("QTDE_CAIXAS_ROMANEIO")}, QStringLiteral("##,##0"));
        formatos(*Q_Pesagem,
                 {QStringLiteral("PESO_LIQUIDO_ROMANEIO"), QStringLiteral("PESO_BRUTO_ROMANEIO"),
                  QStringLiteral("DIFERENCA_PESO"), QStringLiteral("DIFERENCA_PESO_CAIXARIA"),
                  QStringLiteral("DIFERENCA_PESO_TENDAL")},
                 QStringLiteral("###,###,##0.000"));
    };
    Q_PesoRomaneios->afterOpen = [this](db::Dataset&) {
        formatos(*Q_PesoRomaneios, {QStringLiteral("PESO_TOTAL_GANCHO"), QStringLiteral("PESO_TOTAL_PALLET")},
                 QStringLiteral("##,##0.000"));
        formatos(*Q_PesoRomaneios, {QStringLiteral("QUANTIDADE_EXPEDIDO")}, QStringLiteral("##,##0"));
        formatos(*Q_PesoRomaneios, {QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("PESO_TOTAL_EXPEDIDO")},
                 QStringLiteral("###,###,##0.000"));
    };
    Q_PesoTipoFrota->afterOpen = [this](db::Dataset&) {
        formatos(*Q_PesoTipoFrota,
                 {QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO"), QStringLiteral("PESO_MINIMO_FROTA_BALANCAO")},
                 QStringLiteral("##,##0"));
    };
}

// The fleet type of the truck goes before the company parameters. With a fleet maximum of 80 and a
// company maximum of 50 the result is 80; if the fleet query is closed or empty it is 50. Call it
// after AbrePesoRomaneios, or the answer may belong to the previous weighing.
double VerificaPesagem::LimiteMaior() const
{
    if (Q_PesoTipoFrota->active() && !Q_PesoTipoFrota->isEmpty())
        return Q_PesoTipoFrota->fieldByName(QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO")).asFloat();
    return m_parametros.PESO_MAXIMO_BALANCAO;
}

// Follows the same choice as LimiteMaior, so both bounds come from the same source. The value is a
// positive amount that Executa negates: 80 allows a difference down to -80.
double VerificaPesagem::LimiteMenor() const
{
    if (Q_PesoTipoFrota->active() && !Q_PesoTipoFrota->isEmpty())
        return Q_PesoTipoFrota->fieldByName(QStringLiteral("PESO_MINIMO_FROTA_BALANCAO")).asFloat();
    return m_parametros.PESO_MINIMO_BALANCAO;
}

// Reopens both queries for the weighing in the current row of Q_Pesagem, so that one must be
// opened first. The dialog calls it again during a release to get fresh totals.
void VerificaPesagem::AbrePesoRomaneios()
{
    const QVariant pesagem = Q_Pesagem->isEmpty() ? QVariant()
                                                  : Q_Pesagem->fieldByName(QStringLiteral("ID_PESAGEM")).value();
    for (db::Query* q : {Q_PesoRomaneios, Q_PesoTipoFrota}) {
        q->close();
        // A null parameter equals nothing in SQL. The totals query then still gives its one row,
        // while the fleet query comes back empty and the limits fall back to the company
        // parameters.
        if (pesagem.isNull())
            q->paramByName(QStringLiteral("ID_PESAGEM")).clear();
        else
            q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(pesagem.toDouble());
        q->open();
    }
}

// Reads m_romaneio, so Executa must store it before the call. Without a weighing, the run stops
// only if the load list demands one; with a weighing, its gross weight must be filled in.
void VerificaPesagem::VerificaCompleta()
{
    if (m_romaneio.ID_PESAGEM.isNull()) {
        if (m_romaneio.OBRIGA_CONFERENCIA_PESAGEM > 0) {
            ui::Dialogs::instance().error(kPesagemObrigatoria);
            ui::Abort();
        }
        // A load list that has no weighing and needs none passes here, as there is no ID to look
        // up.
        return;
    }
    db::Query q;
    q.setSql(kSqlPesagemSemPesoBruto);
    q.paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(m_romaneio.ID_PESAGEM.toDouble());
    q.open();
    if (!q.isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("ATENÇÃO! A Pesagem número ") +
                                        q.fieldByName(QStringLiteral("ID_PESAGEM")).asString() +
                                        QStringLiteral(" do dia ") +
                                        q.fieldByName(QStringLiteral("DATA_CRIACAO")).asString() +
                                        QStringLiteral(" não possui \"Peso Bruto\" informado!"));
        ui::Abort();
    }
}

void VerificaPesagem::Executa(const Romaneio& romaneio, const Parametros& parametros)
{
    // Kept as members because VerificaCompleta, the two limits and the dialog read them later;
    // they have to be set before any of those run.
    m_romaneio = romaneio;
    m_parametros = parametros;

    // 1. Completeness.
    if (parametros.DESABILITAR_PESAGEM_BALANCAO == 0)
        VerificaCompleta();

    // 2. The weighing and the load lists on it.
    Q_Pesagem->close();
    // The query is tied to this load list's number, and a load list that has a master yields no
    // row, since the grouping inside works on the master's number.
    Q_Pesagem->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio.SEQUENCIAL_ROMANEIO);
    Q_Pesagem->open();
    AbrePesoRomaneios();
    // Read after AbrePesoRomaneios, which has just loaded the fleet bounds for this weighing.
    const double maior = LimiteMaior();
    const double menor = LimiteMenor();

    // 3. Weighed net minus shipped gross; the bounds are in band.
    const double pesoLiquido =
        Q_Pesagem->isEmpty() ? 0 : Q_Pesagem->fieldByName(QStringLiteral("PESO_LIQUIDO_PESAGEM")).asFloat();
    // Positive when the truck weighs more than its load lists say. An empty weighing counts as
    // zero, which makes the difference the shipped weight with a minus sign.
    const double diferenca =
        pesoLiquido - Q_PesoRomaneios->fieldByName(QStringLiteral("PESO_TOTAL_EXPEDIDO")).asFloat();
    // With an upper bound of 50 and a lower bound of 80, the accepted range runs from -80 to 50,
    // both ends included: 60 is outside, -40 is inside.
    const bool foraDaFaixa = diferenca > maior || diferenca < -menor;

    // 4. Recorded on every load list of the weighing not released yet.
    {
        db::Query grava;
        grava.setSql(kSqlGravaDiferenca);
        // Zero is written when the difference is in band, so a pending difference from an earlier
        // run is wiped once the weights agree. Later steps treat zero as nothing to release.
        grava.paramByName(QStringLiteral("DIFERENCA_PESO")).setAsFloat(foraDaFaixa ? diferenca : 0);
        const QVariant pesagem =
            Q_Pesagem->isEmpty() ? QVariant() : Q_Pesagem->fieldByName(QStringLiteral("ID_PESAGEM")).value();
        // With a null ID the update matches no row, so load lists without a weighing are left
        // untouched.
        if (pesagem.isNull())
            grava.paramByName(QStringLiteral("ID_PESAGEM")).clear();
        else
            grava.paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(pesagem.toDouble());
        grava.execSQL();
    }

    // 5. Decided on what the load list holds now.
    db::Query atual;
    // The stored values are read back instead of using foraDaFaixa, because the update skips load
    // lists with a release date. Such a list keeps its earlier difference and its release, and
    // must not be stopped again.
    atual.setSql(kSqlDiferencaRomaneio);
    atual.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(qint64(romaneio.SEQUENCIAL_ROMANEIO));
    atual.open();
    // If the load list isn't found there is nothing to decide on, and the run goes on.
    if (atual.isEmpty())
        return;
    // The dialog opens only for a difference that is stored, belongs to a weighing and has neither
    // a releasing user nor a justification. One of those two being filled in is enough to let the
    // invoicing pass without asking.
    if (atual.fieldByName(QStringLiteral("DIFERENCA_PESO")).asFloat() != 0 &&
        !atual.fieldByName(QStringLiteral("ID_PESAGEM")).isNull() &&
        atual.fieldByName(QStringLiteral("USUARIO_LIBERACAO_PESO")).isNull() &&
        atual.fieldByName(QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO")).isNull()) {
        // Owned here for the call only; "the application" as owner in the original.
        auto dialogo = std::make_unique<TF_VerificaPeso>(*this);
        // Set before showModal so that code running while the dialog is open can reach it; the
        // dialog's destructor sets it back to null.
        F_VerificaPeso = dialogo.get();
        const int resultado = ui::Dialogs::instance().showModal(dialogo.get());
        // The dialog is destroyed before the result is judged, so it is already gone when Abort
        // ends the run. By then it has closed Q_Pesagem and Q_PesoRomaneios.
        dialogo.reset();
        // Closing or cancelling counts as a refusal. The difference stays recorded without a
        // release, so the next run for this load list finds it again unless the weights have
        // changed.
        if (resultado != QDialog::Accepted)
            ui::Abort();
    }
}

} // namespace korva
