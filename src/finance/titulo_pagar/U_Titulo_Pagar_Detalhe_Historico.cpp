// The footer of the payable title's payment history: settled totals by
// currency, the title's amounts in its own currency and the quotation, with
// captions that carry each currency's symbol once.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

namespace {

// Kept bare because LegendasRodape adds the national symbol to this text and LegendasSimples puts
// the text back without one.
const char* const kMoedaNacional = "Moeda Nacional";
// The stem of the settled captions. A symbol is added to this constant and not to what the label
// shows, so moving from one title to the next never piles up symbols.
const char* const kLiquidado = "Liquidado";

// Adds the symbol in brackets and leaves a trailing space: "Liquidado" and "US$" give "Liquidado
// (US$) ". It doesn't look for a symbol already in the text, so a caller that wants it once must
// pass text without one.
QString comCifra(const QString& texto, const QString& cifra)
{
    return texto + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

} // namespace

// Creates the two summary queries without opening them, then lays out four panels side by side
// under the tab. It must run before AbreResumo, the caption methods and Q_BaixaAfterOpen, which
// use the members set here. The object names matter as well: ExibePaineisCotacao, LegendasRodape
// and the printed report pass them to controle(), so a renamed widget has to be renamed there too.
void TF_Titulo_Pagar_Detalhe::montaRodape(QWidget* Aba, ui::DataSource* ds)
{
    // Opened before Q_Resumo, because its two MOEDA_INTERNACIONAL columns become that query's
    // parameters. Both subqueries order by the bank movement's sequence, which makes "first" and
    // "second" repeatable, and LegendasRodape uses the same order so that captions and totals
    // agree.
    Q_ConfigKorva = new db::Query(this);
    Q_ConfigKorva->setObjectName(QStringLiteral("Q_ConfigKorva"));
    // The first and second currencies, other than the national one, the title was paid in.
    Q_ConfigKorva->setSql(QStringLiteral(
        "SELECT /*PRG #4044*/ C.CONTA_MOEDA_INTERNACIONAL,"
        " (SELECT P.MOEDA_PAGAMENTO FROM KORVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial"
        " AND P.MOEDA_PAGAMENTO IS DISTINCT FROM C.MOEDA_NACIONAL ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO LIMIT 1)"
        " MOEDA_INTERNACIONAL1,"
        " (SELECT P.MOEDA_PAGAMENTO FROM KORVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial"
        " AND P.MOEDA_PAGAMENTO IS DISTINCT FROM C.MOEDA_NACIONAL ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO OFFSET 1 LIMIT 1)"
        " MOEDA_INTERNACIONAL2"
        " FROM KORVA.CONFIG_KORVA C LIMIT 1"));
    // C reads the configured currencies with nulls as 0, R lists the title's payments from both
    // tables, and S adds them up by currency. The LEFT JOIN ON TRUE and the COALESCE give zeros,
    // not nulls, for a title without payments. The last CASE picks the foreign totals: with CMI 0
    // and 50 settled in E1, VALOR_LIQUIDADO1_E is 50; with CMI 1, or nothing settled in E1, it is
    // the sum in :moeda_internacional1. The CASTs give those parameters a type even when they are
    // null.
    Q_Resumo = new db::Query(this);
    Q_Resumo->setObjectName(QStringLiteral("Q_Resumo"));
    // Invoice payments are in the first foreign currency when the title is, else national.
    Q_Resumo->setSql(QStringLiteral(
        "WITH C AS (SELECT COALESCE(MOEDA_NACIONAL, 0) N, COALESCE(MOEDA_ESTRANGEIRA1, 0) E1,"
        " COALESCE(MOEDA_ESTRANGEIRA2, 0) E2, COALESCE(CONTA_MOEDA_INTERNACIONAL, 0) CMI FROM KORVA.CONFIG_KORVA LIMIT 1),"
        " R AS (SELECT COALESCE(P.MOEDA_PAGAMENTO, 0) MOEDA, P.VALOR_LIQUIDO VALOR FROM KORVA_FIN.PAGAMENTO_TITULO P"
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial"
        " UNION ALL SELECT CASE WHEN T.CODIGO_INDICE = C.E1 THEN C.E1 ELSE C.N END, F.VALOR_LIQUIDO"
        " FROM KORVA_FIN.PAGAMENTO_FATURA F JOIN KORVA_FIN.TITULO_PAGAR T"
        " ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR CROSS JOIN C WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial),"
        " S AS (SELECT COALESCE(SUM(R.VALOR) FILTER (WHERE R.MOEDA = C.N), 0) LN,"
        " COALESCE(SUM(R.VALOR) FILTER (WHERE R.MOEDA = C.E1), 0) LE1,"
        " COALESCE(SUM(R.VALOR) FILTER (WHERE R.MOEDA = C.E2), 0) LE2,"
        " COALESCE(SUM(R.VALOR) FILTER (WHERE R.MOEDA = COALESCE(CAST(:moeda_internacional1 AS numeric), 0)), 0) LI1,"
        " COALESCE(SUM(R.VALOR) FILTER (WHERE R.MOEDA = COALESCE(CAST(:moeda_internacional2 AS numeric), 0)), 0) LI2"
        " FROM C LEFT JOIN R ON TRUE)"
        " SELECT /*PRG #4044*/ S.LN VALOR_LIQUIDADO_N,"
        " CASE WHEN C.CMI = 0 AND S.LE1 <> 0 THEN S.LE1 ELSE S.LI1 END VALOR_LIQUIDADO1_E,"
        " CASE WHEN C.CMI = 0 AND S.LE2 <> 0 THEN S.LE2 ELSE S.LI2 END VALOR_LIQUIDADO2_E FROM S CROSS JOIN C"));
    // Runs at each opening, so the format is applied again every time AbreResumo reads another
    // title.
    Q_Resumo->afterOpen = [this](db::Dataset&) {
        for (const char* c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            Q_Resumo->fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        // The totals were shown as they opened: show them again in their format.
        if (!Q_Resumo->isEmpty()) {
            // The row is written back with its own values, in field order; nothing changes but the
            // way the amounts are shown.
            std::vector<QVariant> linha;
            for (int i = 0; i < Q_Resumo->fieldCount(); ++i)
                linha.push_back(Q_Resumo->field(i).value());
            Q_Resumo->refreshCurrentRow(linha);
        }
    };
    DSQ_Resumo = new ui::DataSource(Q_Resumo, this);

    auto* rodape = new QWidget(Aba);
    rodape->setObjectName(QStringLiteral("Panel4"));
    auto* h = new QHBoxLayout(rodape);
    h->setContentsMargins(0, 0, 0, 0);
    // Returns the grid and not the panel because the callers mostly place cells; they get the
    // panel back through parentWidget() when a child needs its parent.
    const auto painel = [&](const char* nome) {
        auto* p = new QWidget(rodape);
        p->setObjectName(QString::fromLatin1(nome));
        auto* g = new QGridLayout(p);
        g->setContentsMargins(2, 2, 2, 2);
        h->addWidget(p);
        return g;
    };
    // Shows a field as plain text: read-only, out of the tab order and painted in the button
    // colour so that it doesn't look editable. The source is a parameter because the footer mixes
    // the title's own fields with the totals of Q_Resumo.
    const auto texto = [](QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(fonte);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(95);
        e->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        return e;
    };
    // The text goes through fromUtf8 since some captions have accents, while object names are
    // plain Latin-1.
    const auto rotulo = [](QWidget* pai, const char* nome, const char* t) {
        auto* l = new QLabel(QString::fromUtf8(t), pai);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    QGridLayout* n = painel("pMoedaNacional");
    QWidget* pn = n->parentWidget();
    // Each amount panel uses row 0 for its title, spanning all the columns, row 1 for the captions
    // and row 2 for the values. A caption and its value must share a column number.
    lbMoedaNacional = rotulo(pn, "lbMoedaNacional", kMoedaNacional);
    n->addWidget(lbMoedaNacional, 0, 0, 1, 6);
    n->addWidget(rotulo(pn, "Label8", "Original"), 1, 0);
    n->addWidget(texto(pn, "DBText8", ds, "VALOR_TITULO"), 2, 0);
    n->addWidget(rotulo(pn, "Label9", "Atualizado"), 1, 1);
    n->addWidget(texto(pn, "DBText9", ds, "VALOR_ATUALIZADO"), 2, 1);
    // This caption and the two foreign ones are members, unlike their neighbours, because their
    // text or visibility changes with the title shown.
    LbNacional = rotulo(pn, "LbNacional", kLiquidado);
    n->addWidget(LbNacional, 1, 2);
    n->addWidget(texto(pn, "DBText10", DSQ_Resumo, "VALOR_LIQUIDADO_N"), 2, 2);
    LbEstrangeira1 = rotulo(pn, "LbEstrangeira1", kLiquidado);
    n->addWidget(LbEstrangeira1, 1, 3);
    n->addWidget(texto(pn, "DBText27", DSQ_Resumo, "VALOR_LIQUIDADO1_E"), 2, 3);
    LbEstrangeira2 = rotulo(pn, "LbEstrangeira2", kLiquidado);
    n->addWidget(LbEstrangeira2, 1, 4);
    n->addWidget(texto(pn, "DBText15", DSQ_Resumo, "VALOR_LIQUIDADO2_E"), 2, 4);
    n->addWidget(rotulo(pn, "Label42", "Em Aberto"), 1, 5);
    // Kept as a member because Q_BaixaAfterOpen moves it between the title and the payment
    // history. Until then it shows the title's updated value.
    DBText11 = texto(pn, "DBText11", ds, "VALOR_ATUALIZADO");
    n->addWidget(DBText11, 2, 5);
    QGridLayout* e = painel("pMoedaEstrangeira");
    QWidget* pe = e->parentWidget();
    // Starts empty; PaineisMoeda or LegendasRodape gives it the symbol of the title's currency.
    lbMoedaEstrangeira = rotulo(pe, "lbMoedaEstrangeira", "");
    e->addWidget(lbMoedaEstrangeira, 0, 0, 1, 3);
    e->addWidget(rotulo(pe, "Label38", "Original"), 1, 0);
    e->addWidget(texto(pe, "DBText36", ds, "VALOR_TOTAL"), 2, 0);
    e->addWidget(rotulo(pe, "Label39", "Atualizado"), 1, 1);
    e->addWidget(texto(pe, "DBText37", ds, "VALOR_ATUALIZADO_DOLAR"), 2, 1);
    e->addWidget(rotulo(pe, "Label41", kLiquidado), 1, 2);
    e->addWidget(texto(pe, "DBText41", ds, "VALOR_LIQUIDO_DOLAR"), 2, 2);
    QGridLayout* c = painel("pCotacao");
    QWidget* pc = c->parentWidget();
    c->addWidget(rotulo(pc, "lbCotacao", "Cotação"), 0, 0, 1, 2);
    c->addWidget(rotulo(pc, "Label43", "Câmbio"), 1, 0);
    c->addWidget(texto(pc, "DBText42", ds, "VALOR_CAMBIO"), 2, 0);
    c->addWidget(rotulo(pc, "Label44", "Hoje"), 1, 1);
    c->addWidget(texto(pc, "DBText43", ds, "COTACAO_HOJE"), 2, 1);
    QGridLayout* l = painel("pLegenda");
    QWidget* pl = l->parentWidget();
    l->addWidget(rotulo(pl, "Label46", "Legenda"), 0, 0);
    auto* liquidacao = rotulo(pl, "Label47", "Liquidação");
    l->addWidget(liquidacao, 1, 0);
    auto* estorno = rotulo(pl, "Label48", "Estorno");
    estorno->setStyleSheet(QStringLiteral("color: red;"));
    l->addWidget(estorno, 2, 0);
    // Takes up the spare width, so the panels stay together on the left even when the currency and
    // quotation ones are hidden.
    h->addStretch(1);
    // The cast is unchecked: the tab must already have a QVBoxLayout. The footer goes below
    // whatever that layout holds by now.
    static_cast<QVBoxLayout*>(Aba->layout())->addWidget(rodape);
}

// Only the quotation and foreign currency panels depend on the argument. The legend and the
// national panel are shown on either path.
void TF_Titulo_Pagar_Detalhe::ExibePaineisCotacao(bool Visivel)
{
    controle("pLegenda")->setVisible(true);
    controle("pMoedaNacional")->setVisible(true);
    controle("pCotacao")->setVisible(Visivel);
    controle("pMoedaEstrangeira")->setVisible(Visivel);
}

// The code is written with no decimals and no exponent, so 2.0 is looked up as "2".
// QString::number's default format would turn 1234567 into "1.23457e+06", which matches no code.
QString TF_Titulo_Pagar_Detalhe::BuscaCifraMoeda(double CodigoMoeda)
{
    return BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), QString(),
                      QString::number(CodigoMoeda, 'f', 0))
        .toString();
}

// A title in the national currency needs neither a quotation nor a foreign panel. The codes are
// compared as text, so both must be written alike: "1" and "1.00" would count as different
// currencies. On the national path the foreign caption keeps its text, as its panel is hidden.
void TF_Titulo_Pagar_Detalhe::PaineisMoeda()
{
    db::Query& q = titulo();
    const QString indice = q.fieldByName(QStringLiteral("CODIGO_INDICE")).asString();
    if (indice != BuscaConfig(QStringLiteral("MOEDA_NACIONAL")).toString()) {
        ExibePaineisCotacao(true);
        lbMoedaEstrangeira->setText(BuscaCifraMoeda(indice.toDouble()));
    } else {
        ExibePaineisCotacao(false);
    }
}

// Reads all the symbols in one query, sets the two panel titles, then takes one of three paths:
// nothing foreign at all, a configured foreign currency without foreign payments, or captions
// taken from the currencies actually paid.
void TF_Titulo_Pagar_Detalhe::LegendasRodape()
{
    db::Query& q = titulo();
    const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    db::Params p;
    p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(chave);
    // Every symbol is a scalar subquery, so a currency that isn't found gives a null column and
    // not a missing row. The row is absent only when the configuration table is empty.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ (SELECT I.CIFRA FROM KORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL),"
                       " (SELECT I.CIFRA FROM KORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1),"
                       " COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0),"
                       " (SELECT I.CIFRA FROM KORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = (SELECT P.MOEDA_PAGAMENTO"
                       " FROM KORVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND P.MOEDA_PAGAMENTO"
                       " IS DISTINCT FROM C.MOEDA_NACIONAL ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO LIMIT 1)),"
                       " (SELECT I.CIFRA FROM KORVA_FIN.INDICE I WHERE I.CODIGO_INDICE = (SELECT P.MOEDA_PAGAMENTO"
                       " FROM KORVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND P.MOEDA_PAGAMENTO"
                       " IS DISTINCT FROM C.MOEDA_NACIONAL ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO OFFSET 1 LIMIT 1))"
                       " FROM KORVA.CONFIG_KORVA C LIMIT 1"),
        p);
    const auto mostra = [this](std::initializer_list<const char*> nomes, bool sim) {
        for (const char* n : nomes)
            controle(n)->setVisible(sim);
    };
    if (r.rows() == 0) {
        mostra({"LbEstrangeira1", "DBText27", "DBText41"}, false);
        return;
    }
    // The indexes follow the SELECT list: 0 national symbol, 1 first foreign symbol, 2 the account
    // flag, 3 and 4 the symbols of the first and second foreign payments. A column added in the
    // middle shifts these.
    const QString nacional = r.text(0, 0), estrangeira1 = r.text(0, 1), pago1 = r.text(0, 3), pago2 = r.text(0, 4);
    const int conta = r.text(0, 2).toInt();
    lbMoedaNacional->setText(comCifra(QString::fromUtf8(kMoedaNacional), nacional));
    // Must come before PaineisMoeda, which replaces this text with the looked-up symbol when the
    // title isn't in the national currency.
    lbMoedaEstrangeira->setText(q.fieldByName(QStringLiteral("CIFRA")).asString());
    PaineisMoeda();
    if (estrangeira1.isEmpty() && conta == 0 && pago1.isEmpty() && pago2.isEmpty()) {
        mostra({"LbEstrangeira1", "LbEstrangeira2", "DBText27", "DBText41"}, false);
        return;
    }
    // With no foreign payment to name a currency, the caption falls back on the configured one.
    // Only one foreign currency is named here, so the second caption is hidden.
    if (conta != 1 && pago1.isEmpty() && pago2.isEmpty()) {
        LbEstrangeira1->setText(comCifra(QString::fromUtf8(kLiquidado), estrangeira1));
        LbEstrangeira1->setVisible(true);
        LbEstrangeira2->setVisible(false);
        return;
    }
    // Adds to the label's own text, which is possible because this same call has just rewritten
    // it.
    lbMoedaEstrangeira->setText(comCifra(lbMoedaEstrangeira->text(), pago1));
    if (!pago1.isEmpty())
        LbEstrangeira1->setText(comCifra(QString::fromUtf8(kLiquidado), pago1));
    // The caption and its value follow the same condition, so a symbol is never left beside a
    // hidden amount.
    mostra({"LbEstrangeira1", "DBText27", "DBText41"}, !pago1.isEmpty());
    if (!pago2.isEmpty())
        LbEstrangeira2->setText(comCifra(QString::fromUtf8(kLiquidado), pago2));
    mostra({"LbEstrangeira2", "DBText15", "DBText43"}, !pago2.isEmpty());
}

