/*
 * Fills a window with the advance titles of the mapping screen and moves the selected ones into
 * that screen's list of invoice titles. The window keeps no data of its own: it reads
 * Q_Titulo_Adiantamento and writes RxMTitulos, both reached through m_tela, so the screen must
 * outlive it. A click on the button checks the selection against rVALOR_TOTAL, appends one row for
 * each title not yet taken, and reopens the query. rVALOR_TOTAL starts at zero and has to be set
 * before the click, because it drives both the refusals and the cap on each amount.
 */
#include "inbound/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_EntryGrid2.h"
#include "inbound/advances/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QVBoxLayout>

#include <cmath>

namespace korva {

namespace {

// Amounts are summed and compared as whole cents, so binary fractions cannot tip a comparison:
// 0.29 * 100 is slightly under 29 in a double, and rounding gives 29 where truncation would give
// 28.
qint64 centavos(double v) { return qint64(std::llround(v * 100)); }

} // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
    : TF_Single_Form(&tela), m_tela(tela)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3"));
    setWindowTitle(QStringLiteral("Titulo Adiantamento"));
    setWindowFlag(Qt::Window);
    DS_Titulo_Adiantamento = new ui::DataSource(tela.Q_Titulo_Adiantamento, this);
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    btnAdicionaVencimento = new ui::SpeedButton(QStringLiteral("Adiciona no Vencimento"), corpo);
    btnAdicionaVencimento->setObjectName(QStringLiteral("btnAdicionaVencimento"));
    v->addWidget(btnAdicionaVencimento, 0, Qt::AlignLeft);
    DBGrid1 = GradeAdiantamentos(corpo, DS_Titulo_Adiantamento, "RAZAO_SOCIAL_FORNECEDOR");
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 320);
    ui::on(btnAdicionaVencimento, &QAbstractButton::clicked, this,
           [this] { btnAdicionaVencimentoClick(btnAdicionaVencimento); });
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() = default;

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(int Column)
{
    TF_EntryGrid2::OrdenaGridColuna(DBGrid1, Column);
}

double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::somaValorAbertoSelecionados() const
{
    db::Query& q = *m_tela.Q_Titulo_Adiantamento;
    qint64 soma = 0;
    // The same index serves as grid row and query record, so both must hold the same rows in the
    // same order here.
    for (int i = 0; i < q.recordCount(); ++i)
        if (DBGrid1->rowSelected(i))
            soma += centavos(q.fieldByName(QStringLiteral("VALOR_ABERTO")).valueAt(i).toDouble());
    return double(soma) / 100;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(QObject*)
{
    ui::Dialogs& dialogos = ui::Dialogs::instance();
    if (DBGrid1->selectedCount() == 0) {
        dialogos.error(S("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
        DBGrid1->setFocus();
        return;
    }
    // The total is checked only for several titles. With an invoice of 100.00, titles of 60.00 and
    // 50.00 make 11000 cents against 10000 and are refused, while a single title of 150.00 passes
    // and is cut to 100.00 when it is appended.
    if (DBGrid1->selectedCount() > 1) {
        const double soma = somaValorAbertoSelecionados();
        if (soma == 0 && rVALOR_TOTAL == 0) {
            dialogos.warning(S("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
            return;
        }
        if (centavos(soma) > centavos(rVALOR_TOTAL)) {
            dialogos.warning(S("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao "
                               "valor total da nota!"));
            return;
        }
    }
    // Done after the checks, so a refused selection returns before list 1 is touched. The loop
    // then enters each title it takes under the same list number.
    LimpaClausulaIn(1);
    db::Query& q = *m_tela.Q_Titulo_Adiantamento;
    db::MemTable& t = *m_tela.RxMTitulos;
    // Runs only on the way out: the loop below reads q by row index, and reopening it midway could
    // change which title an index means.
    const auto reabre = [&q] {
        q.close();
        q.open();
    };
    // Looks through the rows already in RxMTitulos, including those appended earlier in this
    // click. Rows with a null SequencialTitulo are passed over, as a null read as a number could
    // be mistaken for a real key.
    const auto jaTomado = [&t](double seq) {
        const db::Field& f = t.fieldByName(QStringLiteral("SequencialTitulo"));
        for (int i = 0; i < t.recordCount(); ++i)
            if (!f.valueAt(i).isNull() && f.valueAt(i).toDouble() == seq)
                return true;
        return false;
    };
    for (int i = 0; i < q.recordCount(); ++i) {
        if (!DBGrid1->rowSelected(i))
            continue;
        auto v = [&q, i](const char* c) { return q.fieldByName(QLatin1String(c)).valueAt(i); };
        const double seq = v("SEQUENCIAL_TITULO_PAGAR").toDouble();
        if (jaTomado(seq))
            continue;
        // A title without a settlement date ends the whole run, not just its own turn. Titles
        // appended before it stay in RxMTitulos.
        if (v("DATA_BAIXA").isNull()) {
            dialogos.error(S("O adiantamento não está liquidado! Efetue a liquidação deste título (")
                           + v("NUMERO_TITULO").toString() + S(") para poder inclui-lo nos Vencimentos desta Nota!"));
            reabre();
            return;
        }
        const double aberto = v("VALOR_ABERTO").toDouble();
        t.append();
        t.fieldByName(QStringLiteral("Valor")).setAsFloat(aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto);
        t.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(v("NUMERO_TITULO").toString());
        t.fieldByName(QStringLiteral("DataVencimento")).setValue(v("DATA_VENCIMENTO").toDateTime().date());
        t.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(v("CODIGO_FORNECEDOR").toDouble());
        t.fieldByName(QStringLiteral("RazaoSocial")).setAsString(v("RAZAO_SOCIAL_FORNECEDOR").toString());
        t.fieldByName(QStringLiteral("Sequencial")).setAsFloat(seq);
        // jaTomado searches this field, so it must be filled for a second click on the same title
        // to be ignored.
        t.fieldByName(QStringLiteral("SequencialTitulo")).setAsFloat(seq);
        t.fieldByName(QStringLiteral("Aprovado")).setAsInteger(v("SITUACAO_APROVACAO").toInt());
        t.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(1);
        t.post();
        InsereClausulaIn(1, seq);
    }
    reabre();
}

} // namespace korva
