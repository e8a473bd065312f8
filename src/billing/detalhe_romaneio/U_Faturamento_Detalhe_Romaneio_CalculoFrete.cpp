// The freight of a load list on the closing screen: its tab, the per-order
// grids of both calculation modes, the ICMS retained on interstate freight,
// and closing, reopening and altering the freight.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/DetalheRomaneioSql.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "forms/U_Login_Confirmacao.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DetailSave.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Requires a default session to exist already. The calculation calls, the retention update and the
// commits of this file all go through it, so they see each other's changes before a commit.
db::Session& sessao() { return *db::Session::defaultSession(); }

// Shows the warning and ends the running handler. It never returns, which is why the checks in the
// button handlers need neither an else nor a return after it.
[[noreturn]] void aviso(const QString& texto)
{
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

// The per-order freight of the manual mode: a load under the vehicle's
// capacity pays the full capacity's freight, shared by weight.
const char* const kPedidoFrete = R"sql(SELECT /*PRG#4407*/ X.*,
       ROUND(CASE WHEN X.PESO_BRUTO = 0 THEN 0
                  WHEN X.PESO_BRUTO_TOTAL > X.CAPACIDADE_CARGA
                  THEN NVL(X.VALOR_FRETE, 0) * X.PESO_BRUTO + X.DESPESA_ADICIONAL
                  ELSE ROUND(X.TOTAL_FRETE_ROMANEIO / X.PESO_BRUTO_TOTAL * X.PESO_BRUTO + X.DESPESA_ADICIONAL, 2)
             END, 2) FRETE_PEDIDO
  FROM (SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL CLIENTE, C.CIDADE, C.UF, R.FRETE,
               P.VALOR_FRETE, P.VALOR_FRETE_PAGAR, NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE,
               NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL, NVL(EQ.CAPACIDADE_CARGA, 0) CAPACIDADE_CARGA,
               NVL(PB.PESO_BRUTO, 0) PESO_BRUTO, CP.DESCRICAO DESCRICAO_CATEGORIA,
               P.FRETE_VALOR_SERVICO_RETENCAO, P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO,
               P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,
               SUM(NVL(PB.PESO_BRUTO, 0)) OVER () PESO_BRUTO_TOTAL,
               SUM(NVL(P.DESPESA_ADICIONAL, 0)) OVER () DESPESA_ADICIONAL_TOTAL,
               NVL(P.VALOR_FRETE, 0) * NVL(EQ.CAPACIDADE_CARGA, 0) TOTAL_FRETE_ROMANEIO,
               SUM(NVL(P.VALOR_FRETE_PAGAR, 0)) OVER () TOTAL_FRETE_PAGAR,
               MAX(NVL(P.COBRAR_FRETE_VENDA, 0)) OVER () COBRAR_FRETE_VENDA,
               NVL(P.COBRAR_FRETE_VENDA, 0) HABILITA_FRETE_CLIENTE,
               CASE WHEN C.UF <> E.UF THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL,
               SUM(CASE WHEN C.UF <> E.UF THEN 1 ELSE 0 END) OVER () POSSUI_PEDIDO_INTERESTADUAL
          FROM KORVA_VEN.PEDIDO P
          JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
          JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
          LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
          LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
          LEFT JOIN (SELECT V.SEQUENCIAL_PEDIDO, SUM(V.PESO_BRUTO) PESO_BRUTO
                       FROM KORVA_VEN.V_PESO_BRUTO_ITEM_PEDIDO V
                       JOIN KORVA_VEN.PEDIDO PP ON PP.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO
                      WHERE PP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                      GROUP BY V.SEQUENCIAL_PEDIDO) PB ON PB.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X
 ORDER BY X.SEQUENCIAL_PEDIDO)sql";

// Sums and counts over the whole load are window functions, so each row carries the same totals
// and the code may read them from whichever row is current. An order without items in the weight
// view still appears, with weight 0, because the weights are joined from the left.
const char* const kFretePedidoAutomatico = R"sql(SELECT /*PRG#4407*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL CLIENTE, C.CIDADE, C.UF,
       R.FRETE, CP.DESCRICAO DESCRICAO_CATEGORIA, P.VALOR_FRETE, P.VALOR_FRETE_PAGAR,
       NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE, NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL,
       P.FRETE_VALOR_SERVICO_RETENCAO, P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO,
       P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,
       MAX(NVL(P.COBRAR_FRETE_VENDA, 0)) OVER () COBRAR_FRETE_VENDA,
       NVL(P.COBRAR_FRETE_VENDA, 0) HABILITA_FRETE_CLIENTE,
       NVL(PB.PESO_BRUTO, 0) PESO_BRUTO,
       SUM(CASE WHEN C.UF <> E.UF THEN 1 ELSE 0 END) OVER () POSSUI_FORA_ESTADO,
       COUNT(*) OVER () QUANTIDADE_PEDIDO,
       SUM(NVL(PB.PESO_BRUTO, 0)) OVER () PESO_BRUTO_TOTAL,
       SUM(NVL(P.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL,
       SUM(NVL(P.VALOR_FRETE_PAGAR, 0)) OVER () VALOR_FRETE_PAGAR_TOTAL
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN (SELECT V.SEQUENCIAL_PEDIDO, SUM(V.PESO_BRUTO) PESO_BRUTO
               FROM KORVA_VEN.V_PESO_BRUTO_ITEM_PEDIDO V
               JOIN KORVA_VEN.PEDIDO PP ON PP.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO
              WHERE PP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
              GROUP BY V.SEQUENCIAL_PEDIDO) PB ON PB.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)sql";

// The destination-price item of the carrier's calculation for the sector;
// an item without sector matches any sector.
const char* const kItemDestino = R"sql(LEFT JOIN LATERAL (SELECT PI.ID_PRECO_FRETE_DESTINO_ITEM, PI.TIPO_VALOR
                      FROM KORVA_VEN.PRECO_FRETE_DESTINO_ITEM PI
                     WHERE PI.ID_CALCULO_FRETE = TFV.ID_CALCULO_FRETE
                       AND (PI.ID_SETOR_ENTREGA IS NULL OR PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA::numeric)
                     ORDER BY PI.ID_SETOR_ENTREGA NULLS LAST, PI.ID_PRECO_FRETE_DESTINO_ITEM
                     LIMIT 1) PI ON TRUE)sql";

// The rates per ton are divided by 1000 to give a rate per kilogram. The delivery fee needs more
// orders than the calculation's limit and the flag PAGAR_ENTREGA: with a limit of 3, three orders
// give 0, and four orders at 80 per ton give 0.08. A missing price type counts as P, so the
// caption falls back to "Valor Frete (Kg)".
QString valoresTelaAutomatico()
{
    return QString::fromUtf8(R"sql(SELECT /*PRG#4407*/
       CASE WHEN TFV.UTILIZA_DESPESAS_DESCARGA = 1 THEN ROUND(TFV.VALOR_DESCARGA_TONELADA / 1000, 2) ELSE 0 END VALOR_DESCARGA,
       CASE WHEN :QUANTIDADE_PEDIDO::numeric > NVL(CF.QUANTIDADE_ENTREGA, 0) AND :PAGAR_ENTREGA::numeric = 1
            THEN ROUND(CF.VALOR_ENTREGA / 1000, 2) ELSE 0 END VALOR_ENTREGA,
       CASE NVL(PI.TIPO_VALOR, 'P') WHEN 'F' THEN 'Valor Frete' WHEN 'P' THEN 'Valor Frete (Kg)'
                                    WHEN 'C' THEN 'Frete Combinado' WHEN 'M' THEN 'Valor Frete (Km)' END LABEL_FRETE,
       NVL((SELECT PF.VALOR FROM KORVA_VEN.PRECO_FRETE_DESTINO_FROTA PF
              JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_TIPO = PF.CODIGO_TIPO
             WHERE PF.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM
               AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO::numeric
             ORDER BY PF.ID_PRECO_FRETE_DESTINO_FROTA LIMIT 1), 0) VALOR_FRETE,
       TFV.UTILIZA_DESPESAS_PEDAGIO, TFV.UTILIZA_DESPESAS_SEGURO, TFV.UTILIZA_DESPESAS_DESCARGA,
       TFV.UTILIZA_DESPESAS_ADICIONAIS, TFV.PERMITE_ALTERAR_PEDAGIO, TFV.PERMITE_ALTERAR_SEGURO,
       TFV.PERMITE_ALTERAR_DESCARGA, TFV.PERMITE_ALTERAR_DESP_ADICIO, TFV.VALOR_PEDAGIO, TFV.VALOR_SEGURO,
       TFV.VALOR_DESPESAS_ADICIONAIS, TFV.VALOR_DESCARGA_TONELADA, TFV.DESCONSIDERAR_CAPACIDADE
  FROM KORVA_VEN.TRANSPORTADORA_FRETE_VENDA TFV
  JOIN KORVA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = TFV.ID_CALCULO_FRETE
  )sql") + QString::fromUtf8(kItemDestino)
           + QStringLiteral(R"sql(
 WHERE TFV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TFV.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA)sql");
}

// Yields no row when the load list's carrier has no freight setup for the company, and a row with
// a null type when the setup has no matching destination item. The caller has to cope with both,
// and does so by testing for a row and comparing the type with K.
QString verificaTipoTabelaFrete()
{
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ PI.TIPO_VALOR
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.TRANSPORTADORA_FRETE_VENDA TFV
    ON TFV.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND TFV.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  )sql") + QString::fromUtf8(kItemDestino)
           + QStringLiteral(R"sql(
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql");
}

// Puts a title at the given column and the value label right beside it, so each pair takes up two
// grid columns. The title gets the value's name plus "Titulo", which is how DispoeTabelaPreco
// later finds both to hide or show them together.
QLabel* valor(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo)
{
    auto* titulo = new QLabel(QString::fromUtf8(rotulo), pai);
    titulo->setObjectName(QString::fromLatin1(nome) + QStringLiteral("Titulo"));
    g->addWidget(titulo, linha, coluna);
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    g->addWidget(l, linha, coluna + 1);
    return l;
}

