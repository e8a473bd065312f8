/*
 * Lets the user pick trip expenses and turns each ticked one into a cost line of the inbound item.
 * The search builds a parameterised condition from the chosen column and operator and reloads the
 * grid's query with it. Ticks and edited amounts stay in that query's cached updates and drive the
 * running total; they are never applied to the expenses themselves. Saving reads them row by row,
 * inserts the lines and links the expenses in one transaction, then discards the cache and closes
 * the window. The item window passed to the constructor must outlive this one, since its dataset
 * supplies the note, material and warehouse.
 */
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_DistribuicaoSql.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "print/PrintFormat.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korva {

// The destructor resets this only if it still points to the object being destroyed, so closing an
// older window does not clear a newer one.
TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;

namespace {


// The parameter names must match those added in btnGravarClick, which fills them by name.
const char* const kInsereLinha = R"sql(INSERT /*PRG #1757*/ INTO KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_BEM,
   CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_COMBUSTIVEL)
VALUES (:ID, :NOTA, :OBJETO, :EMPENHO, :VALOR, :BEM, :MATERIAL, :ALMOXARIFADO, :QUANTIDADE))sql";

// Only an expense still free is linked.
const char* const kLigaDespesa = R"sql(UPDATE /*PRG #1757*/ KORVA_FIS.CTE_VIAGEM_DESPESA
   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID
 WHERE ID_CTE_VIAGEM_DESPESA = :DESPESA AND ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL)sql";

// Used both to fill the combo and as the list of accepted operators. The first three become LIKE
// patterns in Predicado; the rest are placed in the SQL as written, so a new entry must be a valid
// SQL comparison or get its own branch there.
const char* const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

} // namespace