// Puts back the captions without symbols. It touches text only: whatever was hidden stays hidden.
void TF_Titulo_Pagar_Detalhe::LegendasSimples()
{
    lbMoedaNacional->setText(QString::fromUtf8(kMoedaNacional));
    for (QLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2})
        l->setText(QString::fromUtf8(kLiquidado));
    lbMoedaEstrangeira->clear();
}

// Opens the configuration and then the totals for the current title. The order is fixed, since the
// totals take their foreign currencies from the row read first.
void TF_Titulo_Pagar_Detalhe::AbreResumo()
{
    const double chave = titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    // Closed before the key changes, so that open() runs the query again for the new title.
    Q_ConfigKorva->close();
    Q_ConfigKorva->paramByName(QStringLiteral("sequencial")).setAsFloat(chave);
    Q_ConfigKorva->open();
    Q_Resumo->close();
    // One name serves both sides: parameter moeda_internacional1 is filled from column
    // MOEDA_INTERNACIONAL1 through toUpper(), so the SQL alias and the parameter must stay equal
    // but for case. Without a configuration row the parameters are null, which Q_Resumo reads as
    // 0.
    for (const char* m : {"moeda_internacional1", "moeda_internacional2"}) {
        const QString nome = QString::fromLatin1(m);
        Q_Resumo->paramByName(nome).setValue(Q_ConfigKorva->isEmpty() ? QVariant()
                                                                     : Q_ConfigKorva->fieldByName(nome.toUpper()).value());
    }
    Q_Resumo->paramByName(QStringLiteral("sequencial")).setAsFloat(chave);
    Q_Resumo->open();
}

// Formats the history's amounts and points the open amount at the right source. It has to run
// after each opening, because the choice depends on the rows just read.
void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen()
{
    // findField allows for a result without one of these columns; the missing one is skipped.
    for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                          "VALOR_COTACAO"})
        if (db::Field* f = Q_Baixa->findField(QString::fromLatin1(c)))
            f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    if (db::Field* f = Q_Baixa->findField(QStringLiteral("VALOR_LIQUIDADO")))
        f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The open amount: the history's when it has rows, else the title's updated value.
    if (!Q_Baixa->isEmpty()) {
        // Source and field change together, as each field name is meant for its own source. The
        // other branch undoes this when the next title has no history.
        DBText11->setDataSource(DSQ_Baixa);
        DBText11->setDataField(QStringLiteral("VALOR_ABERTO"));
    } else {
        DBText11->setDataSource(m_lista->DS_TituloPagar);
        DBText11->setDataField(QStringLiteral("VALOR_ATUALIZADO"));
    }
}

} // namespace korva