// The price-table box "Tabela Frete": the carrier calculation's destination
// price for the vehicle's fleet type in the distance band of the sector.
QString sqlTabelaPreco()
{
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ T.*,
       CASE WHEN T.FAIXA_KM_INICIAL < :DISTANCIA::numeric
            THEN T.VALOR_BONUS_KM * (:DISTANCIA::numeric - T.FAIXA_KM_INICIAL) ELSE 0 END BONUS_KM,
       CASE WHEN T.PESO_MAXIMO > 0 AND T.PESO_MAXIMO < T.PESO_BRUTO_ROMANEIO
            THEN T.VALOR_BONUS_KM_PESO * (:DISTANCIA::numeric - T.FAIXA_KM_INICIAL) ELSE 0 END BONUS_PESO
  FROM (SELECT CONCAT(CF.ID_CALCULO_FRETE, ' - ', CF.DESCRICAO) DESCRICAO_TABELA,
               TF.DESCRICAO DESCRICAO_FROTA,
               PI.TIPO_VALOR,
               CASE PI.TIPO_VALOR WHEN 'F' THEN 'Valor Fechado' WHEN 'P' THEN 'Peso' WHEN 'C' THEN 'Combinado'
                                  WHEN 'K' THEN 'Faixa Kg' WHEN 'M' THEN 'Faixa Km' END DESCRICAO_TIPO_VALOR,
               EQ.CAPACIDADE_CARGA,
               TF.CAPACIDADE_KG,
               CASE WHEN PI.TIPO_VALOR = 'K'
                    THEN (SELECT MAX(FK.VALOR) FROM KORVA_VEN.PRECO_FRETE_FAIXA_KG FK
                           WHERE FK.ID_PRECO_FRETE_DESTINO_FROTA = PF.ID_PRECO_FRETE_DESTINO_FROTA
                             AND PS.PESO_LIQUIDO BETWEEN FK.PESO_INICIAL AND FK.PESO_FINAL)
                    ELSE PF.VALOR END VALOR,
               KM.FATOR, KM.TIPO, KM.VALOR_BONUS_KM, KM.VALOR_BONUS_KM_PESO, KM.FAIXA_KM_INICIAL, KM.PESO_MAXIMO,
               PS.PESO_BRUTO PESO_BRUTO_ROMANEIO
          FROM KORVA_VEN.ROMANEIO R
          JOIN KORVA_VEN.TRANSPORTADORA_FRETE_VENDA TV ON TV.CODIGO_EMPRESA = R.CODIGO_EMPRESA
                                                      AND TV.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
          JOIN KORVA_VEN.CALCULO_FRETE CF
            ON CF.ID_CALCULO_FRETE = CASE WHEN NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1 OR NVL(R.TRANSBORDO_CARGA, 0) = 1
                                          THEN TV.ID_CALCULO_TRANSBORDO ELSE TV.ID_CALCULO_FRETE END
          JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
          JOIN KORVA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = EQ.CODIGO_TIPO
          JOIN KORVA_VEN.PRECO_FRETE_DESTINO_ITEM PI ON PI.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE
          JOIN KORVA_VEN.PRECO_FRETE_DESTINO_FROTA PF ON PF.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM
                                                     AND PF.CODIGO_TIPO = EQ.CODIGO_TIPO
          JOIN KORVA_VEN.PRECO_FRETE_FAIXA_KM KM ON KM.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM
                                                AND :DISTANCIA::numeric BETWEEN KM.FAIXA_KM_INICIAL AND KM.FAIXA_KM_FINAL
         CROSS JOIN (SELECT NVL(SUM(V.PESO_BRUTO), 0) PESO_BRUTO, NVL(SUM(I.QUANTIDADE_PESO), 0) PESO_LIQUIDO
                       FROM KORVA_VEN.PEDIDO P
                       JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                       JOIN KORVA_VEN.V_PESO_BRUTO_ITEM_PEDIDO V ON V.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                      WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) PS
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND CASE WHEN NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1
                    THEN CASE WHEN PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA THEN 1 ELSE 0 END
                    WHEN EXISTS (SELECT 1
                                   FROM KORVA_VEN.ROMANEIO RC
                                   JOIN KORVA_VEN.PEDIDO PC ON PC.SEQUENCIAL_ROMANEIO = RC.SEQUENCIAL_ROMANEIO
                                   JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PC.CODIGO_CLIENTE
                                  WHERE (RC.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                                         OR RC.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO)
                                    AND C.ID_SETOR_ENTREGA = PI.ID_SETOR_ENTREGA) THEN 1
                    ELSE 0 END = 1) T)sql");
}

// The box's labels, by name, under the freight tab: the first five in the
// box itself, the others on its bonus panel.
const char* const kRotulosTabela[][3] = {
    {"lblTabela", "Tabela", "DESCRICAO_TABELA"},          {"lblValorTabela", "Valor", "VALOR"},
    {"lblTipoValor", "Tipo Valor", "DESCRICAO_TIPO_VALOR"}, {"lblTipoFrota", "Tipo Frota", "DESCRICAO_FROTA"},
    {"lblCapacidadeKg", "Capacidade Kg", "CAPACIDADE_KG"},   {"lblValorFechado", "Valor Fechado", "VALOR"},
    {"lblBonusKm", "Bônus KM", "BONUS_KM"},                  {"lblBonusPeso", "Bônus Peso", "BONUS_PESO"},
    {"lblTotalFreteTabela", "Total Frete", "VALOR_TOTAL_FRETE"},
};
// Has to agree with the order of the table above: entries 0 to 4 go to the box, entry 5 and later
// to the bonus panel. A label inserted among the first five would push the fifth one onto that
// panel.
constexpr int kRotulosNaCaixa = 5;

// The grid's footer: the sums of its freight, gross weight and freight to pay.
void rodape(QWidget* pagina, const char* nome, db::Dataset& ds,
            const std::initializer_list<std::pair<const char*, const char*>>& colunas)
{
    // A page without the footer label is simply skipped, so the routine does not depend on the
    // label having been created.
    auto* l = pagina->findChild<QLabel*>(QString::fromLatin1(nome));
    if (!l)
        return;
    QStringList partes;
    for (const auto& [campo, titulo] : colunas) {
        double soma = 0;
        const db::Field& f = ds.fieldByName(QString::fromLatin1(campo));
        // Reads the rows by index instead of moving the cursor. Moving it would fire the scroll
        // handlers and take the user's current row away while the dataset is still opening.
        for (int r = 0; r < ds.recordCount(); ++r)
            soma += f.valueAt(r).toDouble();
        partes << QStringLiteral("%1: %2").arg(QString::fromUtf8(titulo), FormatFloat(QStringLiteral("#,###,###,##0.00"), soma));
    }
    l->setText(partes.join(QStringLiteral("    ")));
}

// A column of a grid made read-only or editable.
void colunaSomenteLeitura(ui::DBGrid* grade, const char* campo, bool somenteLeitura)
{
    // The columns are changed in a copy and handed back as a whole, so the grid takes the change
    // only through setColumns below. The field name is compared without regard to case, and a name
    // that is not in the grid changes nothing.
    QList<ui::DatasetModel::Column> colunas = grade->columns();
    for (auto& c : colunas)
        if (c.fieldName.compare(QString::fromLatin1(campo), Qt::CaseInsensitive) == 0)
            c.readOnly = somenteLeitura;
    grade->setColumns(colunas);
}

// Hiding a column leaves its field in the dataset, so code that reads or writes the value works
// the same whether the user sees it or not.
void colunaVisivel(ui::DBGrid* grade, const char* campo, bool visivel)
{
    QList<ui::DatasetModel::Column> colunas = grade->columns();
    for (auto& c : colunas)
        if (c.fieldName.compare(QString::fromLatin1(campo), Qt::CaseInsensitive) == 0)
            c.visible = visivel;
    grade->setColumns(colunas);
}

} // namespace

// ---- the retention of one order ----

double TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar)
{
    // A tie goes to the even cent (Arredonda): the rule the system states for it.
    const double valor = Arredonda(FAliquota / 100 * FBase, 2);
    // With false the amount is only computed, as for a value being typed, and the grid's own post
    // stores it later. With true it goes straight to the order, which the recalculation of a whole
    // load needs because it walks rows that are not in edit.
    if (pGravar) {
        db::Params p;
        p.add(QStringLiteral("base")).setAsFloat(FBase);
        p.add(QStringLiteral("aliquota")).setAsFloat(FAliquota);
        p.add(QStringLiteral("valor")).setAsFloat(valor);
        p.add(QStringLiteral("cfop")).setAsFloat(FCFOP);
        p.add(QStringLiteral("pedido")).setAsFloat(FSeqPedido);
        // The base is written twice, as the retention base and as the service value, so after this
        // update the two are equal. For a base of 1000.00 and a rate of 12 the amount stored
        // beside them is 120.00.
        sessao().exec(QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.PEDIDO
   SET FRETE_BASE_ICMS_RETENCAO = :base, FRETE_ALIQUOTA_ICMS_RETENCAO = :aliquota,
       FRETE_VALOR_ICMS_RETENCAO = :valor, FRETE_CFOP_RETENCAO = :cfop, FRETE_VALOR_SERVICO_RETENCAO = :base
 WHERE SEQUENCIAL_PEDIDO = :pedido)sql"),
                      p);
    }
    return valor;
}

// ---- datasets and controls ----

namespace detalhe_romaneio_sql {

QString pedidoFrete() { return QString::fromUtf8(kPedidoFrete); }

// Writes back the fields the user may type in the manual grid, plus the computed retention amount
// and the service value. The row is found by the key's old value. VALOR_FRETE_PAGAR is not among
// them, so a change to it in the dataset would not reach the order through this statement.
QString pedidoFreteModifica()
{
    return QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.PEDIDO
   SET DESPESA_ADICIONAL = :DESPESA_ADICIONAL, FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO,
       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,
       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,
       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO, FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,
       VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)sql");
}

} // namespace detalhe_romaneio_sql

