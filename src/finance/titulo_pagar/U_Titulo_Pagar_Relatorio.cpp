/*
 * Prints the payable titles in three ways: the listing of the open query, receipts for the
 * selected titles and a cheque request. The listing's layout is built once by montaRelatorio, and
 * its changing texts are filled in by a callback just before printing, so it shows the filters and
 * totals of that moment. Receipts hand the selected keys and the current row's company to the
 * payment date form, which supplies the queries and the report. The cheque request has its own
 * query and report, and its titles are marked after printing.
 */
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/PesquisaTitulos.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_DataPagamento.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Solicitacao_Cheque.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>

namespace korva {

namespace {

// Fields totalled in the listing. Their order must follow the last four columns of the listing,
// because layout and totals pair them by index.
const char* const kTotais[] = {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_PAGO"};

} // namespace

// Builds the listing and keeps pointers to the elements whose text changes. Those pointers belong
// to the report held by ppRelatorio, so it has to run before a print, and a rebuilt report needs
// them assigned again, as happens here.
void TF_Titulo_Pagar::montaRelatorio()
{
    ppRelatorio = std::make_unique<print::PageReport>();
    print::PageReport& r = *ppRelatorio;
    titulos::MontaCabecalhoListagem(r, QStringLiteral("Listagem de Títulos a Pagar"), Q_TituloPagar,
                                    {{"ppCheckAbertos", 45, 28, &ppCheckAbertos},
                                     {"ppCheckLiquidados", 75, 30, &ppCheckLiquidados},
                                     {"ppCheckVencidos", 107, 28, &ppCheckVencidos},
                                     {"ppCheckPagFor", 137, 28, &ppCheckPagFor}},
                                    ppLabelEmpresa);
    const print::ReportFont negrito = titulos::Negrito();

    // Each entry gives heading, field, left edge, width and whether it is an amount. The edges are
    // contiguous: "Chave" starts at 8 and is 14 wide, so "Esp." starts at 22. Widening one column
    // means moving those to its right.
    const titulos::ColunaListagem colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 8, false},
        {"Chave", "SEQUENCIAL_TITULO_PAGAR", 8, 14, false},
        {"Esp.", "CODIGO_ESPECIE", 22, 9, false},
        {"Número", "NUMERO_TITULO", 31, 20, false},
        {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 51, 42, false},
        {"Emissão", "DATA_EMISSAO", 93, 17, false},
        {"Vencimento", "DATA_VENCIMENTO", 110, 17, false},
        {"Vr. Original", "VALOR", 127, 17, true},
        {"Vr. Aberto", "VALOR_ABERTO", 144, 17, true},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 161, 17, true},
        {"Vr.Pago", "VALOR_PAGO", 178, 16, true},
    };
    titulos::MontaColunasListagem(r, colunas);
    r.summary.enabled = true;
    r.summary.height = 8;
    // The rule spans the four amount columns, from 127 to 194, where the last one ends (178 + 16).
    r.summary.line(QStringLiteral("ppLinhaTotal"), QRectF(127, 1, 67, 0));
    r.summary.text(QStringLiteral("ppLabelTotal"), QRectF(93, 2, 30, 5), QStringLiteral("Total"), negrito);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Index 7 is the first amount column, so i = 0 puts the total of VALOR at 127 and i = 3 puts
    // VALOR_PAGO at 178. A column inserted before "Vr. Original" requires a new offset here.
    for (int i = 0; i < 4; ++i)
        ppTotais[i] = r.summary.text(QStringLiteral("ppTotal_") + QLatin1String(kTotais[i]),
                                     QRectF(colunas[7 + i].x, 2, colunas[7 + i].largura, 5), {}, negrito, direita);

    r.pageFooter.height = 8;
    r.pageFooter.line(QStringLiteral("ppLinhaRodape"), QRectF(0, 1, r.bandWidth(), 0));
    r.pageFooter.text(QStringLiteral("ppSistema"), QRectF(0, 2, 40, 5), QStringLiteral("Korva Faturamento"));
    r.pageFooter.text(QStringLiteral("ppDataHora"), QRectF(40, 2, 50, 5), {});
    print::ReportElement* pagina = r.pageFooter.text(QStringLiteral("ppPagina"), QRectF(92, 2, 20, 5),
                                                     QStringLiteral("Página "), {}, Qt::AlignRight | Qt::AlignVCenter);
    pagina->sys = print::SysValue::PageNumber;
    print::ReportElement* paginas = r.pageFooter.text(QStringLiteral("ppPaginas"), QRectF(112, 2, 16, 5),
                                                      QStringLiteral(" de "), {}, Qt::AlignLeft | Qt::AlignVCenter);
    paginas->sys = print::SysValue::PageCount;
    ppLabelUsuario = r.pageFooter.text(QStringLiteral("ppLabelUsuario"), QRectF(130, 2, 64, 5), {}, {}, direita);

    // Runs at print time, not at layout time: check boxes, company, user and totals may have
    // changed since the report was built. It captures this, so the form must outlive the report's
    // use.
    r.beforePrint = [this] {
        print::PageReport& p = *ppRelatorio;
        ppCheckAbertos->text = titulos::MarcaImpressa(CheckBox1);
        ppCheckLiquidados->text = titulos::MarcaImpressa(CheckBox2);
        ppCheckVencidos->text = titulos::MarcaImpressa(CheckBox3);
        ppCheckPagFor->text = titulos::MarcaImpressa(CheckBox4);
        ppLabelEmpresa->text = Combo_Empresa->text();
        ppLabelUsuario->text = QStringLiteral("Usuário: ") + UsuarioBanco().trimmed();
        // Prefers the report's own print time and falls back to the clock when none is set.
        const QDateTime quando = p.printDateTime.isValid() ? p.printDateTime : QDateTime::currentDateTime();
        p.pageFooter.find(QStringLiteral("ppDataHora"))->text =
            QStringLiteral("Emissão: ") + db::formatDateTime(QStringLiteral("mm/dd/yyyy h:nn:ss"), quando);
        // The logo is fetched while the element has no image and then stays in the report for
        // later prints. If there is no logo, an empty image is kept and the next print asks again.
        if (print::ReportElement* logo = p.pageHeader.find(QStringLiteral("ppImage1")))
            if (logo->image.isNull())
                logo->image = LogotipoEmpresa().value_or(QImage());
        // Sums the query that feeds the listing, so the totals follow the current filter.
        for (int k = 0; k < 4; ++k)
            ppTotais[k]->text = db::formatFloat(QStringLiteral("##,##0.00"), titulos::SomaCampo(*Q_TituloPagar, kTotais[k]));
    };
}