// Builds the query and its data source before the grid that shows them, and connects the buttons
// last, when all their targets exist.
TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item)
    : TF_EntryGrid2(&item), m_item(item)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo"));
    setWindowTitle(S("Distribuição Financiera de Despesa"));
    setWindowFlag(Qt::Window);
    for (QWidget* b : std::initializer_list<QWidget*>{B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
        b->hide();
    btnGravar = Band.addButton(QStringLiteral("btnGravar"), QStringLiteral("&Grava"), QStringLiteral("Grava as despesas selecionadas"));
    btnLocalizar = Band.addButton(QStringLiteral("btnLocalizar"), QStringLiteral("&Localizar"), QStringLiteral("Localiza as despesas"));

    Q_ViagemDespesa = new db::Query(this);
    Q_ViagemDespesa->setObjectName(QStringLiteral("Q_ViagemDespesa"));
    Q_ViagemDespesa->setSql(distribuicao_item::SqlViagemDespesa());
    // Lets rows be edited and posted in memory. Without it, ticking a box would try to write to
    // the database.
    Q_ViagemDespesa->setCachedUpdates(true);
    // Set on every open, because each search reopens the query.
    Q_ViagemDespesa->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("DESPESA_VALOR")).setDisplayFormat(QStringLiteral("0.00"));
    };
    Q_ViagemDespesa->afterPost = [this](db::Dataset&) { totaliza(); };
    ds_ViagemDespesa = new ui::DataSource(Q_ViagemDespesa, this);
    // Keeps the total in step while a value is still being edited, before any post. Notifications
    // without a field are ignored; afterPost covers the posted row.
    ui::on(ds_ViagemDespesa, &ui::DataSource::dataChange, this, [this](db::Field* f) {
        if (f && Q_ViagemDespesa->active())
            totaliza();
    });
    MainTable = Q_ViagemDespesa;

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* busca = new QWidget(corpo);
    auto* hb = new QHBoxLayout(busca);
    hb->setContentsMargins(0, 0, 0, 0);
    auto* lblCampo = new QLabel(QStringLiteral("&Campo"), busca);
    hb->addWidget(lblCampo);
    ComboCampo = new QComboBox(busca);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    lblCampo->setBuddy(ComboCampo);
    hb->addWidget(ComboCampo);
    auto* lblOperador = new QLabel(QStringLiteral("&Operador"), busca);
    hb->addWidget(lblOperador);
    ComboBox2 = new QComboBox(busca);
    lblOperador->setBuddy(ComboBox2);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const char* o : kOperadores)
        ComboBox2->addItem(QLatin1String(o));
    hb->addWidget(ComboBox2);
    auto* lblConteudo = new QLabel(S("Co&nteúdo"), busca);
    hb->addWidget(lblConteudo);
    edPesquisa = new QLineEdit(busca);
    edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
    lblConteudo->setBuddy(edPesquisa);
    hb->addWidget(edPesquisa, 1);
    v->addWidget(busca);

    grdClientes = new ui::DBBandedTableView(corpo);
    grdClientes->setObjectName(QStringLiteral("grdClientes"));
    grdClientes->setDataSource(ds_ViagemDespesa);
    ui::DatasetModel::Column selecionado = ui::Coluna("SELECIONADO", "Selecionado");
    selecionado.checkBox = true;
    // Everything from the expense is read-only except the tick and the amount. An amount changed
    // here goes into the cost line, not back to the expense.
    auto fixa = [](const char* campo, const char* titulo) {
        ui::DatasetModel::Column c = ui::Coluna(campo, titulo);
        c.readOnly = true;
        return c;
    };
    // Position and title both matter: FormShow preselects index 2 (ID_BEM), setColumnBand goes by
    // index, and the search finds a field by its title, so titles must stay distinct.
    grdClientes->setColumns({selecionado, fixa("ID_CTE_VIAGEM", "Viagem"), fixa("ID_BEM", "Cód. Veiculo"),
                             fixa("DESCRICAO_BEM", "Descrição Veiculo"), fixa("CONTA_CONTABIL", "Conta"),
                             fixa("DESCRICAO_CONTA", "Descrição Conta"), fixa("CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo"),
                             fixa("DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo"), ui::Coluna("DESPESA_VALOR", "Valor Despesa")});
    grdClientes->setBands({{QString()}, {S("Veículo")}, {S("Conta contábil")}, {QStringLiteral("Objeto de Custo")}});
    // One band index per column, in the order above; adding a column means extending this list and
    // the loop limit.
    const int bandas[] = {0, 0, 1, 1, 2, 2, 3, 3, 0};
    for (int c = 0; c < 9; ++c)
        grdClientes->setColumnBand(c, bandas[c]);
    grdClientes->setFooterSummaries({{QStringLiteral("DESPESA_VALOR"), QStringLiteral(" ,0.00;- ,0.00")}});
    Grid = nullptr;
    cxGridBandTV = grdClientes;
    v->addWidget(grdClientes, 1);
    if (QWidget* rodape = grdClientes->footerBar())
        v->addWidget(rodape);

    auto* baixo = new QWidget(corpo);
    auto* hb2 = new QHBoxLayout(baixo);
    hb2->setContentsMargins(0, 0, 0, 0);
    hb2->addWidget(new QLabel(QStringLiteral("Total Selecionado:"), baixo));
    lblTotal = new QLabel(baixo);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    hb2->addWidget(lblTotal);
    hb2->addStretch(1);
    auto botao = [baixo, hb2](const char* nome, const QString& texto) {
        auto* b = new ui::SpeedButton(texto, baixo);
        b->setObjectName(QLatin1String(nome));
        hb2->addWidget(b);
        return b;
    };
    btnMarcarTodosImportar = botao("btnMarcarTodosImportar", QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodosImportar = botao("btnDesmarcarTodosImportar", QStringLiteral("Desmarcar Todos"));
    btnInverterTodosImportar = botao("btnInverterTodosImportar", S("Inverter Seleção"));
    v->addWidget(baixo);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 480);

    ui::on(btnLocalizar, &QAbstractButton::clicked, this, [this] { btnLocalizarClick(); });
    ui::on(btnGravar, &QAbstractButton::clicked, this, [this] { btnGravarClick(); });
    ui::on(btnMarcarTodosImportar, &QAbstractButton::clicked, this, [this] { btnMarcarTodosImportarClick(); });
    ui::on(btnDesmarcarTodosImportar, &QAbstractButton::clicked, this, [this] { btnDesmarcarTodosImportarClick(); });
    ui::on(btnInverterTodosImportar, &QAbstractButton::clicked, this, [this] { btnInverterTodosImportarClick(); });
    ui::on(edPesquisa, &QLineEdit::editingFinished, this, [this] { edPesquisaExit(); });
}

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo()
{
    if (F_Nota_Entrada_Detalhe_Item_Despesa_Novo == this)
        F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;
}