// Builds the queries without opening them. Both order grids hold their edits in cache and name
// their own update statement, so a post alone does not reach the database; the afterPost handlers
// apply it. These queries must exist before criaControlesFrete and ligaEventosFrete use them.
void TF_Faturamento_Detalhe_Romaneio::criaDatasetsFrete()
{
    Q_PedidoFrete = consulta("Q_PedidoFrete", detalhe_romaneio_sql::pedidoFrete());
    Q_PedidoFrete->setCachedUpdates(true);
    Q_PedidoFrete->updateSql().modifySQL = QStringList{detalhe_romaneio_sql::pedidoFreteModifica()};
    Q_FretePedidoAutomatico = consulta("Q_FretePedidoAutomatico", QString::fromUtf8(kFretePedidoAutomatico));
    Q_FretePedidoAutomatico->setCachedUpdates(true);
    // The automatic grid stores only the customer's freight and the share. The retention fields
    // are selected for it as well, but this update leaves them as they are.
    Q_FretePedidoAutomatico->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.PEDIDO
   SET VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)sql")};
    Q_ValoresTelaAutomatico = consulta("Q_ValoresTelaAutomatico", valoresTelaAutomatico());
    Q_Distancia_km = consulta("Q_Distancia_km", QStringLiteral(R"sql(SELECT /*PRG#4407*/ DISTANCIA_KM
  FROM KORVA_VEN.SETOR_ENTREGA
 WHERE CODIGO_SETOR_ENTREGA = :CODIGO_SETOR_ENTREGA::varchar)sql"));
    Q_ValorFrete = consulta("Q_ValorFrete", QStringLiteral(R"sql(SELECT /*PRG#4407*/ VALOR_FRETE
  FROM KORVA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"));
    Q_VerificaTipoTabelaFrete = consulta("Q_VerificaTipoTabelaFrete", verificaTipoTabelaFrete());
    Q_Funcionario = consulta("Q_Funcionario", QStringLiteral(R"sql(SELECT /*PRG#4407*/ f.permite_fechamento_frete_venda
  FROM korva_rh.funcionario f
 WHERE username = :usuario::varchar)sql"));
    DS_PedidoFrete = new ui::DataSource(Q_PedidoFrete, this);
    DS_FretePedidoAutomatico = new ui::DataSource(Q_FretePedidoAutomatico, this);
}

// Builds the freight tab and both order grids. Several labels are not kept in members but found
// again by object name, so a renamed label quietly stops being filled instead of failing to
// compile.
void TF_Faturamento_Detalhe_Romaneio::criaControlesFrete()
{
    b_AlterarFrete = new ui::SpeedButton({}, TBS_frete);
    b_AlterarFrete->setObjectName(QStringLiteral("b_AlterarFrete"));
    b_AlterarFrete->setText(QStringLiteral("&Alterar"));
    auto* v = new QVBoxLayout(TBS_frete);
    pnlFrete = new QFrame(TBS_frete);
    pnlFrete->setObjectName(QStringLiteral("pnlFrete"));
    auto* g = new QGridLayout(pnlFrete);
    ui::DataSource* ds = F_Faturamento->DS_Romaneio;
    edtCapacidadeVeiculo = editor(pnlFrete, g, 0, 0, "edtCapacidadeVeiculo", "Capacidade Veículo", "CAPACIDADE_CARGA", ds);
    edtCapacidadeVeiculo->setReadOnly(true);
    edtDespesaAdicional = editor(pnlFrete, g, 0, 2, "edtDespesaAdicional", "Desp. Adicional", "DESPESA_ADICIONAL_FRETE", ds);
    chkPagarEntrega = new ui::DBCheckBox(QStringLiteral("Pagar Taxa No. Entregas"), pnlFrete);
    chkPagarEntrega->setObjectName(QStringLiteral("chkPagarEntrega"));
    chkPagarEntrega->setDataSource(F_Faturamento->DS_Romaneio);
    chkPagarEntrega->setDataField(QStringLiteral("PAGAR_ENTREGA"));
    chkPagarEntrega->setValueChecked(QStringLiteral("1"));
    chkPagarEntrega->setValueUnchecked(QStringLiteral("0"));
    g->addWidget(chkPagarEntrega, 0, 4, 1, 2);
    edtValorFrete = editor(pnlFrete, g, 1, 0, "edtValorFrete", "Valor Frete (Kg)", "VALOR_FRETE_TABELA", ds);
    // The caption label is made inside the editor helper and fetched here by its name. Keeping it
    // matters because AtualizaValoresTela changes its text with the price type and the
    // calculation's warning quotes that text.
    LbValorFrete = pnlFrete->findChild<QLabel*>(QStringLiteral("lbl_edtValorFrete"));
    edtValorDescarga = editor(pnlFrete, g, 1, 2, "edtValorDescarga", "Valor Descarga", "VALOR_DESCARGA", ds);
    edtValorPedagio = editor(pnlFrete, g, 2, 0, "edtValorPedagio", "Valor Pedágio", "VALOR_PEDAGIO", ds);
    edtValorSeguro = editor(pnlFrete, g, 2, 2, "edtValorSeguro", "Valor Seguro", "VALOR_SEGURO", ds);
    lblTotalFrete = valor(pnlFrete, g, 3, 0, "lblTotalFrete", "Total Frete");
    lblDistanciaKm = valor(pnlFrete, g, 3, 2, "lblDistanciaKm", "Distância Km");
    lblValorEntrega = valor(pnlFrete, g, 3, 4, "lblValorEntrega", "Valor Entrega");
    // The returned labels are dropped for the three weights, because MostraPesosFrete looks them
    // up by these names.
    valor(pnlFrete, g, 4, 0, "lblPesoBalancao", "Peso Balanção");
    valor(pnlFrete, g, 4, 2, "lblPesoBrutoRomaneio", "Peso Bruto Romaneio");
    valor(pnlFrete, g, 4, 4, "lblPesoLiquidoRomaneio", "Peso Liquido Romaneio");
    v->addWidget(pnlFrete);
    auto* tabela = new QGroupBox(QStringLiteral("Tabela Frete"), TBS_frete);
    tabela->setObjectName(QStringLiteral("grbTabelaFrete"));
    auto* vt = new QVBoxLayout(tabela);
    auto* gt = new QGridLayout;
    vt->addLayout(gt);
    auto* bonus = new QFrame(tabela);
    bonus->setObjectName(QStringLiteral("pnlBonusTabela"));
    auto* gb = new QGridLayout(bonus);
    gb->setContentsMargins(0, 0, 0, 0);
    vt->addWidget(bonus);
    int n = 0;
    // Three pairs go in a row, each two columns wide. Entry 4, the fleet capacity, gets row 1 and
    // column 2 with its value in column 3; entry 8, the table total, is number 3 on the bonus
    // panel and opens its row 1.
    for (const auto& r : kRotulosTabela) {
        if (n < kRotulosNaCaixa)
            valor(tabela, gt, n / 3, (n % 3) * 2, r[0], r[1]);
        else
            valor(bonus, gb, (n - kRotulosNaCaixa) / 3, ((n - kRotulosNaCaixa) % 3) * 2, r[0], r[1]);
        ++n;
    }
    // The vehicle's capacity takes the fleet type's place once a vehicle is chosen.
    auto* veiculo = new QLabel(tabela);
    veiculo->setObjectName(QStringLiteral("lblCapacidadeVeiculo"));
    veiculo->hide();
    // Row 1, column 3 is the very cell that holds the fleet type's capacity, so the two labels
    // share one place. MostraCapacidade has to keep exactly one of them visible.
    gt->addWidget(veiculo, 1, 3);
    auto* acima = new QLabel(bonus);
    acima->setObjectName(QStringLiteral("lblPesoAcima"));
    gb->addWidget(acima, 2, 0, 1, 6);
    // Kept under its object name alone; AbreTabelaPreco finds it with findChild. The query only
    // feeds labels, so it is made read-only.
    auto* q = consulta("Q_TabelaPreco", sqlTabelaPreco());
    q->setReadOnly(true);
    v->addWidget(tabela);
    v->addWidget(b_AlterarFrete);
    v->addStretch(1);

    auto* vm = new QVBoxLayout(TabSheet2);
    cxGrid1DBTableView1 = new ui::DBGrid(TabSheet2);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_PedidoFrete);
    // The third value marks a column as read-only. A column set to false here needs its field in
    // pedidoFreteModifica, or what the user types would be lost at the next reopening. The
    // retained amount is stored but not typed, since it follows from base and rate.
    cxGrid1DBTableView1->setColumns({
        {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), true},
        {QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("Categoria"), true},
        {QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), true},
        {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), true},
        {QStringLiteral("PESO_BRUTO"), QStringLiteral("Peso Bruto"), true},
        {QStringLiteral("DESPESA_ADICIONAL"), QStringLiteral("Despesas Adicionais"), false},
        {QStringLiteral("VALOR_FRETE"), QStringLiteral("Frete à Receber Cliente"), false},
        {QStringLiteral("VALOR_FRETE_PAGAR"), QStringLiteral("Frete à Pagar Transp."), true},
        {QStringLiteral("FRETE_PEDIDO"), QStringLiteral("Frete Pedido"), true},
        {QStringLiteral("RATEIO_FRETE"), QStringLiteral("Rateio Frete"), false},
        {QStringLiteral("FRETE_BASE_ICMS_RETENCAO"), QStringLiteral("Base Retenção ICMS"), false},
        {QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO"), QStringLiteral("Alíquota Retenção"), false},
        {QStringLiteral("FRETE_VALOR_ICMS_RETENCAO"), QStringLiteral("Valor ICMS Retido"), true},
        {QStringLiteral("FRETE_CFOP_RETENCAO"), QStringLiteral("Nat. Operação"), false},
    });
    vm->addWidget(cxGrid1DBTableView1, 1);
    auto* rodapeManual = new QLabel(TabSheet2);
    rodapeManual->setObjectName(QStringLiteral("lblRodapePedidoFrete"));
    rodapeManual->setAlignment(Qt::AlignRight);
    vm->addWidget(rodapeManual);

    auto* va = new QVBoxLayout(TabFreteAutomatico);
    cxGridDBTableView1 = new ui::DBGrid(TabFreteAutomatico);
    cxGridDBTableView1->setObjectName(QStringLiteral("cxGridDBTableView1"));
    cxGridDBTableView1->setDataSource(DS_FretePedidoAutomatico);
    // Only the customer's freight and the share can be typed here, the same two fields the
    // automatic dataset's update statement writes. The scroll handler and HabilitaBotoesFrete may
    // lock them further at run time.
    cxGridDBTableView1->setColumns({
        {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("Pedido"), true},
        {QStringLiteral("DESCRICAO_CATEGORIA"), QStringLiteral("Categoria"), true},
        {QStringLiteral("CLIENTE"), QStringLiteral("Cliente"), true},
        {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), true},
        {QStringLiteral("PESO_BRUTO"), QStringLiteral("Peso Bruto"), true},
        {QStringLiteral("VALOR_FRETE"), QStringLiteral("Frete à Receber Cliente"), false},
        {QStringLiteral("VALOR_FRETE_PAGAR"), QStringLiteral("Frete à Pagar Transp."), true},
        {QStringLiteral("RATEIO_FRETE"), QStringLiteral("Rateio Frete"), false},
    });
    va->addWidget(cxGridDBTableView1, 1);
    auto* rodapeAutomatico = new QLabel(TabFreteAutomatico);
    rodapeAutomatico->setObjectName(QStringLiteral("lblRodapeFreteAutomatico"));
    rodapeAutomatico->setAlignment(Qt::AlignRight);
    va->addWidget(rodapeAutomatico);
}

