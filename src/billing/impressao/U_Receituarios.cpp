/*
 * Lists the prescriptions of a set of invoices in a grid and sends the selected ones to print.
 * receituarioSql builds one query in two variants: by invoice for this window's list, and by
 * prescription for a chosen set. Key 1 of korva.clausula_in therefore has to hold the invoices
 * before Q_ReceituarioB is opened. b_imprimirClick puts the selected ids under key 0 and then
 * calls Imprime_Receituario on F_Nota_Faturada.
 */
#include "billing/impressao/U_Receituarios.h"

#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

namespace korva {

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !");

} // namespace

// The culture and the base product are the prescription's own: it was issued
// for the culture of the base product's order item, so no order item can
// repeat a page.
QString receituarioSql(bool daNota)
{
    // Only the list variant has this column, which the grid shows as "Produto". The code is padded
    // to 8 characters, so 123 is preceded by five spaces.
    const QString colunasNota = daNota ? QStringLiteral(
                                             "       concat(lpad(pp.codigo_produto, 8), ' - ', pp.descricao) produto,\n")
                                       : QString();
    // Begins with a comma because it continues the select list after the last common column. The
    // grid needs id_emissao_receituario as its selection key.
    const QString chavesNota = daNota ? QStringLiteral(",\n       n.sequencial_nota_saida,\n"
                                                       "       e.id_emissao_receituario")
                                      : QString();
    // The two variants use different keys, so filling key 0 for a print leaves the invoices behind
    // the list under key 1 untouched.
    const QString condicao =
        daNota ? QStringLiteral(" WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)")
               : QStringLiteral(" WHERE e.id_emissao_receituario IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)");
    // The area to treat is the converted quantity divided by the dose. Selling 10 units with
    // quantidade_caixa 12 gives 120, or 10 / 12 when the product's method is 'E'; 120 at a dose of
    // 2.5 covers 48. A null quantidade_caixa counts as 1. The conversion uses the product sold
    // (p), while the name and unit shown come from the prescription's product (pp). Property,
    // pest, application form and area unit are optional; a row missing one of the other joins
    // drops out.
    return QStringLiteral(R"sql(SELECT /*PRG#4492*/ e.numero_receita,
       art.numero numero_art,
       cli.razao_social razao_social_cliente,
       concat('Nota Fiscal Nr. ', n.nota_saida) nota_saida,
       concat(pro.nome, ' / ', pro.endereco, ' - ', pro.cidade) nome_propriedade,
       cul.descricao descricao_cultura,
       pra.nome_vulgar diagnostico,
       pp.descricao nome_comercial,
)sql") + colunasNota +
           QStringLiteral(R"sql(       round(q.quantidade_convertida / r.dose, 6) area,
       r.codigo_unidade_area unidade_medida_area,
       ua.descricao descricao_unidade_area,
       concat(to_char(r.dose, 'FM9999999990.000'), ' ', r.codigo_unidade_dose, '/', r.codigo_unidade_area) dosagem_aplicacao,
       r.numero_aplicacao,
       r.formulacao,
       fa.descricao modalidade_aplicacao,
       q.quantidade_convertida total_adquirir,
       pp.codigo_unidade_medida medida_adquirir,
       r.concentracao,
       r.epoca_aplicacao,
       r.intervalo_seguranca,
       r.manejo,
       r.recomendacao,
       ag.nome nome_agronomo,
       concat(ag.endereco, ' ', ag.bairro, ' - ', ag.cidade, '/', ag.uf) endereco_agronomo,
       n.data_emissao,
       ag.cpf cpf_agronomo,
       ag.crea crea_agronomo,
       ag.visto visto_agronomo)sql") +
           chavesNota + QStringLiteral(R"sql(
  FROM korva_agr.emissao_receituario e
  JOIN korva_ven.item_saida_produto i ON i.id_item_saida_produto = e.id_item_saida_produto
  JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  JOIN korva_agr.receituario r ON r.id_receituario = e.id_receituario
  JOIN korva_ven.produto pp ON pp.sequencial_produto = r.sequencial_produto
  JOIN korva_agr.cultura cul ON cul.id_cultura = r.id_cultura
  JOIN korva_agr.agronomo_art art ON art.id_agronomo_art = e.id_agronomo_art
  JOIN korva_agr.agronomo ag ON ag.id_agronomo = art.id_agronomo
  JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
  LEFT JOIN korva_agr.propriedade_rural pro ON pro.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN korva_agr.praga pra ON pra.id_praga = r.id_praga
  LEFT JOIN korva_agr.forma_aplicacao fa ON fa.id_forma_aplicacao = r.id_forma_aplicacao
  LEFT JOIN korva_mat.unidade_medida ua ON ua.codigo_unidade_medida = r.codigo_unidade_area
 CROSS JOIN LATERAL (SELECT CASE WHEN p.metodo_conversao_unidade = 'E' THEN i.quantidade / nvl(p.quantidade_caixa, 1)
                                 ELSE i.quantidade * nvl(p.quantidade_caixa, 1) END quantidade_convertida) q
)sql") + condicao +
           QStringLiteral("\n ORDER BY n.nota_saida, e.numero_receita");
}