// Acts only for B_Print; a call with another sender is ignored.
void TF_Titulo_Pagar::B_PrintClick(QObject* Sender)
{
    if (Sender != B_Print)
        return;
    titulos::MostraListagem(*Q_TituloPagar, *ppRelatorio);
}

namespace {

// The latest payment date of a title by a paying settlement type; none without one.
const char* const kSqlUltimoPagamento = R"sql(SELECT /*PRG #4043*/ TO_CHAR(GREATEST(
       (SELECT MAX(P.DATA) FROM KORVA_FIN.PAGAMENTO_TITULO P JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
         WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')),
       (SELECT MAX(P.DATA) FROM KORVA_FIN.PAGAMENTO_FATURA P JOIN KORVA_FIN.TIPO_BAIXA TB ON CAST(TB.CODIGO_TIPO_BAIXA AS varchar) = P.CODIGO_TIPO_BAIXA
         WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D'))), 'DD/MM/YYYY') DATA)sql";

} // namespace

// Prints receipts for the selected titles. Company, number and last payment date come from the
// current row, while the full selection goes into the IN clause, which is why the current row must
// itself be selected.
void TF_Titulo_Pagar::B_ReciboClick(QObject*)
{
    db::Query& q = *Q_TituloPagar;
    if (!q.active() || q.isEmpty())
        ui::Abort();
    if (DBGrid1->selectedCount() == 0 || !DBGrid1->currentRowSelected()) {
        ui::Dialogs::instance().information(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
        DBGrid1->setFocus();
        ui::Abort();
    }
    // The clause is emptied first; otherwise keys from an earlier receipt would remain beside the
    // new ones.
    LimpaClausulaIn(0);
    for (const QVariant& k : DBGrid1->selectedKeys())
        InsereClausulaIn(0, k.toDouble());
    TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
    const QVariant chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    const QString numero = q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
    // Both company queries are closed and opened again so that they take the current title's
    // company instead of the one from the previous receipt.
    for (db::Query* e : {d.Q_Empresa_Report, d.Q_Firma}) {
        e->close();
        e->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        e->open();
    }
    const titulo_pagar::LayoutRecibo& layout =
        titulo_pagar::LayoutDoRecibo(BuscaConfig(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString());
    // Layouts that work by date start from the latest payment found. The dialog then lets the user
    // confirm or change it, and cancelling ends the receipt quietly.
    if (layout.data) {
        db::Params p;
        // One parameter serves both subqueries, direct payments and invoice payments. GREATEST in
        // PostgreSQL skips nulls, so a title paid by just one of the two ways still gets a date;
        // null means neither has one.
        p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(chave.toDouble());
        const db::Result r = db::Session::defaultSession()->exec(QString::fromUtf8(kSqlUltimoPagamento), p);
        if (r.rows() == 0 || r.isNull(0, 0)) {
            ui::Dialogs::instance().warning(QStringLiteral("Não existe Pagamento nesta data!"));
            ui::Abort();
        }
        d.data_pagamento->setText(r.text(0, 0));
        if (ui::Dialogs::instance().showModal(&d) != QDialog::Accepted)
            return;
    }
    // The receipt has to be opened before the payment, because the supplier passed to
    // AbrePagamento is read from it. A paid amount of 0 or less stops the print with a warning.
    if (*layout.valor) {
        d.AbreRecibo();
        d.AbrePagamento(d.Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
        if (d.Q_Pagamento->fieldByName(QStringLiteral("VALOR_PAGO")).asFloat() <= 0) {
            ui::Dialogs::instance().warning(QStringLiteral("Não existe pagamento para o título ") + numero + QStringLiteral("!"));
            ui::Abort();
        }
    } else {
        // The other layouts use a query of their own; it is reopened so that it reflects the
        // present selection.
        d.Q_Recibo_layoutA->close();
        d.Q_Recibo_layoutA->open();
    }
    TF_Preview preview(this);
    preview.Execute(d.Relatorio(layout));
}

// Prints the cheque request for the selected titles and then sets PEDIDO_CHEQUE on them.
// Cancelling the printer setup or having no selection leaves without printing or marking.
void TF_Titulo_Pagar::b_solicitacaoClick(QObject*)
{
    db::Query& q = *Q_TituloPagar;
    if (!q.active() || q.isEmpty())
        ui::Abort();
    int copias = 1;
    if (!ui::Dialogs::instance().printSetup(QStringLiteral("Solicitação de Cheque"), copias))
        return;
    QList<double> chaves;
    for (const QVariant& k : DBGrid1->selectedKeys())
        chaves << k.toDouble();
    if (chaves.isEmpty())
        return;
    TF_Relatorio_Solicitacao_Cheque relatorio;
    relatorio.SelecionaTitulos(chaves);
    // Marked only once the request printed: a failed print leaves them to ask again.
    relatorio.Imprime(copias);
    db::Session& s = *db::Session::defaultSession();
    // The updates run inside one transact call, so the marks of a selection are handled as a unit,
    // not title by title.
    s.transact([&] {
        for (double chave : chaves) {
            db::Params p;
            p.add(QStringLiteral("CHAVE")).setValue(chave);
            s.exec(QStringLiteral("UPDATE /*PRG #4043*/ KORVA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1"
                                  " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
                   p);
        }
    });
}

// Sets up the query and the report layout. The query is owned by m_query and Q_Relatorio merely
// points to it. The statement given here takes a single key and is replaced by SelecionaTitulos,
// which also adds the VALOR_MORA and VALOR_DESCONTO columns that the layout prints.
TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() : m_query(std::make_unique<db::Query>())
{
    Q_Relatorio = m_query.get();
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setSql(QStringLiteral("SELECT V.* FROM KORVA_FIN.V_TITULO_PAGAR V WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    print::PageReport& r = Relatorio;
    r.title = QStringLiteral("Solicitação de Cheque");
    r.margins = QMarginsF(10, 10, 10, 10);
    r.dataset = Q_Relatorio;
    print::ReportFont negrito;
    negrito.bold = true;
    r.pageHeader.height = 10;
    r.pageHeader.text(QStringLiteral("qrTitulo"), QRectF(0, 0, 120, 8), r.title, negrito);
    const titulos::ColunaListagem colunas[] = {
        {"Chave", "SEQUENCIAL_TITULO_PAGAR", 0, 16, false}, {"Número", "NUMERO_TITULO", 16, 22, false},
        {"Fornecedor", "RAZAO_SOCIAL_FORNECEDOR", 38, 60, false}, {"Vencimento", "DATA_VENCIMENTO", 98, 20, false},
        {"Valor", "VALOR", 118, 22, true}, {"Mora", "VALOR_MORA", 140, 20, true},
        {"Desconto", "VALOR_DESCONTO", 160, 25, true},
    };
    titulos::MontaColunasListagem(r, colunas, "qr");
}

// Defined here, where db::Query is a complete type, as the unique_ptr member needs in order to
// delete it.
TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() = default;

// Builds the statement with one parameter per key: three keys give ":CHAVE0, :CHAVE1, :CHAVE2".
// The list must not be empty, since "IN ()" is not valid SQL; the caller returns before this when
// nothing is selected.
void TF_Relatorio_Solicitacao_Cheque::SelecionaTitulos(const QList<double>& Chaves)
{
    QStringList marcas;
    for (int i = 0; i < Chaves.size(); ++i)
        marcas << QStringLiteral(":CHAVE%1").arg(i);
    Q_Relatorio->close();
    Q_Relatorio->setSql(QStringLiteral(
        "SELECT V.*, V.MORA_DIARIA * (CURRENT_DATE - CAST(V.DATA_VENCIMENTO AS date)) VALOR_MORA,"
        " V.VALOR * V.DESCONTO / 100 VALOR_DESCONTO"
        " FROM KORVA_FIN.V_TITULO_PAGAR V WHERE V.SEQUENCIAL_TITULO_PAGAR IN (%1)"
        " ORDER BY V.SEQUENCIAL_TITULO_PAGAR").arg(marcas.join(QStringLiteral(", "))));
    // Values are set after the new statement, because the parameters they address are named in it.
    // Number i must match the mark made in the loop above.
    for (int i = 0; i < Chaves.size(); ++i)
        Q_Relatorio->paramByName(QStringLiteral("CHAVE%1").arg(i)).setAsFloat(Chaves[i]);
}

// Call SelecionaTitulos first, as it supplies the keys and the computed columns. The masks are set
// after the open, when the fields of the result can be found, and before the pages are generated
// from them.
void TF_Relatorio_Solicitacao_Cheque::Imprime(int Copias)
{
    Q_Relatorio->open();
    for (const char* c : {"VALOR", "VALOR_MORA", "VALOR_DESCONTO"})
        Q_Relatorio->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,##0.00"));
    print::ReportPrinter::instance().print(Relatorio.generate(), Relatorio.title, Copias);
}

} // namespace korva