// Must run after the queries, controls and buttons exist and before the order queries are first
// opened, because their afterOpen handlers set the formats, fill the footers and carry the freight
// total into the load list.
void TF_Faturamento_Detalhe_Romaneio::ligaEventosFrete()
{
    using ui::on;
    on(b_CalcularFrete, &QAbstractButton::clicked, this, [this] { b_CalcularFreteClick(b_CalcularFrete); });
    on(b_FecharFrete, &QAbstractButton::clicked, this, [this] { b_FecharFreteClick(b_FecharFrete); });
    on(b_AlterarFrete, &QAbstractButton::clicked, this, [this] { b_AlterarFreteClick(b_AlterarFrete); });
    edtValorFrete->onExit = [this](QObject* s) { DBEdit101Exit(s); };
    cxGrid1DBTableView1->onEnter = [this](QObject* s) { cxGrid1Enter(s); };
    cxGrid1DBTableView1->onExit = [this](QObject* s) { cxGrid1Exit(s); };
    Q_PedidoFrete->afterOpen = [this](db::Dataset& d) { Q_PedidoFreteAfterOpen(d); };
    Q_PedidoFrete->beforePost = [this](db::Dataset& d) { Q_PedidoFreteBeforePost(d); };
    Q_PedidoFrete->afterPost = [this](db::Dataset& d) { Q_PedidoFreteAfterPost(d); };
    Q_PedidoFrete->afterScroll = [this](db::Dataset& d) { Q_PedidoFreteAfterScroll(d); };
    // Notes the row as soon as an edit begins, so that a retention value typed afterwards is
    // computed from that row.
    Q_PedidoFrete->afterEdit = [this](db::Dataset&) { cxGrid1DBTableView1EditChanged(); };
    Q_FretePedidoAutomatico->afterOpen = [this](db::Dataset& d) { Q_FretePedidoAutomaticoAfterOpen(d); };
    Q_FretePedidoAutomatico->afterPost = [this](db::Dataset& d) { Q_FretePedidoAutomaticoAfterPost(d); };
    Q_FretePedidoAutomatico->afterScroll = [this](db::Dataset& d) { Q_FretePedidoAutomaticoAfterScroll(d); };
}

// ---- small routines ----

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() const
{
    // Parameters that are not open count as manual mode, so the mode can be asked for before they
    // are loaded without touching a closed query.
    return Q_Parametros->active() && Q_Parametros->fieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO")).asFloat() != 0;
}

// The closing date alone decides. The closing user is stored beside it but is not asked here, so
// clearing the date is what reopens the freight.
bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() const { return !campoRomaneio("DATA_FECHAMENTO_FRETE").isNull(); }

// Answers for the user name passed in, not for the logged-in user, so it also serves the
// confirming user of b_AlterarFreteClick. A name with no employee row, or a flag other than 1,
// means no permission.
bool TF_Faturamento_Detalhe_Romaneio::PermiteFechamentoFrete(const QString& Usuario)
{
    Q_Funcionario->close();
    Q_Funcionario->paramByName(QStringLiteral("usuario")).setAsString(Usuario);
    Q_Funcionario->open();
    return !Q_Funcionario->isEmpty()
           && Q_Funcionario->fieldByName(QStringLiteral("PERMITE_FECHAMENTO_FRETE_VENDA")).asFloat() == 1;
}

// The load list saved and put back into edit, without the exit handler of
// the edit that may have started it.
void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioFrete()
{
    db::Query& r = romaneio();
    // Without a pending edit there is nothing to save, and the load list is then also not put into
    // edit. Callers that want to write a field afterwards therefore call editaRomaneio themselves.
    if (!editando(r))
        return;
    DetailSave::save(r, OnCommit, [] { editaRomaneio(); });
    editaRomaneio();
}

// Reopens only the grid of the current mode. Opening has an effect beyond display: the afterOpen
// handler may put the orders' total into the load list's freight and so leave the load list in
// edit.
void TF_Faturamento_Detalhe_Romaneio::ReabreFretePedido()
{
    db::Query& q = FreteAutomatico() ? *Q_FretePedidoAutomatico : *Q_PedidoFrete;
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    q.open();
}

namespace {

// The box with the bonus panel of a closed value with bonuses, without it
// (and with the value and its type) otherwise.
void DispoeTabelaPreco(TF_Faturamento_Detalhe_Romaneio& t, bool bonus)
{
    // Each widget is looked up by name and skipped if absent, so the layout can be set without
    // relying on the whole box being there.
    if (auto* painel = t.findChild<QFrame*>(QStringLiteral("pnlBonusTabela")))
        painel->setVisible(bonus);
    for (const char* nome : {"lblValorTabela", "lblValorTabelaTitulo", "lblTipoValor", "lblTipoValorTitulo"})
        if (auto* l = t.findChild<QLabel*>(QString::fromLatin1(nome)))
            l->setVisible(!bonus);
    if (auto* caixa = t.findChild<QGroupBox*>(QStringLiteral("grbTabelaFrete")))
        caixa->setFixedHeight(bonus ? 165 : 96);
    t.pnlFrete->setMinimumHeight(bonus ? 177 : 119);
}

// The box's capacity: the vehicle's when the load list has one, else the
// fleet type's.
void MostraCapacidade(TF_Faturamento_Detalhe_Romaneio& t, bool doVeiculo)
{
    // Both labels must exist before either is touched, since they share one grid cell and changing
    // only one could leave the cell empty or doubly filled.
    auto* frota = t.findChild<QLabel*>(QStringLiteral("lblCapacidadeKg"));
    auto* veiculo = t.findChild<QLabel*>(QStringLiteral("lblCapacidadeVeiculo"));
    if (!frota || !veiculo)
        return;
    veiculo->setText(doVeiculo ? FormatFloat(QStringLiteral(",0.000"), campoRomaneio("CAPACIDADE_CARGA").asFloat())
                               : QString());
    veiculo->setVisible(doVeiculo);
    frota->setVisible(!doVeiculo);
}

// Reopens the price-table query for the load list and the sector's distance and fills the box from
// its current row. The distance comes from Q_Distancia_km, so that query has to be refreshed first
// whenever the sector has changed.
void AbreTabelaPreco(TF_Faturamento_Detalhe_Romaneio& t)
{
    auto* q = t.findChild<db::Query*>(QStringLiteral("Q_TabelaPreco"));
    if (!q)
        return;
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    // Without a known distance 0 is passed, so only a distance band that includes 0 can match and
    // otherwise the box is cleared.
    q->paramByName(QStringLiteral("DISTANCIA"))
        .setAsFloat(t.Q_Distancia_km->active() && !t.Q_Distancia_km->isEmpty()
                        ? t.Q_Distancia_km->fieldByName(QStringLiteral("DISTANCIA_KM")).asFloat()
                        : 0);
    q->open();
    const bool vazio = q->isEmpty();
    const auto numero = [q](const char* c) { return q->fieldByName(QString::fromLatin1(c)).asFloat(); };
    // The total exists only here and is no column of the query. With a price of 500, a band
    // starting at km 200, a bonus of 2 per km and a distance of 250, the kilometre bonus is 2 × 50
    // = 100 and the total is 600 when no weight bonus applies.
    const double total = vazio ? 0 : numero("VALOR") + numero("BONUS_KM") + numero("BONUS_PESO");
    // The third entry of each label names its field and also picks the format. The total has to be
    // tested before the general case, because asking the query for a field of that name would not
    // find one; names starting with DESCRICAO are shown as text and the rest as money.
    for (const auto& r : kRotulosTabela) {
        auto* l = t.findChild<QLabel*>(QString::fromLatin1(r[0]));
        const QString campo = QString::fromLatin1(r[2]);
        if (!l)
            continue;
        if (vazio)
            l->clear();
        else if (campo == QLatin1String("VALOR_TOTAL_FRETE"))
            l->setText(FormatFloat(QStringLiteral("##,###,##0.00"), total));
        else if (campo == QLatin1String("CAPACIDADE_KG"))
            l->setText(FormatFloat(QStringLiteral(",0.000"), q->fieldByName(campo).asFloat()));
        else if (campo.startsWith(QLatin1String("DESCRICAO")))
            l->setText(q->fieldByName(campo).asString());
        else
            l->setText(FormatFloat(QStringLiteral("##,###,##0.00"), q->fieldByName(campo).asFloat()));
    }
    if (auto* acima = t.findChild<QLabel*>(QStringLiteral("lblPesoAcima")))
        acima->setText(vazio || q->fieldByName(QStringLiteral("PESO_MAXIMO")).isNull()
                           ? QString()
                           : QStringLiteral("(Acima Peso Combinado ")
                                 + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(numero("PESO_MAXIMO"), 'f', 3)
                                 + QStringLiteral(" Kg)"));
    const QString tipo = vazio ? QString() : q->fieldByName(QStringLiteral("TIPO_VALOR")).asString();
    auto* valorTabela = t.findChild<QLabel*>(QStringLiteral("lblValorTabela"));
    // For this type the price label, already filled by the loop above, is overwritten with the
    // factor and what it applies to. It has to come after the loop, and a band type other than R
    // or C leaves the plain price standing.
    if (tipo == QLatin1String("M") && valorTabela) {
        QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
        // Drops the thousands point, so a factor is not read as a grouped amount. With format g
        // and 15 digits, 1.5 is shown as 1,5 without trailing zeros.
        brasil.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString faixa = q->fieldByName(QStringLiteral("TIPO")).asString();
        const QString fator = QStringLiteral("- Fator:") + brasil.toString(numero("FATOR"), 'g', 15);
        if (faixa == QLatin1String("R"))
            valorTabela->setText(fator + QStringLiteral(" Peso Real(Bruto) qdo acima da capacidade"));
        else if (faixa == QLatin1String("C"))
            valorTabela->setText(fator + QStringLiteral(" Capacidade Frota"));
    }
    DispoeTabelaPreco(t, tipo == QLatin1String("FB"));
    MostraCapacidade(t, campoRomaneio("CODIGO_VEICULO").asFloat() > 0);
}

} // namespace