// Starts each showing with a fresh search: the column combo is refilled from the grid, and
// clearing it first avoids duplicate entries when the window is shown again.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    // Repeated after the base class's FormShow, so the five standard buttons are hidden whatever
    // it did to them.
    for (QWidget* b : std::initializer_list<QWidget*>{B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
        b->hide();
    ComboCampo->clear();
    for (const ui::DatasetModel::Column& c : grdClientes->columns())
        ComboCampo->addItem(c.title);
    ComboCampo->setCurrentIndex(2);
    ComboBox2->setCurrentIndex(0);
    lblTotal->setText(FormatFloat(QStringLiteral(",0000000000.00"), 0));
}

// Turns the title shown in the combo back into a field name, taking the first match. An unknown
// title gives an empty string, on which btnLocalizarClick stops.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::campoDaColuna(const QString& titulo) const
{
    for (const ui::DatasetModel::Column& c : grdClientes->columns())
        if (c.title == titulo)
            return c.fieldName;
    return {};
}

// Decides between text and numeric handling in the search. A field that is not in the query counts
// as non-text.
bool TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::campoTexto(const QString& campo) const
{
    const db::Field* f = Q_ViagemDespesa->findField(campo);
    return f && (f->dataType() == db::DataType::String || f->dataType() == db::DataType::Memo);
}

// Text goes to upper case to match the UPPER() in Predicado. Anything else must parse as a number
// with either decimal sign: "12,50" becomes "12.5", while "1.234,5" turns into "1.234.5", fails
// and returns empty, which the caller reports as invalid.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::NormalizaValorPesquisa(const QString& Campo, const QString& Texto) const
{
    if (campoTexto(Campo))
        return Texto.toUpper();
    bool numero = false;
    QString t = Texto.trimmed();
    t.replace(u',', u'.');
    const double v = t.toDouble(&numero);
    return numero ? QString::number(v, 'g', 15) : QString();
}

// Returns the condition and appends its value to parametros. Only the field name and the operator
// enter the SQL text, and both come from fixed lists checked by btnLocalizarClick; what the user
// typed is bound as PESQUISA.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const QString& campo, const QString& operador,
                                                              QList<QPair<QString, QVariant>>& parametros,
                                                              const QString& valor) const
{
    const QString v = valor.trimmed().toUpper();
    // X must be the alias the query gives its rows. Non-text columns are cast so LIKE can work on
    // their digits: Contendo with 12 finds 112 and 120.
    const QString coluna = campoTexto(campo) ? QStringLiteral("UPPER(X.%1)").arg(campo)
                                             : QStringLiteral("CAST(X.%1 AS varchar)").arg(campo);
    QString sql;
    if (operador == QLatin1String("Contendo")) {
        parametros.append({QStringLiteral("PESQUISA"), QString(u'%' + v + u'%')});
        sql = coluna + QStringLiteral(" LIKE :PESQUISA");
    } else if (operador == QLatin1String("Iniciado")) {
        parametros.append({QStringLiteral("PESQUISA"), QString(v + u'%')});
        sql = coluna + QStringLiteral(" LIKE :PESQUISA");
    } else if (operador == QLatin1String("Finalizado")) {
        parametros.append({QStringLiteral("PESQUISA"), QString(u'%' + v)});
        sql = coluna + QStringLiteral(" LIKE :PESQUISA");
    } else {
        // Numbers compare as numbers.
        parametros.append({QStringLiteral("PESQUISA"), v});
        // The value is bound as a string, so it is cast back for numeric columns; compared as
        // text, 10 would sort before 9.
        sql = campoTexto(campo) ? coluna + u' ' + operador + QStringLiteral(" :PESQUISA")
                                : QStringLiteral("X.%1 %2 CAST(:PESQUISA AS numeric)").arg(campo, operador);
    }
    return sql;
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every return below and also when the query throws.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    const QString campo = campoDaColuna(ComboCampo->currentText());
    const QString operador = ComboBox2->currentText();
    if (campo.isEmpty() || !QStringList(std::begin(kOperadores), std::end(kOperadores)).contains(operador))
        return;
    const QString texto = edPesquisa->text().trimmed();
    // A blank search removes the condition and loads the unfiltered list.
    if (texto.isEmpty()) {
        AplicaFiltro(QString());
        return;
    }
    const QString valor = NormalizaValorPesquisa(campo, texto);
    // Only a numeric column can end up here, since the text is known not to be blank.
    if (valor.isEmpty()) {
        ui::Dialogs::instance().error(S("Valor Inválido!"));
        return;
    }
    QList<QPair<QString, QVariant>> parametros;
    const QString condicao = Predicado(campo, operador, parametros, valor);
    AplicaFiltro(condicao, parametros);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::edPesquisaExit()
{
    // Leaving a blank field does not reload the list; clearing the filter takes the button. The
    // visibility test ignores the focus loss that comes with closing the window.
    if (!edPesquisa->text().trimmed().isEmpty() && isVisible())
        btnLocalizarClick();
}

// Sets every loaded row to como, or flips each one when como is negative. Each post also refreshes
// the total through afterPost.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::marca(int como)
{
    db::Query& q = *Q_ViagemDespesa;
    if (!q.active() || q.isEmpty())
        return;
    // The loop moves the cursor, so the user's row is remembered and restored at the end.
    const int atual = q.recNo();
    for (q.first(); !q.eof(); q.next()) {
        db::Field& f = q.fieldByName(QStringLiteral("SELECIONADO"));
        const int novo = como < 0 ? (f.asInteger() == 1 ? 0 : 1) : como;
        q.edit();
        f.setAsInteger(novo);
        q.post();
    }
    q.setRecNo(atual);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnMarcarTodosImportarClick()
{
    marca(1);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnDesmarcarTodosImportarClick()
{
    marca(0);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnInverterTodosImportarClick()
{
    marca(-1);
}

// Sums the ticked rows by index without moving the cursor, which would disturb the row being
// edited. With a posted row of 100 and the current one being changed from 50 to 80, both ticked,
// it shows 180.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::totaliza()
{
    db::Query& q = *Q_ViagemDespesa;
    double total = 0;
    const int selecionado = q.fieldByName(QStringLiteral("SELECIONADO")).index();
    const int valor = q.fieldByName(QStringLiteral("DESPESA_VALOR")).index();
    // The current row as edited, the others as posted.
    const int atual = q.recNo() - 1;
    for (int i = 0; i < q.recordCount(); ++i) {
        const bool corrente = i == atual;
        const QVariant marcado = corrente ? q.fieldByName(QStringLiteral("SELECIONADO")).value() : q.valueAt(i, selecionado);
        if (marcado.toInt() == 1)
            total += corrente ? q.fieldByName(QStringLiteral("DESPESA_VALOR")).asFloat() : q.valueAt(i, valor).toDouble();
    }
    lblTotal->setText(FormatFloat(QStringLiteral(",00000000.00"), total));
}

// Each selected expense becomes one line of the item, and the lines and
// the links are written in one transaction: an expense another workstation
// took meanwhile refuses the whole save.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick()
{
    db::Query& q = *Q_ViagemDespesa;
    // Closes the window on every way out, including an empty list or an exception. The cached
    // ticks and amounts are dropped first, because they were only input for this method.
    struct Fecha {
        TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& t;
        ~Fecha()
        {
            if (t.Q_ViagemDespesa->updatesPending())
                t.Q_ViagemDespesa->cancelUpdates();
            t.close();
        }
    } fecha{*this};
    // An amount or tick still being edited is posted first, so that the loop reads it as part of
    // the row.
    if (q.state() == db::DatasetState::Edit)
        q.post();
    if (!q.active() || q.isEmpty())
        return;
    db::Query& item = *m_item.MainTable;
    db::Session* s = db::Session::defaultSession();
    auto trabalho = [&] {
        for (q.first(); !q.eof(); q.next()) {
            if (q.fieldByName(QStringLiteral("SELECIONADO")).asInteger() != 1)
                continue;
            // Fetched up front because the inserted line and the expense's link both need the same
            // ID.
            const double id = ProximoSequencial(QStringLiteral("korva_mat.Sq_Objeto_Custo_Item_Entrada"));
            db::Params p;
            p.add(QStringLiteral("ID")).setValue(id);
            p.add(QStringLiteral("NOTA")).setValue(item.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
            p.add(QStringLiteral("OBJETO")).setValue(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
            // Looks up the commitment by the expense's accounting account.
            p.add(QStringLiteral("EMPENHO"))
                .setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"),
                                     QStringLiteral("CODIGO_CONTA_CONTABIL"), QString(),
                                     q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()));
            p.add(QStringLiteral("VALOR")).setValue(q.fieldByName(QStringLiteral("DESPESA_VALOR")).value());
            p.add(QStringLiteral("BEM")).setValue(q.fieldByName(QStringLiteral("ID_BEM")).value());
            p.add(QStringLiteral("MATERIAL")).setValue(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
            p.add(QStringLiteral("ALMOXARIFADO")).setValue(item.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
            p.add(QStringLiteral("QUANTIDADE")).setValue(q.fieldByName(QStringLiteral("QUANTIDADE")).value());
            s->exec(S(kInsereLinha), p);
            db::Params l;
            l.add(QStringLiteral("ID")).setValue(id);
            l.add(QStringLiteral("DESPESA")).setValue(q.fieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA")).value());
            // The update matches no row when the expense already has a link or no longer exists.
            // The exception stops the loop after this line's insert, so undoing that insert
            // depends on the surrounding transaction.
            if (s->exec(S(kLigaDespesa), l).affected() != 1)
                throw Exception(S("A despesa %1 da viagem %2 já foi incluída em outra distribuição financeira.")
                                    .arg(q.fieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA")).asString(),
                                         q.fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asString()));
        }
    };
    // Joins a transaction that is already open, leaving its commit or rollback to whoever started
    // it; otherwise transact wraps the whole loop.
    if (s->inTransaction())
        trabalho();
    else
        s->transact(trabalho);
}

} // namespace korva