TF_Receituarios* F_Receituarios = nullptr;

TF_Receituarios::TF_Receituarios(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Receituarios"));
    setWindowTitle(QStringLiteral("Receituarios"));

    Q_ReceituarioB = new db::Query(this);
    Q_ReceituarioB->setObjectName(QStringLiteral("Q_ReceituarioB"));
    Q_ReceituarioB->setSql(receituarioSql(true));
    DS_ReceituarioB = new ui::DataSource(Q_ReceituarioB, this);

    btSelecionaTodos = Band.addButton(QStringLiteral("btSelecionaTodos"), QStringLiteral("&Selecionar Todos"));
    b_imprimir = Band.addButton(QStringLiteral("b_imprimir"), QStringLiteral("&Imprimir"));

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_ReceituarioB);
    // Selection is kept by this column's value, and selectedKeys hands those values to
    // b_imprimirClick as the ids to print.
    DBGrid1->setMultiSelect(true, QStringLiteral("ID_EMISSAO_RECEITUARIO"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({ui::Coluna("NUMERO_RECEITA", "Receita"), ui::Coluna("NOTA_SAIDA", "Nota"),
                         ui::Coluna("PRODUTO", "Produto"), ui::Coluna("RAZAO_SOCIAL_CLIENTE", "Cliente"),
                         ui::Coluna("NOME_PROPRIEDADE", "Propriedade"), ui::Coluna("DESCRICAO_CULTURA", "Cultura"),
                         ui::Coluna("DIAGNOSTICO", "Diagnóstico")});
    mainLayout()->addWidget(DBGrid1, 1);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    Imprimir1 = menu->addAction(QStringLiteral("Imprimir"));
    Imprimir1->setObjectName(QStringLiteral("Imprimir1"));
    Imprimir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The entry has no action of its own.
    SelecionarTodos1 = menu->addAction(QStringLiteral("Selecionar Todos"));
    SelecionarTodos1->setObjectName(QStringLiteral("SelecionarTodos1"));
    SelecionarTodos1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    FormKeyboard::setPopupMenu(DBGrid1, menu);

    ui::on(btSelecionaTodos, &QAbstractButton::clicked, this, [this] { btSelecionaTodosClick(btSelecionaTodos); });
    ui::on(b_imprimir, &QAbstractButton::clicked, this, [this] { b_imprimirClick(b_imprimir); });
    // The menu entry, and with it Ctrl+P, shares the button's handler, so the same selection
    // checks apply to both.
    ui::on(Imprimir1, &QAction::triggered, this, [this] { b_imprimirClick(Imprimir1); });
    resize(900, 420);
}

TF_Receituarios::~TF_Receituarios()
{
    if (F_Receituarios == this)
        F_Receituarios = nullptr;
}

void TF_Receituarios::btSelecionaTodosClick(QObject*)
{
    db::Query& q = *Q_ReceituarioB;
    // Selection works on the current record, so the whole query has to be walked; with the
    // controls disabled the grid does not follow each step.
    q.disableControls();
    for (q.first(); !q.eof(); q.next())
        DBGrid1->setCurrentRowSelected(true);
    // Ends on the first row, which is now selected, so b_imprimirClick accepts the selection
    // without a further click.
    q.first();
    q.enableControls();
}

void TF_Receituarios::b_imprimirClick(QObject*)
{
    // Runs before the check, so a refused print also leaves key 0 empty and no earlier ids can be
    // mixed in.
    LimpaClausulaIn(0);
    // A selection alone is not enough: the current row must belong to it. With three rows selected
    // and the cursor on a fourth, the message appears and nothing is printed.
    if (DBGrid1->selectedCount() == 0 || !DBGrid1->currentRowSelected()) {
        ui::Dialogs::instance().information(kSelecione);
        DBGrid1->setFocus();
        return;
    }
    db::Query& q = *Q_ReceituarioB;
    // Remembers the user's row so that the grid can return to it after the keys are stored.
    const db::Bookmark marca = q.bookmark();
    q.disableControls();
    for (const QVariant& id : DBGrid1->selectedKeys())
        InsereClausulaIn(0, id.toDouble());
    // The bookmark is followed only if it still names a record.
    if (q.bookmarkValid(marca))
        q.gotoBookmark(marca);
    q.enableControls();
    // Comes last because the ids must already be under key 0, the key by which
    // receituarioSql(false) selects. Without the invoice window open, nothing is printed.
    if (F_Nota_Faturada)
        F_Nota_Faturada->Imprime_Receituario();
}

} // namespace korva