// The distance of the load list's sector, as the tab shows it.
void TF_Faturamento_Detalhe_Romaneio::ReabreDistancia()
{
    // Looks the sector up by its code, and the query stays open afterwards because AbreTabelaPreco
    // takes the distance from it. A sector that isn't found clears the label instead of showing 0.
    Q_Distancia_km->close();
    Q_Distancia_km->paramByName(QStringLiteral("CODIGO_SETOR_ENTREGA")).setValue(campoRomaneio("CODIGO_SETOR_ENTREGA").value());
    Q_Distancia_km->open();
    lblDistanciaKm->setText(Q_Distancia_km->isEmpty()
                                ? QString()
                                : QLocale(QLocale::Portuguese, QLocale::Brazil)
                                      .toString(Q_Distancia_km->fieldByName(QStringLiteral("DISTANCIA_KM")).asFloat(), 'f', 2));
}

void TF_Faturamento_Detalhe_Romaneio::ReabreTabelaPreco() { AbreTabelaPreco(*this); }

void TF_Faturamento_Detalhe_Romaneio::MostraCapacidadeVeiculo()
{
    // Only ever switches to the vehicle's capacity. Without a vehicle the box stays as it is, and
    // the fleet type's capacity comes back the next time AbreTabelaPreco runs.
    if (campoRomaneio("CODIGO_VEICULO").asFloat() > 0)
        MostraCapacidade(*this, true);
}

// The weighing's net weight and the load's weights on the tab.
void TF_Faturamento_Detalhe_Romaneio::MostraPesosFrete()
{
    // A query that is closed or has no row gives an empty label, so a missing weighing can be told
    // from a weight of zero.
    const auto mostra = [this](const char* nome, db::Query& q, const char* campo, const char* formato) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(nome)))
            l->setText(!q.active() || q.isEmpty()
                           ? QString()
                           : FormatFloat(QString::fromLatin1(formato), q.fieldByName(QString::fromLatin1(campo)).asFloat()));
    };
    mostra("lblPesoBalancao", *Q_Pesagem, "PESO_LIQUIDO", "#,###,###,##0.00");
    mostra("lblPesoBrutoRomaneio", *Q_PesoBruto, "PESO_BRUTO", "#,###,###,##0.000");
    mostra("lblPesoLiquidoRomaneio", *Q_PesoBruto, "PESO_LIQUIDO", "#,###,###,##0.000");
}

void TF_Faturamento_Detalhe_Romaneio::ReabreValorFrete()
{
    // Shows the freight total and then refills the price box, the pair of steps needed after each
    // calculation. The distance is not read again here, so callers that changed the sector reopen
    // it beforehand.
    MostraTotalFrete();
    AbreTabelaPreco(*this);
}

// "Total Frete": the stored freight, read again after each calculation the
// database made; a value the screen set and has not saved yet is the one
// it shows, since that is what the next save writes.
void TF_Faturamento_Detalhe_Romaneio::MostraTotalFrete()
{
    const QString formato = QStringLiteral("#,###,###,##0.0000");
    const db::Field& naTela = campoRomaneio("VALOR_FRETE");
    // Both conditions matter: outside an edit, or with the field unchanged, the database may hold
    // a newer value than the screen, because the calculation functions write the load list
    // directly.
    if (editando(romaneio()) && naTela.value() != naTela.oldValue()) {
        lblTotalFrete->setText(naTela.isNull() ? QString() : FormatFloat(formato, naTela.asFloat()));
        return;
    }
    Q_ValorFrete->close();
    Q_ValorFrete->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_ValorFrete->open();
    // Set again after each opening, just before displayText uses it, so that both branches show
    // the freight with four decimals.
    Q_ValorFrete->fieldByName(QStringLiteral("VALOR_FRETE")).setDisplayFormat(formato);
    lblTotalFrete->setText(Q_ValorFrete->isEmpty() ? QString()
                                                   : Q_ValorFrete->fieldByName(QStringLiteral("VALOR_FRETE")).displayText());
}

// ---- opening for freight ----

void TF_Faturamento_Detalhe_Romaneio::AbreFrete()
{
    // Opens the tab in a fixed order: distance first, because the price box needs it, then totals
    // and weights, then the controls of the mode, and last the calculation and the retention
    // columns, which depend on the order grid.
    const bool automatico = FreteAutomatico();
    const double numero = campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat();
    ReabreDistancia();
    ReabreValorFrete();
    MostraPesosFrete();
    // In automatic mode the rates come from the carrier's table, so the four fields can't be typed
    // in; in manual mode they are open. The edit style is changed along with the flag so that the
    // look matches.
    for (ui::DBEdit* e : {edtValorFrete, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
        e->setReadOnly(automatico);
        EstiloEdicaoControle(e, !automatico);
    }
    b_AlterarFrete->setVisible(automatico);
    ToolBarBand::setButtonVisible(b_CalcularFrete, automatico);
    ToolBarBand::setButtonVisible(b_FecharFrete, true);
    PageControl1->setTabVisible(PageControl1->indexOf(TabFreteAutomatico), automatico);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), !automatico);
    // The grid is opened before AtualizaValoresTela, which returns at once while the grid is
    // closed and takes the number of orders from it for the delivery fee.
    if (automatico) {
        Q_FretePedidoAutomatico->close();
        Q_FretePedidoAutomatico->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero);
        Q_FretePedidoAutomatico->open();
        AtualizaValoresTela();
        HabilitaBotoesFrete();
        CalculaFrete();
    } else {
        const int modalidade = int(campoRomaneio("CODIGO_MODALIDADE_FRETE").asFloat());
        // In manual mode the rate can be typed only for freight modes 0 and 3; for the others the
        // field is disabled and drawn as such.
        const bool editavel = modalidade == 0 || modalidade == 3;
        edtValorFrete->setEnabled(editavel);
        EstiloEdicaoControle(edtValorFrete, editavel);
        CalculaFrete();
        HabilitaBotoesFrete();
    }
    vReterICMSFrete = false;
    if (!automatico) {
        // CalculaFrete does not open the grid when the load list has no rate at all, so it is
        // opened here before its first row is asked about interstate orders.
        if (!Q_PedidoFrete->active())
            ReabreFretePedido();
        // Retention needs four things at once: a grid with rows, at least one order whose customer
        // is in another state than the company, the parameter switched on, and freight type E on
        // the load list. The interstate count is the same on each row, so the current row is
        // enough.
        vReterICMSFrete = !Q_PedidoFrete->isEmpty()
                          && Q_PedidoFrete->fieldByName(QStringLiteral("POSSUI_PEDIDO_INTERESTADUAL")).asFloat() >= 1
                          && Q_Parametros->fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE")).asFloat() == 1
                          && campoRomaneio("FRETE").asString() == QLatin1String("E");
    }
    // Runs in both modes, so the columns are hidden again when a load list without retention
    // follows one that had it.
    for (const char* c : {"FRETE_BASE_ICMS_RETENCAO", "FRETE_ALIQUOTA_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO",
                          "FRETE_CFOP_RETENCAO"})
        colunaVisivel(cxGrid1DBTableView1, c, vReterICMSFrete);
}

// ---- the calculation ----

void TF_Faturamento_Detalhe_Romaneio::CalculaFrete()
{
    // In automatic mode nothing is computed here: the orders are read again and the columns
    // adjusted. The calculation itself is started only by the user, in b_CalcularFreteClick.
    if (FreteAutomatico()) {
        ReabreFretePedido();
        VisibilidadeColunasFrete(cxGridDBTableView1, *Q_FretePedidoAutomatico);
        return;
    }
    const db::Field& taxa = campoRomaneio("VALOR_FRETE_TABELA");
    // A rate that was never entered and a rate of 0 are kept apart. Both set the freight to 0, but
    // without any rate the order grid is not reopened.
    if (taxa.isNull()) {
        editaRomaneio();
        campoRomaneio("VALOR_FRETE").setAsFloat(0);
    } else if (taxa.asFloat() <= 0 || campoRomaneio("CODIGO_VEICULO").asFloat() == 0) {
        editaRomaneio();
        campoRomaneio("VALOR_FRETE").setAsFloat(0);
        ReabreFretePedido();
    } else {
        // The database function gets only the load list's key and so reads the rate and the
        // vehicle from the stored row. What is still in edit has to be saved before the call.
        GravaRomaneioFrete();
        // Posting runs Q_PedidoFreteAfterPost, which may call this method again. That inner call
        // does not post a second time, because the handler has reopened the grid by then and it is
        // no longer in edit.
        if (Q_PedidoFrete->active() && editando(*Q_PedidoFrete))
            Q_PedidoFrete->post();
        // The grid shows what the calculation left, also when it failed.
        const auto reabre = qScopeGuard([this] { ReabreFretePedido(); });
        sessao().call(QStringLiteral("korva_ven.pkg_romaneio__calcular_frete_manual"), {campoRomaneio("SEQUENCIAL_ROMANEIO").value()});
    }
    // The total is shown after the guard has reopened the grid, since the reopening may have put a
    // new value into the load list that MostraTotalFrete is meant to prefer.
    MostraTotalFrete();
    if (Q_PedidoFrete->active())
        VisibilidadeColunasFrete(cxGrid1DBTableView1, *Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::VisibilidadeColunasFrete(ui::DBGrid* Grade, db::Query& Grid)
{
    // Freight mode 0 governs what is paid to the carrier: the amount to pay and the share are
    // shown only then. The customer's freight depends instead on whether at least one order
    // charges it, a maximum that each row repeats.
    const bool emitente = int(campoRomaneio("CODIGO_MODALIDADE_FRETE").asFloat()) == 0;
    colunaVisivel(Grade, "VALOR_FRETE_PAGAR", emitente);
    colunaVisivel(Grade, "RATEIO_FRETE", emitente);
    colunaVisivel(Grade, "VALOR_FRETE",
                  !Grid.isEmpty() && Grid.fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).asFloat() > 0);
}

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool)
{
    db::Query q;
    // An aggregate without grouping gives exactly one row, so the fields can be read without
    // testing for an empty result; a load without containers shows up as a count of 0. With
    // containers at 1200 and 1500 the value compared is 1500, the largest.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NVL(MAX(C.VALOR_FRETE), 0) VALOR_FRETE, COUNT(DISTINCT C.ID_CONTAINER) QUANTIDADE
  FROM KORVA_VEN.CONTAINER C
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"));
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    q.open();
    const double container = q.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat();
    db::Field& frete = campoRomaneio("VALOR_FRETE");
    // Asks nothing when there is no container or the values already agree, so leaving the rate
    // field again and again does not repeat the question.
    if (q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() < 1 || container == frete.asFloat())
        return;
    frete.setDisplayFormat(QStringLiteral("#,###,###,##0.0000"));
    const QString texto = QStringLiteral("O Valor do Frete informado no Container(") + db::formatFloat(frete.displayFormat(), container)
                          + QStringLiteral(") está diferente do valor informado no Fechamento dessa tela(")
                          + db::formatFloat(frete.displayFormat(), frete.asFloat()) + QStringLiteral(").")
                          + QStringLiteral("\rDeseja usar o valor informado no Container?");
    // Any answer other than Yes keeps the value on the screen, and the caller goes on as if there
    // had been no difference.
    if (ui::Dialogs::instance().message(texto, ui::MsgType::Warning, ui::Yes | ui::No, QStringLiteral(".:: Atenção ::."))
        != ui::Yes)
        return;
    // The load list must be in edit before the field is written. The value stays pending and is
    // not saved by this method.
    editaRomaneio();
    frete.setAsFloat(container);
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela()
{
    // Cleared before the tests below, so each early return leaves all four permissions off and
    // none survives from the carrier shown before.
    vPermiteAlterarPedagio = vPermiteAlterarSeguro = vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
    // The load list has to be in edit because fields are set further down, and the order grid has
    // to be open because the number of orders comes from it.
    if (!Q_Parametros->active() || !editando(romaneio()) || !Q_FretePedidoAutomatico->active() || !FreteAutomatico())
        return;
    db::Query& v = *Q_ValoresTelaAutomatico;
    v.close();
    v.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(campoRomaneio("SEQUENCIAL_TRANSPORTADORA").value());
    v.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campoRomaneio("CODIGO_EMPRESA").value());
    v.paramByName(QStringLiteral("ID_SETOR_ENTREGA")).setValue(campoRomaneio("ID_SETOR_ENTREGA").value());
    v.paramByName(QStringLiteral("CODIGO_VEICULO")).setValue(campoRomaneio("CODIGO_VEICULO").value());
    v.paramByName(QStringLiteral("QUANTIDADE_PEDIDO"))
        .setAsFloat(Q_FretePedidoAutomatico->isEmpty()
                        ? 0
                        : Q_FretePedidoAutomatico->fieldByName(QStringLiteral("QUANTIDADE_PEDIDO")).asFloat());
    v.paramByName(QStringLiteral("PAGAR_ENTREGA")).setAsFloat(campoRomaneio("PAGAR_ENTREGA").asFloat() == 1 ? 1 : 0);
    v.open();
    if (v.isEmpty())
        return;
    // An expense can be altered only if the carrier uses it and also allows the change; one of the
    // two flags alone is not enough.
    const auto um = [&v](const char* c) { return v.fieldByName(QString::fromLatin1(c)).asFloat() == 1; };
    vPermiteAlterarPedagio = um("UTILIZA_DESPESAS_PEDAGIO") && um("PERMITE_ALTERAR_PEDAGIO");
    vPermiteAlterarSeguro = um("UTILIZA_DESPESAS_SEGURO") && um("PERMITE_ALTERAR_SEGURO");
    vPermiteAlterarDescarga = um("UTILIZA_DESPESAS_DESCARGA") && um("PERMITE_ALTERAR_DESCARGA");
    vPermiteAlterarDespAdic = um("UTILIZA_DESPESAS_ADICIONAIS") && um("PERMITE_ALTERAR_DESP_ADICIO");
    LbValorFrete->setText(v.fieldByName(QStringLiteral("LABEL_FRETE")).asString());
    lblValorEntrega->setText(v.fieldByName(QStringLiteral("VALOR_ENTREGA")).displayText());
    // A closed freight or one altered with a justification keeps its stored values. Without this
    // stop, opening the screen would replace them with the carrier's table. The captions above are
    // refreshed in any case, since they only describe.
    if (FreteFechado() || !campoRomaneio("JUSTIFICATIVA_ALTERACAO_FRETE").asString().isEmpty())
        return;
    const auto valor = [&v](const char* c) { return v.fieldByName(QString::fromLatin1(c)).value(); };
    campoRomaneio("VALOR_FRETE_TABELA").setValue(valor("VALOR_FRETE"));
    campoRomaneio("VALOR_PEDAGIO").setValue(valor("VALOR_PEDAGIO"));
    campoRomaneio("VALOR_SEGURO").setValue(valor("VALOR_SEGURO"));
    campoRomaneio("DESPESA_ADICIONAL_FRETE").setValue(valor("VALOR_DESPESAS_ADICIONAIS"));
    const double tonelada = v.fieldByName(QStringLiteral("VALOR_DESCARGA_TONELADA")).asFloat();
    const double capacidade = campoRomaneio("CAPACIDADE_CARGA").asFloat();
    // A weight query that is closed or empty counts as 0, and then the capacity decides the
    // unloading cost unless the carrier ignores it.
    const double pesoBruto = Q_PesoBruto->active() && !Q_PesoBruto->isEmpty() ? Q_PesoBruto->field(0).asFloat() : 0;
    const bool pelaCapacidade = capacidade >= pesoBruto && v.fieldByName(QStringLiteral("DESCONSIDERAR_CAPACIDADE")).asFloat() != 1;
    // The price per ton is turned into one per kilogram and applied to the capacity or the gross
    // weight. At 30 per ton and a capacity of 12000 kg, a load of 9500 kg costs 0.03 × 12000 =
    // 360, while one of 14000 kg costs 420. If the carrier ignores the capacity, the 9500 kg cost
    // 285.
    campoRomaneio("VALOR_DESCARGA").setAsFloat(tonelada / 1000 * (pelaCapacidade ? capacidade : pesoBruto));
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete()
{
    const bool automatico = FreteAutomatico();
    const bool emitente = int(campoRomaneio("CODIGO_MODALIDADE_FRETE").asFloat()) == 0;
    // In manual mode a freight mode other than 0 leaves the buttons just as AbreFrete set them.
    if (!automatico && !emitente)
        return;
    // The employee query runs only for freight mode 0. For the other modes the right is false from
    // the start, so the closing button is disabled.
    const bool permite = emitente && PermiteFechamentoFrete(UsuarioBanco());
    const bool fechado = FreteFechado();
    b_FecharFrete->setText(permite && fechado ? QStringLiteral("Reabrir Frete") : QStringLiteral("Fechar Frete"));
    b_FecharFrete->setEnabled(permite);
    if (permite)
        ToolBarBand::setButtonVisible(b_FecharFrete, true);
    if (!automatico)
        return;
    // Open means that the user has the right and the freight is not closed. Calculating, altering
    // and the whole freight tab depend on this one value, so they are enabled and disabled
    // together.
    const bool aberto = permite && !fechado;
    b_CalcularFrete->setEnabled(aberto);
    b_AlterarFrete->setEnabled(aberto);
    TBS_frete->setEnabled(aberto);
    // The general panel follows the freight only for freight mode 0. For the other modes it stays
    // enabled, even though the value above is false for them.
    Panel1->setEnabled(!emitente || aberto);
    if (F_Faturamento->frete && aberto) {
        // The distance comes before the price box, because the box is queried with it.
        ReabreDistancia();
        ReabreTabelaPreco();
    }
    if (F_Faturamento->frete) {
        const bool congelado = emitente && permite && fechado;
        colunaSomenteLeitura(cxGridDBTableView1, "VALOR_FRETE", congelado);
        colunaSomenteLeitura(cxGridDBTableView1, "RATEIO_FRETE", congelado);
        const int modalidade = int(campoRomaneio("CODIGO_MODALIDADE_FRETE").asFloat());
        if ((modalidade == 0 || modalidade == 3) && Q_FretePedidoAutomatico->active()
            && Q_FretePedidoAutomatico->recordCount() == 1)
            colunaSomenteLeitura(cxGridDBTableView1, "RATEIO_FRETE", false);
    }
}

// ---- buttons ----

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(QObject*)
{
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja calcular o frete ?")))
        return;
    // Saved before the checks, because the price type is looked up from the stored load list and
    // its carrier, not from what is still being typed.
    GravaRomaneioFrete();
    Q_VerificaTipoTabelaFrete->close();
    Q_VerificaTipoTabelaFrete->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_VerificaTipoTabelaFrete->paramByName(QStringLiteral("ID_SETOR_ENTREGA")).setValue(campoRomaneio("ID_SETOR_ENTREGA").value());
    Q_VerificaTipoTabelaFrete->open();
    // No row, or a null type, passes this test; only type K is turned away here.
    if (!Q_VerificaTipoTabelaFrete->isEmpty()
        && Q_VerificaTipoTabelaFrete->fieldByName(QStringLiteral("TIPO_VALOR")).asString() == QLatin1String("K"))
        aviso(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
                             "somente no programa de Fechamento Frete Venda."));
    if (FreteFechado())
        aviso(QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
                             "operação deverá ser desfeito o fechamento do mesmo !"));
    if (campoRomaneio("VALOR_FRETE_TABELA").asFloat() == 0)
        aviso(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o ") + LbValorFrete->text()
              + QStringLiteral(", existente no quadro \"Fretes\" !"));
    validarFreteContainer(false);
    // A row still being edited is posted first, and its afterPost handler applies and commits it,
    // so the calculation works with the shares and values the user has just typed.
    if (Q_FretePedidoAutomatico->active() && editando(*Q_FretePedidoAutomatico))
        Q_FretePedidoAutomatico->post();
    sessao().call(QStringLiteral("korva_ven.pkg_romaneio__calcular_frete_automatico"), {campoRomaneio("SEQUENCIAL_ROMANEIO").value()});
    // The grid is reopened before the freight is shown, since its afterOpen handler may set the
    // load list's freight to the new sum and MostraTotalFrete then shows that pending value.
    ReabreFretePedido();
    Q_Distancia_km->refresh();
    ReabreValorFrete();
    ui::Dialogs::instance().information(QStringLiteral("Frete Calculado !"));
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(QObject*)
{
    if (campoRomaneio("SEQUENCIAL_TRANSPORTADORA").asFloat() == 0)
        aviso(QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."));
    if (campoRomaneio("CODIGO_VEICULO").asFloat() == 0)
        aviso(QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."));
    // Only the enabling of the button guarded the right; the handler checks it itself.
    if (!PermiteFechamentoFrete(UsuarioBanco()))
        ui::Abort();
    // Read once before the question and kept, so the question asked and the branch taken below
    // can't differ once the fields start to change.
    const bool fechado = FreteFechado();
    if (!ui::Dialogs::instance().question(fechado ? QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?")
                                                  : QStringLiteral("Deseja fechar o cálculo do frete ?")))
        return;
    editaRomaneio();
    if (fechado) {
        // Date and user are cleared and set as a pair. The date is what counts as closed, and
        // leaving the user behind would name someone for a closing that no longer exists.
        campoRomaneio("DATA_FECHAMENTO_FRETE").clear();
        campoRomaneio("USUARIO_FECHAMENTO_FRETE").clear();
    } else {
        // The date comes from the server and not from the workstation, so closings made at
        // different stations share one clock.
        campoRomaneio("DATA_FECHAMENTO_FRETE").setValue(DataServidor());
        campoRomaneio("USUARIO_FECHAMENTO_FRETE").setAsString(UsuarioBanco());
    }
    GravaRomaneioFrete();
    // Comes after the save so that the caption and the locks follow the new state; the same button
    // then offers the opposite action.
    HabilitaBotoesFrete();
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(QObject*)
{
    if (!FreteAutomatico())
        return;
    // The load list is saved before the second user logs on, because the alteration runs on other
    // connections and on the main screen's query, which would not see a pending edit.
    GravaRomaneioFrete();
    auto login = std::make_unique<TF_Login_Confirmacao>(nullptr);
    ui::Dialogs::instance().showModal(login.get());
    if (!login->conectou)
        return;
    // The permission is checked for the user who confirmed in the dialog, not for the one running
    // the screen, so someone without the right can have a colleague approve the change.
    if (!PermiteFechamentoFrete(login->current_user))
        aviso(QStringLiteral("Usuário sem permissão para alterar o frete !"));
    // The confirming user writes the confirmation on that user's own
    // connection; the database lets the alteration through only under it.
    db::Params autorizacao;
    autorizacao.add(QStringLiteral("ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    autorizacao.add(QStringLiteral("AUTORIZA")).setAsFloat(1);
    const QString autoriza = QStringLiteral("SELECT /*PRG#4407*/ KORVA_VEN.PKG_ROMANEIO__AUTORIZA_ALTERACAO_FRETE(:ROMANEIO, :AUTORIZA)");
    login->Database_Login.Executa(autoriza, autorizacao);
    TF_Faturamento& fat = *F_Faturamento;
    fat.GravandoFreteRomaneio = true;
    {
        // The guard also runs when the dialog throws, so the confirmation, the dialog object and
        // the flag on the main screen are cleaned up either way. The login form is declared
        // outside this block and therefore still has its connection when the guard runs.
        const auto fim = qScopeGuard([&fat, &login, &autorizacao, &autoriza] {
            // A confirmation the dialog did not use is withdrawn.
            autorizacao.paramByName(QStringLiteral("AUTORIZA")).setAsFloat(0);
            // The guard runs in a destructor, where an escaping exception would end the program. A
            // failed withdrawal is swallowed, and the remaining steps still take place.
            try {
                login->Database_Login.Executa(autoriza, autorizacao);
            } catch (...) {
            }
            // The pointer is global, so it is set to null right after the delete; otherwise other
            // code could take it for a living dialog.
            delete F_Faturamento_Detalhe_Romaneio_Frete;
            F_Faturamento_Detalhe_Romaneio_Frete = nullptr;
            fat.GravandoFreteRomaneio = false;
            editaRomaneio();
        });
        F_Faturamento_Detalhe_Romaneio_Frete = new TF_Faturamento_Detalhe_Romaneio_Frete(this);
        F_Faturamento_Detalhe_Romaneio_Frete->AlteraRegistro(*fat.Q_Romaneio);
    }
    // Placed after the inner block, so the freight is read once the dialog is gone and the load
    // list is back in edit.
    ReabreValorFrete();
}

// ---- the freight-rate edit of the tab ----

void TF_Faturamento_Detalhe_Romaneio::DBEdit101Exit(QObject*)
{
    // Cleared before anything is saved, because the calculation below saves the load list from
    // inside this exit handler.
    F_Faturamento->grava_romaneio = false;
    if (!FreteAutomatico()) {
        if (campoRomaneio("CODIGO_VEICULO").asFloat() == 0)
            aviso(QStringLiteral("ATENÇÃO! É necessário informar o veículo."));
        // The container's value is offered before the calculation, so CalculaFrete runs after the
        // user has settled the difference.
        validarFreteContainer(false);
        CalculaFrete();
        if (vReterICMSFrete) {
            db::Query& g = *Q_PedidoFrete;
            const double aliquotaPadrao = Q_Parametros->fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA")).asFloat();
            const double cfopPadrao = Q_Parametros->fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP")).asFloat();
            // CalculaFrete has just reopened the grid, so FRETE_PEDIDO is the new freight of each
            // order. The rows are read by index, which leaves the cursor and the scroll handlers
            // alone.
            for (int r = 0; r < g.recordCount(); ++r) {
                const auto valor = [&g, r](const char* c) { return g.fieldByName(QString::fromLatin1(c)).valueAt(r).toDouble(); };
                if (valor("PEDIDO_INTERESTADUAL") != 1)
                    continue;
                cPedidoFrete->FSeqPedido = valor("SEQUENCIAL_PEDIDO");
                cPedidoFrete->FBase = valor("FRETE_PEDIDO");
                // A rate or operation code already stored on the order wins over the parameter's
                // default; 0 counts as not set. An order with freight 850.00, no rate of its own
                // and a default of 12 gets a retention of 102.00.
                cPedidoFrete->FAliquota = valor("FRETE_ALIQUOTA_ICMS_RETENCAO") > 0 ? valor("FRETE_ALIQUOTA_ICMS_RETENCAO")
                                                                                     : aliquotaPadrao;
                cPedidoFrete->FCFOP = valor("FRETE_CFOP_RETENCAO") > 0 ? valor("FRETE_CFOP_RETENCAO") : cfopPadrao;
                cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
            }
            // The loop wrote directly to the orders and the grid still holds the old rows, so it
            // has to be read again to show the retention.
            ReabreFretePedido();
        }
    }
    ReabreValorFrete();
}

// ---- the manual grid ----

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen(db::Dataset& DataSet)
{
    const auto formato = [&DataSet](const char* c, const char* f) {
        DataSet.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QString::fromLatin1(f));
    };
    for (const char* c : {"VALOR_FRETE", "VALOR_FRETE_PAGAR"})
        formato(c, "#,###,###,##0.0000");
    for (const char* c : {"PESO_BRUTO", "PESO_BRUTO_TOTAL", "FRETE_PEDIDO", "TOTAL_FRETE_ROMANEIO", "TOTAL_FRETE_PAGAR",
                          "FRETE_BASE_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO", "FRETE_VALOR_SERVICO_RETENCAO"})
        formato(c, "#,###,###,##0.00");
    formato("FRETE_ALIQUOTA_ICMS_RETENCAO", "#0.00");
    // The footer is computed at each opening only. Values typed in a row show up in it after the
    // post, whose handler reopens the query.
    rodape(TabSheet2, "lblRodapePedidoFrete", DataSet,
           {{"FRETE_PEDIDO", "Frete Pedido"}, {"PESO_BRUTO", "Peso Bruto"}, {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp."}});
    // Attached on each opening, together with the formats, so typing a new base recomputes the
    // retained amount at once. The amount itself has no such handler, so setting it from there
    // does not start another round.
    DataSet.fieldByName(QStringLiteral("FRETE_BASE_ICMS_RETENCAO")).onChange = [this](db::Field& f) {
        cxGrid1DBTableView1FRETE_BASE_ICMS_RETENCAOPropertiesValidate(f.value());
    };
    DataSet.fieldByName(QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO")).onChange = [this](db::Field& f) {
        cxGrid1DBTableView1FRETE_ALIQUOTA_ICMS_RETENCAOPropertiesValidate(f.value());
    };
    DataSet.fieldByName(QStringLiteral("FRETE_CFOP_RETENCAO")).onChange = [this](db::Field& f) {
        cxGrid1DBTableView1FRETE_CFOP_RETENCAOPropertiesValidate(f.value());
    };
    // A closed freight is never overwritten by the orders' sum, even if the orders have changed
    // since the closing.
    if (!FreteFechado() && !DataSet.isEmpty()) {
        const double total = DataSet.fieldByName(QStringLiteral("TOTAL_FRETE_PAGAR")).asFloat();
        // The test for null is needed beside the comparison so that a load list without a freight
        // gets a real 0 when the total is 0. The load list is put into edit only if something
        // differs; otherwise merely opening the screen would leave a change to save.
        if (campoRomaneio("VALOR_FRETE").asFloat() != total || campoRomaneio("VALOR_FRETE").isNull()) {
            editaRomaneio();
            campoRomaneio("VALOR_FRETE").setAsFloat(total);
        }
    }
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(db::Dataset& DataSet)
{
    // The old share has to be kept now, because afterPost applies the update and reopens the
    // query, and the field's previous value is gone by then.
    oldRateioFreteManual = DataSet.fieldByName(QStringLiteral("RATEIO_FRETE")).oldValue();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(db::Dataset&)
{
    // Read before the reopening below, while the cursor is still on the posted row; afterwards the
    // current row may be another order.
    const QVariant rateio = Q_PedidoFrete->fieldByName(QStringLiteral("RATEIO_FRETE")).value();
    Q_PedidoFrete->applyUpdates();
    Q_PedidoFrete->commitUpdates();
    // Committed at once, so the calculation that may follow starts from the stored row and a later
    // failure does not take the user's entry with it.
    if (sessao().inTransaction())
        sessao().commit();
    ReabreFretePedido();
    // Follows the reopening on purpose: the afterOpen handler may just have put a new total into
    // the load list, and this save stores it.
    GravaRomaneioFrete();
    const double despesas = Q_PedidoFrete->isEmpty()
                                ? 0
                                : Q_PedidoFrete->fieldByName(QStringLiteral("DESPESA_ADICIONAL_TOTAL")).asFloat();
    // The expenses are compared as the sum over the load, which each row repeats. If two orders
    // carry 50 and 30, the load list must hold 80; any other value is corrected in both fields and
    // the freight is calculated again.
    if (despesas != campoRomaneio("DESPESA_ADICIONAL_PEDIDO").asFloat()) {
        editaRomaneio();
        campoRomaneio("DESPESA_ADICIONAL_PEDIDO").setAsFloat(despesas);
        campoRomaneio("DESPESA_ADICIONAL_FRETE").setAsFloat(despesas);
        CalculaFrete();
    } else if (rateio != oldRateioFreteManual) {
        CalculaFrete();
    }
    ReabreFretePedido();
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll(db::Dataset& DataSet)
{
    // The customer's freight can be typed only on orders that charge it, so the lock is set again
    // for each row the cursor reaches. An empty grid is locked too.
    colunaSomenteLeitura(cxGrid1DBTableView1, "VALOR_FRETE",
                         DataSet.isEmpty() || DataSet.fieldByName(QStringLiteral("HABILITA_FRETE_CLIENTE")).asFloat() == 0);
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1DBTableView1EditChanged()
{
    // The record number counts from 1 and the row index used by valueAt counts from 0, so record 3
    // is kept as index 2.
    if (cPedidoFrete)
        cPedidoFrete->FIndexGrid = Q_PedidoFrete->recNo() - 1;
}

void TF_Faturamento_Detalhe_Romaneio::CarregaPedidoFreteGrid()
{
    // The row's values themselves: display texts carry thousands points.
    const int r = cPedidoFrete->FIndexGrid;
    const auto valor = [this, r](const char* c) {
        return Q_PedidoFrete->fieldByName(QString::fromLatin1(c)).valueAt(r).toDouble();
    };
    cPedidoFrete->FSeqPedido = valor("SEQUENCIAL_PEDIDO");
    cPedidoFrete->FBase = valor("FRETE_BASE_ICMS_RETENCAO");
    cPedidoFrete->FAliquota = valor("FRETE_ALIQUOTA_ICMS_RETENCAO");
    cPedidoFrete->FCFOP = valor("FRETE_CFOP_RETENCAO");
}

// An invalid variant means "not typed, keep the row's value", while a valid but null one means 0.
// Each validator passes only its own value: on a row with base 1000 and rate 12, typing the rate 7
// gives 70.00.
double TF_Faturamento_Detalhe_Romaneio::RetencaoDigitada(const QVariant& Base, const QVariant& Aliquota)
{
    CarregaPedidoFreteGrid();
    if (Base.isValid())
        cPedidoFrete->FBase = Base.isNull() ? 0 : Base.toDouble();
    if (Aliquota.isValid())
        cPedidoFrete->FAliquota = Aliquota.isNull() ? 0 : Aliquota.toDouble();
    const double valor = cPedidoFrete->CalcularManualRetencaoICMSFrete(false);
    // Only the dataset's field is set, since the calculation was asked not to write. The amount
    // reaches the order together with the typed value when the row is posted.
    Q_PedidoFrete->fieldByName(QStringLiteral("FRETE_VALOR_ICMS_RETENCAO")).setAsFloat(valor);
    return valor;
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1DBTableView1FRETE_BASE_ICMS_RETENCAOPropertiesValidate(const QVariant& Valor)
{
    // An invalid value is replaced by 0 first, because RetencaoDigitada would otherwise take it as
    // "not typed" and keep the old base.
    RetencaoDigitada(Valor.isValid() ? Valor : QVariant(0.0), {});
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1DBTableView1FRETE_ALIQUOTA_ICMS_RETENCAOPropertiesValidate(const QVariant& Valor)
{
    // The same replacement for the rate: without it an invalid entry would leave the previous rate
    // in the calculation.
    RetencaoDigitada({}, Valor.isValid() ? Valor : QVariant(0.0));
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1DBTableView1FRETE_CFOP_RETENCAOPropertiesValidate(const QVariant& Valor)
{
    // An empty code is allowed. This test also ends the second round that starts if the clearing
    // below fires the field's change handler again.
    if (Valor.isNull() || Valor.toString().trimmed().isEmpty())
        return;
    if (!BuscaValor(QStringLiteral("KORVA_MAT.NATUREZA_OPERACAO"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                    QStringLiteral("CODIGO_NATUREZA_OPERACAO"), {}, Valor)
             .isNull())
        return;
    // An unknown code is removed before the warning is shown, so it can't be posted while the
    // message is open.
    Q_PedidoFrete->fieldByName(QStringLiteral("FRETE_CFOP_RETENCAO")).clear();
    ui::Dialogs::instance().warning(QStringLiteral("O cfop informado não foi encontrado, por favor verifique!"));
}

void TF_Faturamento_Detalhe_Romaneio::cxGrid1DBTableView1FRETE_CFOP_RETENCAOPropertiesButtonClick(QObject*)
{
    // The search form is created at its first use and kept for later searches, so the query text
    // and the options have to be set again each time before it opens.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->setSql(QStringLiteral(R"sql(SELECT /*PRG#4489*/ CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Descrição"
  FROM KORVA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S' AND UPPER(NOME) LIKE UPPER(:WordSearch::varchar)
 ORDER BY NOME)sql"));
    p.ResultField = 1;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    // The search can be started on a row that is only being viewed; the field can be set only once
    // the row is in edit.
    if (!editando(*Q_PedidoFrete))
        Q_PedidoFrete->edit();
    Q_PedidoFrete->fieldByName(QStringLiteral("FRETE_CFOP_RETENCAO")).setValue(escolhido);
    // Posting stores the choice immediately and runs the whole afterPost chain, which applies,
    // commits and reopens the grid.
    Q_PedidoFrete->post();
}

// ---- the automatic grid ----

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen(db::Dataset& DataSet)
{
    for (const char* c : {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"})
        DataSet.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.0000"));
    for (const char* c : {"VALOR_FRETE_PAGAR", "PESO_BRUTO", "PESO_BRUTO_TOTAL", "VALOR_FRETE_TOTAL", "VALOR_FRETE_PAGAR_TOTAL"})
        DataSet.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    rodape(TabFreteAutomatico, "lblRodapeFreteAutomatico", DataSet,
           {{"VALOR_FRETE", "Frete à Receber Cliente"}, {"PESO_BRUTO", "Peso Bruto"}, {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp."}});
    // Follows the same rule as the manual grid, with this query's own total: an open freight takes
    // the sum to be paid to the carrier, and the load list is put into edit only if that changes
    // something.
    if (!FreteFechado() && !DataSet.isEmpty()) {
        const double total = DataSet.fieldByName(QStringLiteral("VALOR_FRETE_PAGAR_TOTAL")).asFloat();
        if (campoRomaneio("VALOR_FRETE").asFloat() != total || campoRomaneio("VALOR_FRETE").isNull()) {
            editaRomaneio();
            campoRomaneio("VALOR_FRETE").setAsFloat(total);
        }
    }
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(db::Dataset&)
{
    // Stores the typed row and commits it, but unlike the manual grid starts no calculation and
    // does not reopen the query. In this mode the user calculates with the button, so the footer
    // and totals stay as they were until then.
    Q_FretePedidoAutomatico->applyUpdates();
    Q_FretePedidoAutomatico->commitUpdates();
    if (sessao().inTransaction())
        sessao().commit();
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll(db::Dataset& DataSet)
{
    // In addition to the manual grid's rule, a closed freight locks the customer's value here. The
    // check has to be repeated on each scroll, since moving to another row sets the column's lock
    // anew.
    colunaSomenteLeitura(cxGridDBTableView1, "VALOR_FRETE",
                         DataSet.isEmpty() || DataSet.fieldByName(QStringLiteral("HABILITA_FRETE_CLIENTE")).asFloat() == 0
                             || FreteFechado());
}

} // namespace korva
