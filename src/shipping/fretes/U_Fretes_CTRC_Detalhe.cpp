/*
 * Edits one road freight bill directly on the list's dataset: Frete() returns the list's Q_Fretes,
 * so what the edits, exits and searches write lands in the row the list is on. The constructor
 * builds three pages and wires them; leaving a coded field looks the code up, fills labels and
 * dependent columns, and may abort. FormShow has to run before typing starts, because it draws the
 * key and number of a new bill or replays the exits of a saved one. Price, freight value and total
 * form one chain: DBNumEdit7Exit, DBNumEdit11Enter, Calcula_Total. The carried invoices sit in a
 * second dataset keyed by the bill, which AbreNotas reopens after changes. Grava checks a new
 * bill's number again under a database lock.
 */
#include "shipping/fretes/U_Fretes_CTRC_Detalhe.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/FormKeyboard.h"
#include "shipping/fretes/U_Frete_CTRC_Nota.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"
#include "shipping/fretes/TelaFretes.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLineEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditMask.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QScopeGuard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

using namespace fretes_ctrc;
using fretes::coluna;

// Null until a screen is assigned to it. The destructor resets it when it still points at the
// screen being destroyed, so a test for null stays meaningful after the screen is gone.
TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe = nullptr;

// Three decimals when Casas is 3; other values of Casas give two. With ties going to the even
// neighbour, 2.345 at two decimals becomes 2.34 while 2.355 becomes 2.36.
double Arredondar(int Casas, double Valor)
{
    // Ties to the even neighbour (Arredonda): the rule the system states for it.
    return Arredonda(Valor, Casas == 3 ? 3 : 2);
}

namespace {

// Creates the search dialog on first use and then hands out that same instance. It may carry the
// SQL and settings of an earlier search, which is why pesquisa sets the query text, result column
// and word search flag on every call.
TF_PesquisaGlobal& pesquisaGlobal()
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    return *F_PesquisaGlobal;
}

// The colours come from the palette and not from fixed values, so enabled and greyed fields follow
// the desktop theme.
const QString kBranco = QStringLiteral("background-color: palette(base);");
const QString kCinza = QStringLiteral("background-color: palette(button);");

// Enabling and colouring go together here. The call replaces the widget's whole style sheet, so a
// widget passed to it can't keep a style sheet of its own.
void ativa(QWidget* w, bool sim)
{
    w->setEnabled(sim);
    w->setStyleSheet(sim ? kBranco : kCinza);
}

// Runs a step and swallows the silent abort alone; other exceptions still reach the caller.
// FormShow needs this because the exits it replays end in ui::Abort when a stored code no longer
// resolves, and that must not stop the screen from opening.
void semAbort(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const ui::SilentAbort&) {
    }
}

// The entities of the user's entity setup, as the party searches list them.
const char* const kSqlEntidades =
    "SELECT /*PRG# 5112*/ DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.FANTASIA \"Fantasia\","
    "       E.CPF_CNPJ \"CPF / CNPJ\""
    "  FROM KORVA_VEN.ENTIDADE E"
    "  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
    " WHERE R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE FROM KORVA_VEN.ITEM_SETUP_ENTIDADE I"
    "                                JOIN KORVA_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"
    "                               WHERE S.USERNAME = :USUARIO)"
    " ORDER BY 2";

} // namespace

// Builds the datasets first, then the small widget factories, the three pages, and last the wiring
// of exits and searches. The order matters: the wiring loops and the lambdas use the member
// pointers that the page code assigns. The bound fields take the list's DS_Fretes as their source,
// so lista has to be fully built and has to outlive this screen.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* lista) : TF_DetailGrid2(lista), Lista(lista)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Fretes"));
    ui::DataSource* ds = lista->DS_Fretes;

    Q_FreteCTRCNota = new db::Query(this);
    Q_FreteCTRCNota->setObjectName(QStringLiteral("Q_FreteCTRCNota"));
    Q_FreteCTRCNota->setSql(SqlFreteCTRCNota());
    Q_FreteCTRCNota->paramByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(0);
    // Changes to the invoices go through the three statements set below instead of statements
    // derived from the SELECT, so a new column has to be added to the SELECT and to the insert and
    // modify statements alike.
    Q_FreteCTRCNota->setCachedUpdates(true);
    Q_FreteCTRCNota->updateSql().insertSQL = InsertFreteCTRCNota();
    Q_FreteCTRCNota->updateSql().modifySQL = ModifyFreteCTRCNota();
    Q_FreteCTRCNota->updateSql().deleteSQL = DeleteFreteCTRCNota();
    // Runs after each opening, and AbreNotas reopens the dataset often, so the money format is
    // applied again every time. findField lets a column that the SELECT doesn't return pass
    // without an error.
    Q_FreteCTRCNota->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                              "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
            if (db::Field* f = d.findField(QString::fromLatin1(c)))
                f->setDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_FreteCTRCNota->afterInsert = [this](db::Dataset&) { Q_FreteCTRCNotaAfterInsert(); };
    Q_FreteCTRCNota->beforePost = [this](db::Dataset&) { Q_FreteCTRCNotaBeforePost(); };
    DS_Frete_CTRC_Nota = new ui::DataSource(Q_FreteCTRCNota, this);

    // Builds an in-memory list for a lookup combo. The position in itens becomes the stored
    // CODIGO: in Q_UnidadeMedida "TON" is 2, in Q_ResponsavelSeguro "Tomador de Serviços" is 5.
    // New entries therefore belong at the end; inserting or reordering would change the meaning of
    // the codes already saved in the bills.
    const auto lista2 = [this](const char* nome, const QStringList& itens) {
        auto* m = new db::MemTable(this);
        m->setObjectName(QString::fromLatin1(nome));
        m->addFieldDef(QStringLiteral("CODIGO"), db::DataType::Float);
        m->addFieldDef(QStringLiteral("DESCRICAO"), db::DataType::String, 30);
        m->createDataset();
        for (int i = 0; i < itens.size(); ++i) {
            m->append();
            m->fieldByName(QStringLiteral("CODIGO")).setAsFloat(i);
            m->fieldByName(QStringLiteral("DESCRICAO")).setValue(itens[i]);
            m->post();
        }
        return m;
    };
    Q_UnidadeMedida = lista2("Q_UnidadeMedida", {QStringLiteral("M3"), QStringLiteral("KG"), QStringLiteral("TON"),
                                                 QStringLiteral("UNIDADE"), QStringLiteral("LITROS")});
    Q_ResponsavelSeguro =
        lista2("Q_ResponsavelSeguro", {QStringLiteral("Remetente"), QStringLiteral("Expedidor"),
                                       QStringLiteral("Recebedor"), QStringLiteral("Destinatário"),
                                       QStringLiteral("Emitente CTe"), QStringLiteral("Tomador de Serviços")});

    const auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int largura, bool maiusculas = false) {
        ui::DBEdit* e = fretes::edit(pai, ds, nome, campo, largura);
        if (maiusculas)
            e->setCharCase(ui::CharCase::Upper);
        return e;
    };
    // Turns a bound edit into a display field and returns it, so the call can sit inside a linha
    // list. Without focus the tab order passes it by.
    const auto somenteLeitura = [](ui::DBEdit* e) {
        e->setReadOnly(true);
        e->setStyleSheet(kCinza);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // A search button takes no focus when clicked, so the click by itself doesn't leave the
    // current edit and doesn't fire its exit. pesquisa then moves the focus to the edit the button
    // belongs to.
    const auto botao = [](QWidget* pai, const char* nome) {
        auto* b = new ui::SpeedButton({}, pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setFixedWidth(24);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const auto rotulo = [](QWidget* pai, const char* nome) {
        auto* l = new QLabel(pai);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    // itens and valores pair up by position: the caption is shown, the value is what goes into the
    // field. Both lists must have the same length and order.
    const auto radio = [ds](QWidget* pai, const char* nome, const char* titulo, const char* campo,
                            const QStringList& itens, const QStringList& valores) {
        auto* r = new ui::DBRadioGroup(QString::fromUtf8(titulo), pai);
        r->setObjectName(QString::fromLatin1(nome));
        r->setItems(itens);
        r->setValues(valores);
        r->setColumns(int(itens.size()));
        r->setDataSource(ds);
        r->setDataField(QString::fromLatin1(campo));
        return r;
    };
    // A labelled row of widgets in a grid.
    const auto linha = [](QGridLayout* g, int r, int c, const char* texto, std::initializer_list<QWidget*> ws,
                          int span = 1) {
        // The label has no parent yet; Qt gives it one when the layout it sits in is installed on
        // a widget. It takes column c and the widgets share column c + 1, so a second pair in the
        // same row starts at c + 2.
        auto* l = new QLabel(QString::fromUtf8(texto));
        g->addWidget(l, r, c);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        QWidget* primeiro = nullptr;
        for (QWidget* w : ws) {
            if (!primeiro)
                primeiro = w;
            // A QLabel in the row takes the spare width, since it shows looked-up names of varying
            // length; edits and buttons keep their size.
            h->addWidget(w, qobject_cast<QLabel*>(w) ? 1 : 0);
        }
        h->addStretch(0);
        g->addLayout(h, r, c + 1, 1, span);
        // The first widget becomes the label's buddy, so list the main edit first and its search
        // button after it.
        l->setBuddy(primeiro);
    };

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // ---- "&CTRC" ----
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* t1 = new QVBoxLayout(TabSheet1);
    t1->setContentsMargins(4, 4, 4, 4);
    t1->setSpacing(3);
    auto* cab = new QGridLayout;
    DBEdit1 = edit(TabSheet1, "DBEdit1", "NUMERO_CTRC", 80, true);
    DBEdit2 = edit(TabSheet1, "DBEdit2", "SERIE", 40, true);
    DBDateEdit1 = new ui::DBDateEdit(TabSheet1);
    DBDateEdit2 = new ui::DBDateEdit(TabSheet1);
    DBDateEdit3 = new ui::DBDateEdit(TabSheet1);
    int i = 1;
    for (auto [e, campo] : {std::pair{DBDateEdit1, "DATA_EMISSAO"}, std::pair{DBDateEdit2, "DATA_RETORNO"},
                            std::pair{DBDateEdit3, "DATA_PREVISAO_ENTREGA"}}) {
        // The counter gives the object names DBDateEdit1 to DBDateEdit3 in the order of the list
        // above, matching the member names.
        e->setObjectName(QStringLiteral("DBDateEdit%1").arg(i++));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setFixedWidth(90);
    }
    linha(cab, 0, 0, "Chave", {somenteLeitura(edit(TabSheet1, "DBText1", "ID_FRETE_CTRC", 70))});
    linha(cab, 0, 2, "N.° do CTRC", {DBEdit1});
    linha(cab, 0, 4, "Série", {DBEdit2});
    linha(cab, 0, 6, "Formulário", {somenteLeitura(edit(TabSheet1, "DBText2", "NUMERO_CTRC", 70))});
    linha(cab, 1, 0, "Data de Emissão", {DBDateEdit1});
    linha(cab, 1, 2, "Data de Retorno", {DBDateEdit2});
    linha(cab, 1, 4, "Data Previsão Entrega", {DBDateEdit3});
    t1->addLayout(cab);
    auto* radios = new QHBoxLayout;
    // The stored values are not the positions: "Outros" is the third button but writes 3, and no
    // button stands for 2. A row holding 2 matches none of them.
    RG_QuemPaga = radio(TabSheet1, "RG_QuemPaga", "Frete", "QUEMPAGA",
                        {QStringLiteral("Pago"), QStringLiteral("A Pagar"), QStringLiteral("Outros")},
                        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")});
    RG_TipoPreco = radio(TabSheet1, "RG_TipoPreco", "Tipo de Frete ", "TIPO_PRECO",
                         {QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")},
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    RG_TipoViagem = radio(TabSheet1, "RG_TipoViagem", "Tipo Viagem", "TIPO_VIAGEM",
                          {QStringLiteral("Ida"), QStringLiteral("Volta")}, {QStringLiteral("I"), QStringLiteral("V")});
    RG_TipoServico = radio(TabSheet1, "RG_TipoServico", "Tipo Serviço", "TIPO_SERVICO",
                           {QStringLiteral("Normal"), QStringLiteral("Subcontratação")},
                           {QStringLiteral("0"), QStringLiteral("1")});
    for (QWidget* r : {RG_QuemPaga, RG_TipoPreco, RG_TipoViagem, RG_TipoServico})
        radios->addWidget(r);
    t1->addLayout(radios);

    // The sender's and the addressee's boxes open alike: the entity with its
    // search, then "Pr. Rural" and, while it is ticked, the producer's
    // property with its own search (a property unticked goes).
    const auto parte = [&](const char* titulo, const QString& quem, ui::DBEdit*& entidade,
                           ui::SpeedButton*& bEntidade, ui::DBCheckBox*& rural, ui::DBEdit*& propriedade,
                           ui::SpeedButton*& bPropriedade) {
        // The field names are derived from quem, so "Remetente" gives ID_ENTIDADE_REMETENTE,
        // PROPRIEDADE_RURAL_REMETENTE and ID_PROPRIEDADE_REMETENTE. The text passed must match the
        // column suffix once it is in upper case.
        const QString campo = quem.toUpper();
        const QString campoPropriedade = QStringLiteral("ID_PROPRIEDADE_") + campo;
        auto* g = new QGroupBox(QString::fromUtf8(titulo), TabSheet1);
        auto* l = new QGridLayout(g);
        l->setVerticalSpacing(1);
        entidade = edit(g, (QStringLiteral("DBEdit_") + quem).toLatin1().constData(),
                        (QStringLiteral("ID_ENTIDADE_") + campo).toLatin1().constData(), 70);
        bEntidade = botao(g, (QStringLiteral("b_") + quem.toLower()).toLatin1().constData());
        rural = new ui::DBCheckBox(QStringLiteral("Pr. Rural"), g);
        rural->setObjectName(QStringLiteral("CB_Rural") + quem);
        rural->setDataSource(ds);
        rural->setValueChecked(QStringLiteral("1"));
        rural->setValueUnchecked(QStringLiteral("0"));
        rural->setDataField(QStringLiteral("PROPRIEDADE_RURAL_") + campo);
        propriedade = edit(g, (QStringLiteral("DBEdit_Prop") + quem).toLatin1().constData(),
                           campoPropriedade.toLatin1().constData(), 60);
        bPropriedade = botao(g, (QStringLiteral("b_prop_") + quem.toLower()).toLatin1().constData());
        linha(l, 0, 0, "Entidade", {entidade, bEntidade, rural, propriedade, bPropriedade});
        // The box writes its field only when it is left: the property follows
        // the box itself, or a ticked box would leave it hidden.
        ui::on(rural, &QAbstractButton::clicked, this,
               [this, caixa = rural, e = propriedade, b = bPropriedade, campoPropriedade] {
                   // Qt emits clicked for the user's action and not when a row loads into the box,
                   // so scrolling to a bill can't clear its property. On opening, aplicaRural sets
                   // the visibility from the fields instead. The lambda holds copies of the
                   // pointers because parte's reference parameters are gone by the time of the
                   // click.
                   const bool sim = caixa->isChecked();
                   // Clearing needs a row in edit or insert; in Browse state the box just hides
                   // the property edit and its button.
                   if (!sim && Frete().state() != db::DatasetState::Browse)
                       Frete().fieldByName(campoPropriedade).clear();
                   e->setVisible(sim);
                   b->setVisible(sim);
               });
        // The caller gets the group and its grid back and fills the rows below row 0, which
        // differ: plain labels for the sender, bound edits for the addressee's address.
        return std::pair{g, l};
    };

    auto* partes = new QHBoxLayout;
    const auto [gRem, lr] = parte(" Remetente ", QStringLiteral("Remetente"), DBEdit_Remetente, b_remetente,
                                  CB_RuralRemetente, DBEdit_PropRemetente, b_prop_remetente);
    // The sender's data are labels, not fields. L_Rem_UF is also read as data: DBNumEdit9Exit
    // takes the sender's state from it, so it must be current before the cargo nature is checked.
    L_Rem_Nome = rotulo(gRem, "L_Rem_Nome");
    L_Rem_Endereco = rotulo(gRem, "L_Rem_Endereco");
    L_Rem_Cidade = rotulo(gRem, "L_Rem_Cidade");
    L_Rem_UF = rotulo(gRem, "L_Rem_UF");
    L_Rem_CNPJ = rotulo(gRem, "L_Rem_CNPJ");
    L_Rem_IE = rotulo(gRem, "L_Rem_IE");
    lr->addWidget(L_Rem_Nome, 1, 0, 1, 2);
    lr->addWidget(L_Rem_Endereco, 2, 0, 1, 2);
    auto* hr = new QHBoxLayout;
    hr->addWidget(L_Rem_Cidade, 1);
    hr->addWidget(L_Rem_UF);
    lr->addLayout(hr, 3, 0, 1, 2);
    auto* hr2 = new QHBoxLayout;
    hr2->addWidget(L_Rem_CNPJ, 1);
    hr2->addWidget(L_Rem_IE, 1);
    lr->addLayout(hr2, 4, 0, 1, 2);
    partes->addWidget(gRem, 1);

    const auto [gDest, ld] = parte(" Destinatário ", QStringLiteral("Destinatario"), DBEdit_Destinatario,
                                   b_destinatario, CB_RuralDestinatario, DBEdit_PropDestinatario, b_prop_destinatario);
    L_Dest_Nome = rotulo(gDest, "L_Dest_Nome");
    L_Dest_CNPJ = rotulo(gDest, "L_Dest_CNPJ");
    L_Dest_IE = rotulo(gDest, "L_Dest_IE");
    // Unlike the sender's, the addressee's address is stored in the bill. DestinatarioExit decides
    // whether these three edits accept typing.
    DBEdit_EndDest = edit(gDest, "DBEdit_EndDest", "ENDERECO_DESTINATARIO", 0);
    DBEdit_CidDest = edit(gDest, "DBEdit_CidDest", "CIDADE_DESTINATARIO", 0);
    DBEdit_UFDest = edit(gDest, "DBEdit_UFDest", "UF_DESTINATARIO", 32, true);
    ld->addWidget(L_Dest_Nome, 1, 0, 1, 2);
    linha(ld, 2, 0, "Endereço", {DBEdit_EndDest});
    DBEdit_EndDest->setMinimumWidth(220);
    linha(ld, 3, 0, "Cidade", {DBEdit_CidDest, DBEdit_UFDest});
    DBEdit_CidDest->setMinimumWidth(180);
    auto* hd = new QHBoxLayout;
    hd->addWidget(L_Dest_CNPJ, 1);
    hd->addWidget(L_Dest_IE, 1);
    ld->addLayout(hd, 4, 0, 1, 2);
    partes->addWidget(gDest, 1);

    auto* gCons = new QGroupBox(QStringLiteral("Consignatário"), TabSheet1);
    auto* lc = new QGridLayout(gCons);
    lc->setVerticalSpacing(1);
    DBEdit_Consignatario = edit(gCons, "DBEdit_Consignatario", "ID_ENTIDADE_CONSIGNATARIO", 70);
    b_consignatario = botao(gCons, "b_consignatario");
    linha(lc, 0, 0, "Entidade", {DBEdit_Consignatario, b_consignatario});
    linha(lc, 1, 0, "Nome", {edit(gCons, "DBEdit_NomeCons", "NOME_CONSIGNATARIO", 200)});
    linha(lc, 2, 0, "Endereço", {edit(gCons, "DBEdit_EndCons", "ENDERECO_CONSIGNATARIO", 200)});
    linha(lc, 3, 0, "Cidade", {edit(gCons, "DBEdit_CidCons", "CIDADE_CONSIGNATARIO", 160),
                               edit(gCons, "DBEdit_UFCons", "UF_CONSIGNATARIO", 32, true)});
    linha(lc, 4, 0, "CNPJ / IE", {edit(gCons, "DBEdit_CnpjCons", "CPF_CNPJ_CONSIGNATARIO", 110),
                                  edit(gCons, "DBEdit_IECons", "RG_INSC_CONSIGNATARIO", 90)});
    partes->addWidget(gCons, 1);
    t1->addLayout(partes);

    auto* baixo = new QHBoxLayout;
    auto* gVei = new QGroupBox(QStringLiteral(" Veículo "), TabSheet1);
    auto* lv = new QGridLayout(gVei);
    lv->setVerticalSpacing(1);
    DBEdit_Transportadora = edit(gVei, "DBEdit_Transportadora", "TRANSPORTADORA", 60);
    b_transportadora = botao(gVei, "b_transportadora");
    DBEdit22 = edit(gVei, "DBEdit22", "CODIGO_VEICULO", 60);
    b_veiculo = botao(gVei, "b_veiculo");
    DBEdit_Marca = edit(gVei, "DBEdit_Marca", "MARCA_VEICULO", 110, true);
    DBEdit_Placa = edit(gVei, "DBEdit_Placa", "PLACA", 80, true);
    DBEdit_UFPlaca = edit(gVei, "DBEdit_UFPlaca", "UF_PLACA_V", 32, true);
    b_uf_placa = botao(gVei, "b_uf_placa");
    DBEdit_CidadePlaca = edit(gVei, "DBEdit_CidadePlaca", "ID_CIDADE_PLACA", 60);
    b_cidade_placa = botao(gVei, "b_cidade_placa");
    L_CidadePlaca = rotulo(gVei, "L_CidadePlaca");
    DBEdit_PlacaCarreta = edit(gVei, "DBEdit_PlacaCarreta", "PLACA_CARRETA", 80, true);
    DBEdit_Motorista = edit(gVei, "DBEdit_Motorista", "CODIGO_MOTORISTA", 60);
    b_motorista = botao(gVei, "b_motorista");
    DBEdit_Viagem = edit(gVei, "DBEdit_Viagem", "ID_VIAGEM_TRANSPORTADORA", 60);
    b_viagem = botao(gVei, "b_viagem");
    linha(lv, 0, 0, "Transportadora",
          {DBEdit_Transportadora, b_transportadora,
           somenteLeitura(edit(gVei, "DBText_Transp", "RAZAO_SOCIAL_TRANSPORTADORA", 220))}, 3);
    linha(lv, 1, 0, "Cód. Veículo",
          {DBEdit22, b_veiculo, somenteLeitura(edit(gVei, "DBText_Veiculo", "DESCRICAO_VEICULO", 220))}, 3);
    linha(lv, 2, 0, "Marca", {DBEdit_Marca});
    linha(lv, 2, 2, "Placa", {DBEdit_Placa});
    linha(lv, 3, 0, "UF", {DBEdit_UFPlaca, b_uf_placa});
    linha(lv, 3, 2, "Placa Carreta", {DBEdit_PlacaCarreta});
    linha(lv, 4, 0, "Cidade", {DBEdit_CidadePlaca, b_cidade_placa, L_CidadePlaca}, 3);
    linha(lv, 5, 0, "Motorista",
          {DBEdit_Motorista, b_motorista, somenteLeitura(edit(gVei, "DBText_Motorista", "NOME_MOTORISTA", 200))}, 3);
    linha(lv, 6, 0, "Viagem", {DBEdit_Viagem, b_viagem});
    baixo->addWidget(gVei, 1);

    auto* gComp = new QGroupBox(QStringLiteral(" Composição do Frete "), TabSheet1);
    auto* lf = new QGridLayout(gComp);
    lf->setVerticalSpacing(1);
    DBEdit_PesoFrete = edit(gComp, "DBEdit_PesoFrete", "PESO_FRETE", 90);
    DBNumEdit7 = edit(gComp, "DBNumEdit7", "ID_PRECO_FRETE", 60);
    b_preco = botao(gComp, "b_preco");
    L_Preco = rotulo(gComp, "L_Preco");
    L_ValorTonelada = rotulo(gComp, "L_ValorTonelada");
    DBNumEdit11 = edit(gComp, "DBNumEdit11", "VALOR_SUBTOTAL", 90);
    DBEdit_SecCat = edit(gComp, "DBEdit_SecCat", "VALOR_SEC_CAT", 90);
    DBEdit_Despesas = edit(gComp, "DBEdit_Despesas", "VALOR_DESPESAS", 90);
    DBEdit_Pedagio = edit(gComp, "DBEdit_Pedagio", "VALOR_PEDAGIO", 90);
    DBEdit_Outros = edit(gComp, "DBEdit_Outros", "VALOR_OUTROS", 90);
    DBEdit_SitTrib = edit(gComp, "DBEdit_SitTrib", "SITUACAO_TRIBUTACAO_ICMS", 45);
    b_sit_trib = botao(gComp, "b_sit_trib");
    DBEdit_Base = edit(gComp, "DBEdit_Base", "BASE_CALCULO", 90);
    DBNumEdit16 = edit(gComp, "DBNumEdit16", "ALIQUOTA", 60);
    DBEdit_ValorIcms = edit(gComp, "DBEdit_ValorIcms", "VALOR_ICMS", 90);
    DBEdit_AliqReducao = edit(gComp, "DBEdit_AliqReducao", "ALIQUOTA_REDUCAO", 60);
    DBEdit_Total = edit(gComp, "DBEdit_Total", "VALOR_TOTAL", 90);
    DBEdit_Cfop = edit(gComp, "DBEdit_Cfop", "CODIGO_NATUREZA_OPERACAO", 60);
    b_cfop = botao(gComp, "b_cfop");
    linha(lf, 0, 0, "Frete Peso/Vol", {DBEdit_PesoFrete});
    linha(lf, 0, 2, "Preço Frete", {DBNumEdit7, b_preco, L_Preco});
    linha(lf, 1, 0, "Valor / Tonelada", {L_ValorTonelada});
    linha(lf, 1, 2, "Valor do Frete", {DBNumEdit11});
    linha(lf, 2, 0, "Sec/Cat", {DBEdit_SecCat});
    linha(lf, 2, 2, "Despesas", {DBEdit_Despesas});
    linha(lf, 3, 0, "Pedágio", {DBEdit_Pedagio});
    linha(lf, 3, 2, "Outros", {DBEdit_Outros});
    linha(lf, 4, 0, "Sit. Trib. ICMS", {DBEdit_SitTrib, b_sit_trib});
    linha(lf, 4, 2, "Base de Cálculo", {DBEdit_Base});
    linha(lf, 5, 0, "Alíquota", {DBNumEdit16});
    linha(lf, 5, 2, "Valor do ICMS", {DBEdit_ValorIcms});
    linha(lf, 6, 0, "Aliquota Red", {DBEdit_AliqReducao});
    linha(lf, 6, 2, "Total Prestação", {DBEdit_Total});
    linha(lf, 7, 0, "CFOP", {DBEdit_Cfop, b_cfop});
    baixo->addWidget(gComp, 1);
    t1->addLayout(baixo);
    t1->addStretch(1);
    PageControl1->addTab(TabSheet1, QStringLiteral("&CTRC"));

    // ---- "Dados Adicionais" ----
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* t2 = new QGridLayout(TabSheet2);
    DBEdit_Coleta = edit(TabSheet2, "DBEdit_Coleta", "ID_CIDADE_COLETA", 70);
    b_coleta = botao(TabSheet2, "b_coleta");
    L_Coleta = rotulo(TabSheet2, "L_Coleta");
    DBEdit_Entrega = edit(TabSheet2, "DBEdit_Entrega", "ID_CIDADE_ENTREGA", 70);
    b_entrega = botao(TabSheet2, "b_entrega");
    L_Entrega = rotulo(TabSheet2, "L_Entrega");
    linha(t2, 0, 0, "Local de Coleta", {DBEdit_Coleta, b_coleta, L_Coleta});
    linha(t2, 1, 0, "Local da Entrega", {DBEdit_Entrega, b_entrega, L_Entrega});
    DBMemo1 = new ui::DBMemo(TabSheet2);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(90);
    t2->addWidget(new QLabel(QStringLiteral("Observações"), TabSheet2), 2, 0);
    t2->addWidget(DBMemo1, 2, 1);
    auto* hb = new QHBoxLayout;
    b_observacao = new ui::SpeedButton({}, TabSheet2);
    b_observacao->setObjectName(QStringLiteral("b_observacao"));
    b_observacao->setText(QStringLiteral("Insere Observação Padrão (F8)"));
    b_condicoes = new ui::SpeedButton({}, TabSheet2);
    b_condicoes->setObjectName(QStringLiteral("b_condicoes"));
    b_condicoes->setText(QStringLiteral("Condições Especiais de Transpoortes"));
    hb->addWidget(b_observacao);
    hb->addWidget(b_condicoes);
    hb->addStretch(1);
    t2->addLayout(hb, 3, 1);
    auto* gSeg = new QGroupBox(QStringLiteral("Seguradora"), TabSheet2);
    auto* ls = new QGridLayout(gSeg);
    CB_Responsavel = new ui::DBLookupComboBox(gSeg);
    CB_Responsavel->setObjectName(QStringLiteral("CB_Responsavel"));
    CB_Responsavel->setListSource(new ui::DataSource(Q_ResponsavelSeguro, this));
    CB_Responsavel->setKeyField(QStringLiteral("CODIGO"));
    CB_Responsavel->setListField(QStringLiteral("DESCRICAO"));
    CB_Responsavel->setDataSource(ds);
    CB_Responsavel->setDataField(QStringLiteral("RESPONSAVEL_SEGURO"));
    linha(ls, 0, 0, "Nr. RNTRC", {edit(gSeg, "DBEdit_RNTRC", "NUMERO_RNTRC", 120)});
    linha(ls, 1, 0, "Seguradora", {edit(gSeg, "DBEdit_Seguradora", "SEGURADORA", 250)});
    linha(ls, 2, 0, "Nr. Apólice", {edit(gSeg, "DBEdit_Apolice", "NUMERO_APOLICE", 150)});
    linha(ls, 3, 0, "Averbação", {edit(gSeg, "DBEdit_Averbacao", "AVERBACAO", 200)});
    linha(ls, 4, 0, "Responsável Seguro", {CB_Responsavel});
    t2->addWidget(gSeg, 4, 0, 1, 2);
    t2->setRowStretch(5, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Dados Adicionais"));

    // ---- "&Nota Fiscal Transportada" ----
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* t3 = new QVBoxLayout(TabSheet3);
    GB_Mercadoria = new QGroupBox(QStringLiteral(" Mercadoria Transportada "), TabSheet3);
    auto* lm = new QGridLayout(GB_Mercadoria);
    DBNumEdit9 = edit(GB_Mercadoria, "DBNumEdit9", "ID_NATUREZA_CARGA", 60);
    b_natureza = botao(GB_Mercadoria, "b_natureza");
    L_Natureza = rotulo(GB_Mercadoria, "L_Natureza");
    CB_Unidade = new ui::DBLookupComboBox(GB_Mercadoria);
    CB_Unidade->setObjectName(QStringLiteral("CB_Unidade"));
    CB_Unidade->setListSource(new ui::DataSource(Q_UnidadeMedida, this));
    CB_Unidade->setKeyField(QStringLiteral("CODIGO"));
    CB_Unidade->setListField(QStringLiteral("DESCRICAO"));
    CB_Unidade->setDataSource(ds);
    CB_Unidade->setDataField(QStringLiteral("UNIDADE_MEDIDA"));
    linha(lm, 0, 0, "Natureza da Carga", {DBNumEdit9, b_natureza, L_Natureza}, 3);
    linha(lm, 1, 0, "Quantidade", {edit(GB_Mercadoria, "DBEdit_Qtde", "QTDE_VOLUMES", 80)});
    linha(lm, 1, 2, "Unidade Medida", {CB_Unidade});
    linha(lm, 2, 0, "Espécie", {edit(GB_Mercadoria, "DBEdit_Especie", "ESPECIE", 120, true)});
    linha(lm, 2, 2, "Peso (Kg)", {edit(GB_Mercadoria, "DBEdit_PesoFatura", "PESO_FATURA", 100)});
    linha(lm, 3, 0, "M³ / L", {edit(GB_Mercadoria, "DBEdit_M3", "M3_LITROS", 100)});
    linha(lm, 3, 2, "Valor da Mercadoria", {edit(GB_Mercadoria, "DBEdit_TotalFatura", "TOTAL_FATURA", 100)});
    t3->addWidget(GB_Mercadoria);
    auto* gNotas = new QGroupBox(QStringLiteral("Dados Notas Fiscais Transportadas"), TabSheet3);
    auto* ln = new QVBoxLayout(gNotas);
    auto* bn = new QHBoxLayout;
    B_Adiciona = new ui::SpeedButton({}, gNotas);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Adiciona->setText(QStringLiteral("Adiciona"));
    B_Adiciona->setToolTip(QStringLiteral("Inclui Itens Pedido"));
    B_Altera = new ui::SpeedButton({}, gNotas);
    B_Altera->setObjectName(QStringLiteral("B_Altera"));
    B_Altera->setText(QStringLiteral("Altera"));
    B_Altera->setToolTip(QStringLiteral("Altera Itens Pedido"));
    B_Exclui = new ui::SpeedButton({}, gNotas);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    B_Exclui->setText(QStringLiteral("Exclui"));
    B_Exclui->setToolTip(QStringLiteral("Exclui Itens Pedido"));
    bn->addWidget(B_Adiciona);
    bn->addWidget(B_Altera);
    bn->addWidget(B_Exclui);
    bn->addStretch(1);
    ln->addLayout(bn);
    DBGrid_Notas = new ui::DBGrid(gNotas);
    DBGrid_Notas->setObjectName(QStringLiteral("DBGrid_Notas"));
    DBGrid_Notas->setDataSource(DS_Frete_CTRC_Nota);
    // The grid just shows the invoices. They are changed through F_Frete_CTRC_Nota, whose calls
    // are followed by AbreNotas.
    DBGrid_Notas->setReadOnly(true);
    DBGrid_Notas->setColumns({coluna("NF_PROPRIA_DESCRICAO", "Tipo Nota", 80),
                              coluna("CHAVE_ACESSO_NFE", "Chave de Acesso", 300), coluna("SERIE", "Série", 45),
                              coluna("MODELO_DESCRICAO", "Espécie", 90), coluna("NUMERO_DOCUMENTO", "Documento", 80),
                              coluna("DATA_EMISSAO", "Data Emissão", 85), coluna("VALOR_TOTAL_NF", "Total Produtos", 100),
                              coluna("BASE_CALCULO_ICMS", "Total Nota", 100),
                              coluna("CODIGO_NATUREZA_OPERACAO", "CFOP", 50)});
    ln->addWidget(DBGrid_Notas, 1);
    t3->addWidget(gNotas, 1);
    PageControl1->addTab(TabSheet3, QStringLiteral("&Nota Fiscal Transportada"));

    v->addWidget(PageControl1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1180, 690);
    FirstTabField = DBEdit1;


    // Exits, enters and searches.
    DBEdit_Remetente->onExit = [this](QObject* s) { RemetenteExit(s); };
    DBEdit_Destinatario->onExit = [this](QObject* s) { DestinatarioExit(s); };
    DBEdit_Consignatario->onExit = [this](QObject* s) { ConsignatarioExit(s); };
    DBEdit_PropRemetente->onExit = [this](QObject* s) { PropRemetenteExit(s); };
    DBEdit_PropDestinatario->onExit = [this](QObject* s) { PropDestinatarioExit(s); };
    // One handler serves three city edits and finds the matching label by Sender, so the edit
    // itself has to be passed on.
    for (ui::DBEdit* e : {DBEdit_CidadePlaca, DBEdit_Coleta, DBEdit_Entrega})
        e->onExit = [this](QObject* s) { CidadeExit(s); };
    DBEdit_Transportadora->onExit = [this](QObject* s) { TransportadoraExit(s); };
    DBEdit_UFPlaca->onExit = [this](QObject* s) { UFPlacaExit(s); };
    DBEdit_Motorista->onExit = [this](QObject* s) { MotoristaExit(s); };
    DBEdit22->onExit = [this](QObject* s) { DBEdit22Exit(s); };
    DBDateEdit1->onExit = [this](QObject* s) { DataEmissaoExit(s); };
    DBNumEdit9->onExit = [this](QObject* s) { DBNumEdit9Exit(s); };
    DBEdit_SitTrib->onExit = [this](QObject* s) { SitTribExit(s); };
    // The price on entry is kept so that the exit can tell a changed price from a field that was
    // merely passed through.
    DBNumEdit7->onEnter = [this](QObject* s) { DBNumEdit7Enter(s); };
    DBNumEdit7->onExit = [this](QObject* s) { DBNumEdit7Exit(s); };
    DBNumEdit11->onEnter = [this](QObject* s) { DBNumEdit11Enter(s); };
    // The amounts that make up the base recalculate on leaving. Base and total recalculate on
    // entering instead, so the user sees current figures there before typing over them.
    for (ui::DBEdit* e : {DBNumEdit11, DBEdit_SecCat, DBEdit_Despesas, DBEdit_Pedagio, DBEdit_Outros})
        e->onExit = [this](QObject*) { Calcula_Total(); };
    for (ui::DBEdit* e : {DBEdit_Base, DBEdit_Total})
        e->onEnter = [this](QObject*) { Calcula_Total(); };
    DBNumEdit16->onExit = [this](QObject* s) { DBNumEdit16Exit(s); };

    ui::on(b_remetente, &QAbstractButton::clicked, this, [this] { PesquisaEntidade(b_remetente); });
    ui::on(b_destinatario, &QAbstractButton::clicked, this, [this] { PesquisaEntidade(b_destinatario); });
    ui::on(b_consignatario, &QAbstractButton::clicked, this, [this] { PesquisaEntidade(b_consignatario); });
    ui::on(b_prop_remetente, &QAbstractButton::clicked, this, [this] { EscolhePropriedade(b_prop_remetente); });
    ui::on(b_prop_destinatario, &QAbstractButton::clicked, this, [this] { EscolhePropriedade(b_prop_destinatario); });
    for (ui::SpeedButton* b : {b_cidade_placa, b_coleta, b_entrega})
        ui::on(b, &QAbstractButton::clicked, this, [this, b] { PesquisaCidade(b); });
    // This SQL holds :WordSearch, so the last argument has to be true. The 2 is the place of the
    // code among the selected columns, counted from 1: name first, code second.
    ui::on(b_transportadora, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit_Transportadora,
                 QStringLiteral("SELECT /*PRG# 5112*/ T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA "
                                "\"Código\" FROM KORVA_VEN.TRANSPORTADORA T WHERE UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch"),
                 2, nullptr, &TF_Fretes_CTRC_Detalhe::TransportadoraExit, true);
    });
    ui::on(b_uf_placa, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit_UFPlaca,
                 QStringLiteral("SELECT /*PRG# 5112*/ E.NOME \"Estado\", E.UF \"UF\" FROM KORVA_MAT.ESTADO E"
                                " WHERE UPPER(E.NOME) LIKE :WordSearch"),
                 2, nullptr, &TF_Fretes_CTRC_Detalhe::UFPlacaExit, true);
    });
    ui::on(b_motorista, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit_Motorista,
                 QStringLiteral("SELECT /*PRG# 5112*/ F.CODIGO_FUNCIONARIO \"Código\", F.NOME \"Motorista\""
                                " FROM KORVA_RH.FUNCIONARIO F WHERE F.CODIGO_FUNCIONARIO IS NOT NULL ORDER BY 2"),
                 1, nullptr, &TF_Fretes_CTRC_Detalhe::MotoristaExit);
    });
    // The trip has no dependent label or column to fill, so no exit method is passed and the
    // search just writes the field.
    ui::on(b_viagem, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit_Viagem,
                 QStringLiteral("SELECT /*PRG# 5112*/ V.ID_VIAGEM_TRANSPORTADORA \"Código\", V.CODIGO_EMPRESA "
                                "\"Empresa\", V.DATA \"Data\", V.PLACA_VEICULO \"Placa Veículo\", V.CODIGO_MOTORISTA "
                                "\"Motorista\" FROM KORVA_VEN.VIAGEM_TRANSPORTADORA V ORDER BY 1"),
                 1, nullptr, nullptr);
    });
    ui::on(b_veiculo, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit22,
                 QStringLiteral("SELECT /*PRG# 5112*/ SUBSTR(E.DESCRICAO_EQUIPAMENTO, 1, 30) \"Descrição\","
                                " E.CODIGO_EQUIPAMENTO \"Código\", E.NUMERO_PLACA \"Placa\""
                                " FROM KORVA_FRO.EQUIPAMENTO E ORDER BY 2"),
                 2, nullptr, &TF_Fretes_CTRC_Detalhe::DBEdit22Exit);
    });
    ui::on(b_natureza, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBNumEdit9,
                 QStringLiteral("SELECT /*PRG# 5112*/ N.ID_NATUREZA_CARGA \"Código\", N.DESCRICAO \"Descrição\""
                                " FROM KORVA_PEC.NATUREZA_CARGA N WHERE NVL(N.SITUACAO, 'A') <> 'I' ORDER BY 1"),
                 1, nullptr, &TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit);
    });
    ui::on(b_cfop, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit_Cfop,
                 QStringLiteral("SELECT /*PRG# 5112*/ N.NOME \"Nome\", N.CODIGO_NATUREZA_OPERACAO \"Código\""
                                " FROM KORVA_MAT.NATUREZA_OPERACAO N WHERE N.OPERACAO = 'S' ORDER BY 1"),
                 2, nullptr, nullptr);
    });
    ui::on(b_sit_trib, &QAbstractButton::clicked, this, [this] {
        pesquisa(DBEdit_SitTrib,
                 QStringLiteral("SELECT /*PRG# 5112*/ S.DESCRICAO \"descrição\", S.CODIGO_SITUACAO_TRIBUTARIA "
                                "\"Código\" FROM KORVA_FIS.SITUACAO_TRIBUTARIA S ORDER BY 1"),
                 2, nullptr, &TF_Fretes_CTRC_Detalhe::SitTribExit);
    });
    ui::on(b_preco, &QAbstractButton::clicked, this, [this] {
        db::Params p;
        p.add(QStringLiteral("EMPRESA")).setAsFloat(Lista->Empresa());
        // The old price is recorded by hand before the search. If the edit already has the focus,
        // focusing it again raises no enter event, and the exit would compare with an older value.
        DBNumEdit7Enter(DBNumEdit7);
        pesquisa(DBNumEdit7,
                 QStringLiteral("SELECT /*PRG# 5112*/ P.ID_PRECO_FRETE \"Código\", P.COMPLEMENTO_CIDADE \"Descrição\","
                                " CASE P.TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END"
                                " \"Tipo Frete\" FROM KORVA_PEC.PRECO_FRETE P WHERE P.CODIGO_EMPRESA = :EMPRESA"
                                " ORDER BY P.COMPLEMENTO_CIDADE, P.TIPO_FRETE"),
                 1, &p, &TF_Fretes_CTRC_Detalhe::DBNumEdit7Exit);
    });
    ui::on(b_observacao, &QAbstractButton::clicked, this, [this] { InsereObservacaoPadrao(b_observacao); });
    // The key works for the whole form, with the same effect as the button on the second page,
    // whichever page is open.
    QAction* f8 = FormKeyboard::addFormKey(this, QStringLiteral("Observação Padrão"), QKeySequence(Qt::Key_F8));
    ui::on(f8, &QAction::triggered, this, [this] { InsereObservacaoPadrao(this); });
    ui::on(b_condicoes, &QAbstractButton::clicked, this, [this] { CondicoesEspeciaisClick(b_condicoes); });
    ui::on(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(B_Adiciona); });
    ui::on(B_Altera, &QAbstractButton::clicked, this, [this] { B_AlteraClick(B_Altera); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });

    // Built last, when the datasets and widgets of this screen already exist.
    F_Frete_CTRC_Nota = new TF_Frete_CTRC_Nota(this);
}

// The invoice screen goes first, while the dataset and the screen it was built on still exist.
TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe()
{
    delete F_Frete_CTRC_Nota;
    // Another detail screen may have been registered in the meantime; its pointer must survive the
    // end of this one.
    if (F_Fretes_CTRC_Detalhe == this)
        F_Fretes_CTRC_Detalhe = nullptr;
}

// Everything here that touches the bill goes through this accessor. The row belongs to the list's
// query, so a close or scroll there changes what this screen edits.
db::Query& TF_Fretes_CTRC_Detalhe::Frete() const
{
    return *Lista->Q_Fretes;
}

// True just while the row is being inserted. Once the bill has been saved and reopened for
// editing, as B_AdicionaClick does, it counts as an existing one and Grava no longer checks its
// number.
bool TF_Fretes_CTRC_Detalhe::novo() const
{
    return Frete().state() == db::DatasetState::Insert;
}

// Finds the control bound to a column, brings its page to the front and puts the focus there. It
// tries the line edits first, then the carried invoice's columns by their suffix, then the radio
// groups. A column without a match changes nothing. The page must be turned before the focus is
// set, since a widget on a hidden page can't take it visibly.
void TF_Fretes_CTRC_Detalhe::MostraCampo(const QString& Campo)
{
    for (ui::DBLineEdit* c : findChildren<ui::DBLineEdit*>())
        if (c->dataField().compare(Campo, Qt::CaseInsensitive) == 0) {
            QWidget* w = c->controlWidget();
            for (int i = 0; i < PageControl1->count(); ++i)
                if (PageControl1->widget(i)->isAncestorOf(w))
                    PageControl1->setCurrentIndex(i);
            w->setFocus();
            return;
        }
    // The carried invoice's columns have no field of their own here: its page and grid.
    if (Campo.endsWith(QLatin1String("_NF_TRANSPORTADA"))) {
        PageControl1->setCurrentIndex(2);
        DBGrid_Notas->setFocus();
        return;
    }
    for (ui::DBRadioGroup* r : findChildren<ui::DBRadioGroup*>())
        if (r->dataField().compare(Campo, Qt::CaseInsensitive) == 0) {
            PageControl1->setCurrentIndex(0);
            // With no button chosen the item index is below zero; qMax sends the focus to the
            // first button then.
            if (QAbstractButton* b = r->button(qMax(0, r->itemIndex())))
                b->setFocus();
            return;
        }
}

// The key is a parameter of the SELECT, so a change of bill needs a close, a new value and an
// open. It reads the bill's current key: in FormShow a new bill has none yet, and the reopening
// after B_Adiciona uses the one drawn since.
void TF_Fretes_CTRC_Detalhe::AbreNotas()
{
    Q_FreteCTRCNota->close();
    Q_FreteCTRCNota->paramByName(QStringLiteral("ID_FRETE_CTRC"))
        .setAsFloat(Frete().fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat());
    Q_FreteCTRCNota->open();
}

// Proposes number and series for a new bill. Nothing is reserved by the MAX query, so two users
// may be shown the same number; Grava settles that at save time.
void TF_Fretes_CTRC_Detalhe::numera()
{
    db::Query& f = Frete();
    const double empresa = Lista->Empresa();
    const double controla = Lista->Parametro(QStringLiteral("CONTROLA_CTRC_EMPRESA"));
    const double utiliza = Lista->Parametro(QStringLiteral("UTILIZA_CTE"));
    const double ambiente = Lista->Parametro(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE"));
    // Three parameters pick the branch. With AMBIENTE 2 it is the highest number plus one, over
    // the company's own bills when CONTROLA is 1, otherwise over the companies that share one
    // numbering: after 120 comes 121. With UTILIZA 1 and AMBIENTE 1 the database function supplies
    // it. Other combinations return no row.
    const db::Result r = consulta(QStringLiteral(R"sql(SELECT /*PRG# 5112*/ X.N FROM (
  SELECT NVL(MAX(F.NUMERO_CTRC), 0) + 1 N FROM KORVA_PEC.FRETE_CTRC F
   WHERE (:CONTROLA = 1 AND F.CODIGO_EMPRESA = :EMPRESA)
      OR (NVL(:CONTROLA, 0) = 0 AND F.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS P
                                                          WHERE NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 0))) X
 WHERE :AMBIENTE = 2
UNION ALL
SELECT KORVA_MAT.GERAR_NUMERO_CTE(:EMPRESA) FROM DUAL WHERE :UTILIZA = 1 AND :AMBIENTE = 1)sql"),
                                  {{"EMPRESA", empresa}, {"CONTROLA", controla}, {"AMBIENTE", ambiente},
                                   {"UTILIZA", utiliza}});
    // Without a row the proposal is 1. If that number is already taken in the numbering, Grava
    // replaces it with the next free one.
    f.fieldByName(QStringLiteral("NUMERO_CTRC")).setAsFloat(r.rows() > 0 ? r.text(0, 0).toDouble() : 1);
    QString serie;
    // The same condition as the second branch of the query above, so number and series come from
    // the same source. If one condition changes, the other has to follow.
    if (utiliza == 1 && ambiente == 1) {
        serie = Lista->Q_Parametros->active() && !Lista->Q_Parametros->isEmpty()
                    ? Lista->Q_Parametros->fieldByName(QStringLiteral("SERIE_CTE")).asString()
                    : QString();
    } else {
        const db::Result s = consulta(QStringLiteral("SELECT /*PRG# 5112*/ C.SERIE FROM KORVA_VEN.PARAMETROS P"
                                                     "  JOIN KORVA_VEN.CATEGORIA_PEDIDO C"
                                                     "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA"
                                                     " WHERE P.CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", empresa}});
        // "U" stands in when the company has no freight category or that category has no series.
        serie = s.rows() > 0 && !s.isNull(0, 0) ? s.text(0, 0) : QStringLiteral("U");
    }
    f.fieldByName(QStringLiteral("SERIE")).setValue(serie);
}

// The edits show money with 2 decimals and weights with 3; the list's grid
// has its weight with 2 again once the screen closes.
void TF_Fretes_CTRC_Detalhe::formatos(bool tela)
{
    // Works on the fields, not on the edits, so the list's grid shows the same formats. Missing
    // columns are skipped, which lets the list's SELECT change without breaking this screen.
    db::Query& f = Frete();
    for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                          "BASE_CALCULO", "VALOR_ICMS", "VALOR_TOTAL", "TOTAL_FATURA"})
        if (db::Field* x = f.findField(QString::fromLatin1(c)))
            x->setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"PESO_FRETE", "PESO_FATURA"})
        if (db::Field* x = f.findField(QString::fromLatin1(c)))
            x->setDisplayFormat(tela ? QStringLiteral(",0.000") : QStringLiteral(",0.00"));
    // The bound edits show the row again in the formats.
    if (f.active())
        emit f.dataChanged(nullptr);
}

// The base class decides first whether the screen may close. With caNone it stays open, and the
// weights must keep their three decimals.
void TF_Fretes_CTRC_Detalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action != TCloseAction::caNone)
        formatos(false);
}

// Prepares the screen for the current row. The order is deliberate: formats and invoices first,
// then the new or saved bill's values, then what depends on them, such as property visibility,
// vehicle fields and the lock of a released bill. Page and focus come last, because the replayed
// exits may have moved the focus.
void TF_Fretes_CTRC_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    formatos(true);
    db::Query& f = Frete();
    AbreNotas();
    // While this is set, DBNumEdit7Exit leaves the toll alone, so opening a saved bill doesn't
    // replace its stored toll by the price table's. That same exit resets the flag when it ends.
    InicForm = true;
    // Kept for comparison: DBNumEdit9Exit looks for a new CFOP only when the cargo nature differs
    // from this one.
    v_old_natureza_carga = f.fieldByName(QStringLiteral("ID_NATUREZA_CARGA")).value();
    PageControl1->setCurrentIndex(0);
    if (novo()) {
        // The key is drawn on opening and not on saving, because the invoices copy it when they
        // are added. A bill that is then cancelled leaves a gap in the sequence.
        f.fieldByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_FRETE_CTRC")));
        numera();
        // The date goes in with an empty time part, so the column holds the day and not the moment
        // the screen was opened.
        f.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(RelogioLocal::Agora().date(), QTime()));
        // Plates of new bills are typed against a mask. A saved bill gets no mask in the other
        // branch, so a plate stored in another shape appears as it is.
        DBEdit_Placa->setInputMask(ui::EditMask::parse(QStringLiteral(">lll 9a99;1; ")).inputMask);
        // The defaults correspond to "Pago" and "Sebo" in the radio groups of the first page. The
        // type follows the price table once a price is chosen.
        f.fieldByName(QStringLiteral("QUEMPAGA")).setAsFloat(0);
        f.fieldByName(QStringLiteral("TIPO_PRECO")).setAsFloat(3);
    } else {
        DBEdit_Placa->setInputMask(QString());
        // Replays the exits to fill the labels, which are not stored in the bill. The null Sender
        // tells DBNumEdit9Exit that nobody left the field, so it shows no message for a blank
        // cargo nature and doesn't look for a CFOP.
        for (auto saida : {&TF_Fretes_CTRC_Detalhe::RemetenteExit, &TF_Fretes_CTRC_Detalhe::DestinatarioExit,
                           &TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit})
            semAbort([&] { (this->*saida)(nullptr); });
        // CidadeExit picks its label by Sender, so here the edit has to be passed; with null it
        // would return at once.
        for (ui::DBEdit* e : {DBEdit_CidadePlaca, DBEdit_Coleta, DBEdit_Entrega})
            semAbort([&] { CidadeExit(e); });
        // Must follow the entity exits: the property's address and documents overwrite the labels
        // that RemetenteExit and DestinatarioExit have just filled.
        if (f.fieldByName(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).asFloat() == 1)
            semAbort([&] { PropRemetenteExit(nullptr); });
        if (f.fieldByName(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).asFloat() == 1)
            semAbort([&] { PropDestinatarioExit(nullptr); });
        // Set before the exit below, so the price compares as unchanged.
        v_old_id_preco_frete = f.fieldByName(QStringLiteral("ID_PRECO_FRETE")).value();
        // More than a label refresh: with a price set, this exit puts the row into edit, takes
        // over the price's type and recalculates freight value and total. A price that isn't found
        // shows its error here, and semAbort lets the opening go on.
        semAbort([&] { DBNumEdit7Exit(nullptr); });
    }
    aplicaRural();
    // A bill without a vehicle code has its plate data typed by hand; with a code they come from
    // the vehicle's record and are disabled.
    HabilitaBotoesVeiculo(f.fieldByName(QStringLiteral("CODIGO_VEICULO")).isNull());
    // A released bill is locked by disabling containers. The third page itself stays enabled, so
    // its invoices can still be looked at. Qt restores the children when the container is enabled
    // again, except those disabled on their own, so the vehicle fields set just above keep their
    // state.
    const bool liberado = f.fieldByName(QStringLiteral("LIBERADO")).asFloat() == 1;
    for (QWidget* w : {TabSheet1, TabSheet2, static_cast<QWidget*>(GB_Mercadoria), static_cast<QWidget*>(B_Adiciona),
                       static_cast<QWidget*>(B_Altera), static_cast<QWidget*>(B_Exclui)})
        w->setEnabled(!liberado);
    PageControl1->setCurrentIndex(0);
    DBEdit1->setFocus();
}

// A saved bill goes straight to the base class. A new one first makes sure of its number: take the
// numbering's lock, look whether the number is in use, move on if it is, then save. Checking
// before the lock would let two users pass the check with the same number.
void TF_Fretes_CTRC_Detalhe::Grava()
{
    db::Query& f = Frete();
    if (!novo()) {
        TF_DetailGrid2::Grava();
        return;
    }
    // Runs ahead of the transaction and the lock, so what it triggers doesn't hold up other users
    // who are saving.
    ExecutaOnExit();
    // Two new bills of one numbering may have read one number: the save
    // holds the numbering's lock and moves on past a number taken.
    db::Session& s = fretes::sessao();
    // The lock lasts as long as the transaction, so one has to be open. If the caller already
    // opened one, this method joins it and leaves the rollback to the caller.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        const double empresa = Lista->Empresa();
        // The lock key follows this parameter: with 1, company 7 locks (5112, 7) and doesn't wait
        // for others; otherwise the second key is 0, shared by the companies that number together.
        // The cast is there because the two-key form of the lock takes integers.
        const double controla = Lista->Parametro(QStringLiteral("CONTROLA_CTRC_EMPRESA"));
        // One lock per numbering: the company's own, or the one all companies without it share.
        consulta(QStringLiteral("SELECT /*PRG# 5112*/ PG_ADVISORY_XACT_LOCK(5112, CASE WHEN :CONTROLA = 1"
                                " THEN CAST(:EMPRESA AS integer) ELSE 0 END)"),
                 {{"EMPRESA", empresa}, {"CONTROLA", controla}});
        // The same range of bills as in numera. Proposal, check and lock must agree on which
        // companies share a numbering, so a change to one applies to the others too.
        const QString escopo = QStringLiteral(
            " FROM KORVA_PEC.FRETE_CTRC F WHERE ((:CONTROLA = 1 AND F.CODIGO_EMPRESA = :EMPRESA)"
            "    OR (NVL(:CONTROLA, 0) = 0 AND F.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS P"
            "                                                        WHERE NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 0)))");
        const double numero = f.fieldByName(QStringLiteral("NUMERO_CTRC")).asFloat();
        const db::Result usado = consulta(QStringLiteral("SELECT /*PRG# 5112*/ 1") + escopo +
                                              QStringLiteral(" AND F.NUMERO_CTRC = :NUMERO"),
                                          {{"EMPRESA", empresa}, {"CONTROLA", controla}, {"NUMERO", numero}});
        // A free number stays as it is, including one the user typed. If 121 was taken meanwhile
        // and the highest is now 125, the bill gets 126, which the user sees after the save.
        if (usado.rows() > 0) {
            const db::Result proximo = consulta(QStringLiteral("SELECT /*PRG# 5112*/ NVL(MAX(F.NUMERO_CTRC), 0) + 1") +
                                                    escopo,
                                                {{"EMPRESA", empresa}, {"CONTROLA", controla}});
            f.fieldByName(QStringLiteral("NUMERO_CTRC")).setAsFloat(proximo.text(0, 0).toDouble());
        }
        TF_DetailGrid2::Grava();
    } catch (...) {
        // The transaction may already have been ended by the base class, hence the second test.
        // The exception goes on to the caller, aborts included, so a refused save still stops
        // whatever started it.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
}

// Takes the visibility from the stored flags and not from the boxes, for use on opening. While the
// screen is in use, the click handlers of the boxes do this job.
void TF_Fretes_CTRC_Detalhe::aplicaRural()
{
    const bool rem = Frete().fieldByName(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).asFloat() == 1;
    const bool dest = Frete().fieldByName(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).asFloat() == 1;
    DBEdit_PropRemetente->setVisible(rem);
    b_prop_remetente->setVisible(rem);
    DBEdit_PropDestinatario->setVisible(dest);
    b_prop_destinatario->setVisible(dest);
}

// Common path of the code searches: focus the edit, load the shared dialog, write the chosen code
// into the edit's field and run the exit method to fill what depends on it. Resultado is the
// column that holds the code, counted from 1, and must follow the SELECT when its columns change.
// PorPalavra is for SQL with a :WordSearch parameter.
void TF_Fretes_CTRC_Detalhe::pesquisa(ui::DBEdit* Edit, const QString& Sql, int Resultado, const db::Params* Valores,
                                      void (TF_Fretes_CTRC_Detalhe::*Saida)(QObject*), bool PorPalavra)
{
    // Before the dialog opens, so that the edit left by this move runs its own exit first and the
    // user returns to the right field.
    Edit->setFocus();
    TF_PesquisaGlobal& p = pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(Sql);
    // Parameters are found by name, so the names in Valores must occur in Sql.
    if (Valores)
        for (const db::Param& v : *Valores)
            p.Query->paramByName(v.name()).setValue(v.value());
    p.ResultField = Resultado;
    p.WordSearch = PorPalavra;
    const QVariant escolhido = p.Open();
    // Cancelling gives a null value. The row then stays as it was, without being put into edit and
    // without running the exit.
    if (escolhido.isNull())
        return;
    db::Query& f = Frete();
    // The list may have left the row in Browse state; a field can be written in edit or insert
    // alone.
    if (f.state() == db::DatasetState::Browse)
        f.edit();
    f.fieldByName(Edit->dataField()).setValue(escolhido);
    if (Saida)
        (this->*Saida)(Edit);
}

// Edit and exit method are picked by the same two tests, so they must be changed together. A
// Sender other than the first two buttons counts as the consignee.
void TF_Fretes_CTRC_Detalhe::PesquisaEntidade(QObject* Sender)
{
    ui::DBEdit* e = Sender == b_remetente       ? DBEdit_Remetente
                    : Sender == b_destinatario ? DBEdit_Destinatario
                                               : DBEdit_Consignatario;
    auto saida = Sender == b_remetente       ? &TF_Fretes_CTRC_Detalhe::RemetenteExit
                 : Sender == b_destinatario ? &TF_Fretes_CTRC_Detalhe::DestinatarioExit
                                            : &TF_Fretes_CTRC_Detalhe::ConsignatarioExit;
    db::Params p;
    // The SQL limits the entities to the types in this user's setup. A user without a setup finds
    // an empty list.
    p.add(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
    pesquisa(e, QString::fromUtf8(kSqlEntidades), 1, &p, saida);
}

// One SELECT for three fields. The edit reaches CidadeExit as Sender, which is how the right label
// gets filled.
void TF_Fretes_CTRC_Detalhe::PesquisaCidade(QObject* Sender)
{
    ui::DBEdit* e = Sender == b_cidade_placa ? DBEdit_CidadePlaca : Sender == b_coleta ? DBEdit_Coleta : DBEdit_Entrega;
    pesquisa(e,
             QStringLiteral("SELECT /*PRG# 5112*/ C.CODIGO_CIDADE \"Código\", C.DESCRICAO \"Cidade\", C.UF \"UF\""
                            " FROM KORVA_FIN.CIDADE C ORDER BY 2"),
             1, nullptr, &TF_Fretes_CTRC_Detalhe::CidadeExit);
}

namespace {

// The order of the texts is the column order of the SELECT in entidade(), which fills the struct
// by position. achou tells an entity with blank data from one that wasn't found.
struct Entidade {
    bool achou = false;
    QString nome, endereco, cidade, uf, cnpj, ie, tipo;
};

// A null or unknown id returns a struct of empty texts, so callers can write its members to the
// labels without a test, and old names disappear.
Entidade entidade(const QVariant& id)
{
    Entidade e;
    if (id.isNull())
        return e;
    // Street and number become one text: "RUA A" with 10 gives "RUA A 10". TRIM removes the space
    // left over when there is no number.
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5112*/ NOME, TRIM(CONCAT(ENDERECO, ' ', NUMERO)),"
                                                 " CIDADE, UF, CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE"
                                                 " FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"),
                                  {{"ID", id.toDouble()}});
    if (r.rows() == 0)
        return e;
    e = {true, r.text(0, 0), r.text(0, 1), r.text(0, 2), r.text(0, 3), r.text(0, 4), r.text(0, 5), r.text(0, 6)};
    return e;
}

// The counterpart of Entidade for a rural property; callers show nome where the address would go.
struct Propriedade {
    bool achou = false;
    QString nome, cidade, uf, cnpj, ie;
};

// Uses the list's query again for each lookup, so the previous result is closed first. The texts
// are copied out, and the next call can't change a struct already returned.
Propriedade propriedade(db::Query& q, const QVariant& id)
{
    Propriedade p;
    if (id.isNull())
        return p;
    q.close();
    q.paramByName(QStringLiteral("ID")).setAsFloat(id.toDouble());
    q.open();
    if (q.isEmpty())
        return p;
    const auto t = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    return {true, t("DESCRICAO"), t("CIDADE"), t("UF"), t("CPF_CNPJ"), t("INSCRICAO_PRODUTOR")};
}

} // namespace

// Fills labels and writes nothing to the bill, so it can run in any state of the row. It runs
// without regard to a rural property: after it, the labels show the entity until PropRemetenteExit
// runs again.
void TF_Fretes_CTRC_Detalhe::RemetenteExit(QObject*)
{
    const Entidade e = entidade(Frete().fieldByName(QStringLiteral("ID_ENTIDADE_REMETENTE")).value());
    L_Rem_Nome->setText(e.nome);
    L_Rem_Endereco->setText(e.endereco);
    L_Rem_Cidade->setText(e.cidade);
    L_Rem_UF->setText(e.uf);
    L_Rem_CNPJ->setText(e.cnpj);
    L_Rem_IE->setText(e.ie);
}

// The stored address is copied from the entity just for a new bill or a changed addressee.
// Replaying this exit on a saved bill therefore keeps an address that was edited by hand, or one
// that has since changed in the entity's record.
void TF_Fretes_CTRC_Detalhe::DestinatarioExit(QObject*)
{
    db::Query& f = Frete();
    db::Field& campo = f.fieldByName(QStringLiteral("ID_ENTIDADE_DESTINATARIO"));
    const Entidade e = entidade(campo.value());
    L_Dest_Nome->setText(e.nome);
    // Compares with the value the row had before editing. If the user goes from entity 10 to 20
    // and back to 10, this is false again, and the address copied from 20 remains until edited.
    const bool mudou = novo() || campo.value() != f.oldValue(campo.index());
    if (e.achou && mudou && f.state() != db::DatasetState::Browse) {
        f.fieldByName(QStringLiteral("ENDERECO_DESTINATARIO")).setValue(e.endereco);
        f.fieldByName(QStringLiteral("CIDADE_DESTINATARIO")).setValue(e.cidade);
        f.fieldByName(QStringLiteral("UF_DESTINATARIO")).setValue(e.uf);
    }
    L_Dest_CNPJ->setText(e.cnpj);
    L_Dest_IE->setText(e.ie);
    // Typing is open for one entity type alone. An entity that isn't found has an empty type, so
    // the fields are read-only for it as well.
    const bool editavel = e.tipo == QLatin1String("E");
    for (ui::DBEdit* w : {DBEdit_EndDest, DBEdit_CidDest, DBEdit_UFDest}) {
        w->setReadOnly(!editavel);
        w->setStyleSheet(editavel ? kBranco : kCinza);
    }
}

// Name and documents are written again on each exit, the address just for a new bill or a changed
// code, so a corrected address survives passing through the field.
void TF_Fretes_CTRC_Detalhe::ConsignatarioExit(QObject*)
{
    db::Query& f = Frete();
    db::Field& campo = f.fieldByName(QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"));
    const Entidade e = entidade(campo.value());
    // Without an entity the consignee's data stay untouched, which allows them to be typed by hand
    // with no code.
    if (!e.achou || f.state() == db::DatasetState::Browse)
        return;
    f.fieldByName(QStringLiteral("NOME_CONSIGNATARIO")).setValue(e.nome);
    if (novo() || campo.value() != f.oldValue(campo.index())) {
        f.fieldByName(QStringLiteral("ENDERECO_CONSIGNATARIO")).setValue(e.endereco);
        f.fieldByName(QStringLiteral("CIDADE_CONSIGNATARIO")).setValue(e.cidade);
        f.fieldByName(QStringLiteral("UF_CONSIGNATARIO")).setValue(e.uf);
    }
    f.fieldByName(QStringLiteral("CPF_CNPJ_CONSIGNATARIO")).setValue(e.cnpj);
    f.fieldByName(QStringLiteral("RG_INSC_CONSIGNATARIO")).setValue(e.ie);
}

// Replaces the labels that RemetenteExit filled, apart from the name, which stays the entity's.
// The state shown here then also counts for the CFOP lookup. A property that isn't found leaves
// the entity's data in place.
void TF_Fretes_CTRC_Detalhe::PropRemetenteExit(QObject*)
{
    const Propriedade p =
        propriedade(*Lista->Q_PropriedadeRural, Frete().fieldByName(QStringLiteral("ID_PROPRIEDADE_REMETENTE")).value());
    if (!p.achou)
        return;
    L_Rem_Endereco->setText(p.nome);
    L_Rem_Cidade->setText(p.cidade);
    L_Rem_UF->setText(p.uf);
    L_Rem_CNPJ->setText(p.cnpj);
    L_Rem_IE->setText(p.ie);
}

// Follows DestinatarioExit's rule: stored address columns change just for a new bill or another
// property, while the document labels are refreshed whenever the property is found. The property's
// name goes into the address column.
void TF_Fretes_CTRC_Detalhe::PropDestinatarioExit(QObject*)
{
    db::Query& f = Frete();
    db::Field& campo = f.fieldByName(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"));
    const Propriedade p = propriedade(*Lista->Q_PropriedadeRural, campo.value());
    if (!p.achou)
        return;
    if ((novo() || campo.value() != f.oldValue(campo.index())) && f.state() != db::DatasetState::Browse) {
        f.fieldByName(QStringLiteral("ENDERECO_DESTINATARIO")).setValue(p.nome);
        f.fieldByName(QStringLiteral("CIDADE_DESTINATARIO")).setValue(p.cidade);
        f.fieldByName(QStringLiteral("UF_DESTINATARIO")).setValue(p.uf);
    }
    L_Dest_CNPJ->setText(p.cnpj);
    L_Dest_IE->setText(p.ie);
}

// Offers the properties of the entity already chosen in the same box, so the entity has to be
// filled in first.
void TF_Fretes_CTRC_Detalhe::EscolhePropriedade(QObject* Sender)
{
    const bool rem = Sender == b_prop_remetente;
    ui::DBEdit* e = rem ? DBEdit_PropRemetente : DBEdit_PropDestinatario;
    db::Params p;
    p.add(QStringLiteral("ENTIDADE"))
        .setAsFloat(Frete().fieldByName(rem ? QStringLiteral("ID_ENTIDADE_REMETENTE")
                                            : QStringLiteral("ID_ENTIDADE_DESTINATARIO"))
                        .asFloat());
    // The city comes through the postal code. The outer joins keep a property in the list when its
    // postal code or city is unknown. The code is the fourth column, hence the 4 below.
    pesquisa(e,
             QStringLiteral("SELECT /*PRG# 5112*/ P.DESCRICAO \"Propriedade\", C.DESCRICAO \"Cidade\", C.UF \"UF\","
                            " P.ID_PROPRIEDADE_RURAL \"Código\" FROM KORVA_PEC.PROPRIEDADE_RURAL P"
                            " LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = P.CEP"
                            " LEFT JOIN KORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = CE.CODIGO_CIDADE"
                            " WHERE P.ID_ENTIDADE = :ENTIDADE ORDER BY 1, 2"),
             4, &p, rem ? &TF_Fretes_CTRC_Detalhe::PropRemetenteExit : &TF_Fretes_CTRC_Detalhe::PropDestinatarioExit);
}

// Shows "city - state" beside the code, for example "SANTOS - SP". A code that isn't found just
// empties the label; the user isn't held in the field.
void TF_Fretes_CTRC_Detalhe::CidadeExit(QObject* Sender)
{
    auto* e = qobject_cast<ui::DBEdit*>(Sender);
    if (!e)
        return;
    QLabel* l = e == DBEdit_CidadePlaca ? L_CidadePlaca : e == DBEdit_Coleta ? L_Coleta : L_Entrega;
    const db::Field& f = Frete().fieldByName(e->dataField());
    // A blank code clears the collection or delivery label, but the plate's city label keeps its
    // text.
    if (f.isNull()) {
        if (e != DBEdit_CidadePlaca)
            l->clear();
        return;
    }
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5112*/ DESCRICAO, UF FROM KORVA_FIN.CIDADE"
                                                 " WHERE CODIGO_CIDADE = :ID"),
                                  {{"ID", f.asFloat()}});
    l->setText(r.rows() > 0 ? r.text(0, 0) + QStringLiteral(" - ") + r.text(0, 1) : QString());
}

// The carrier's name is stored in the bill beside its code, so it must be rewritten whenever the
// code changes. A blank code sets the name to null.
void TF_Fretes_CTRC_Detalhe::TransportadoraExit(QObject*)
{
    db::Query& f = Frete();
    if (f.state() == db::DatasetState::Browse)
        return;
    const db::Field& t = f.fieldByName(QStringLiteral("TRANSPORTADORA"));
    const QVariant nome = t.isNull() ? QVariant()
                                     : BuscaValor(QStringLiteral("KORVA_VEN.TRANSPORTADORA"),
                                                  QStringLiteral("RAZAO_SOCIAL"),
                                                  QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, t.asFloat());
    f.fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).setValue(nome);
}

// A blank state is accepted; an unknown one brings the user back to the field. The abort leaves by
// exception, which stops the action that caused the exit, and the focus has to be set before it.
void TF_Fretes_CTRC_Detalhe::UFPlacaExit(QObject*)
{
    const QString uf = Frete().fieldByName(QStringLiteral("UF_PLACA_V")).asString().trimmed();
    if (uf.isEmpty())
        return;
    if (consulta(QStringLiteral("SELECT /*PRG# 5112*/ NOME FROM KORVA_MAT.ESTADO WHERE UF = :UF"), {{"UF", uf}})
            .rows() == 0) {
        ui::Dialogs::instance().information(
            QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."));
        DBEdit_UFPlaca->setFocus();
        ui::Abort();
    }
}

// Keeps the stored driver's name in step with the code. In Browse state nothing is written, so
// looking at a bill doesn't put it into edit.
void TF_Fretes_CTRC_Detalhe::MotoristaExit(QObject*)
{
    db::Query& f = Frete();
    if (f.state() == db::DatasetState::Browse)
        return;
    const db::Field& m = f.fieldByName(QStringLiteral("CODIGO_MOTORISTA"));
    f.fieldByName(QStringLiteral("NOME_MOTORISTA"))
        .setValue(m.isNull() ? QVariant()
                             : BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                          QStringLiteral("CODIGO_FUNCIONARIO"), {}, m.asFloat()));
}

// Switches the fields that a vehicle record supplies: true for typing by hand, false when they
// come from the record.
void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool Habilita)
{
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_Marca), static_cast<QWidget*>(DBEdit_Placa),
                       static_cast<QWidget*>(DBEdit_UFPlaca), static_cast<QWidget*>(b_uf_placa),
                       static_cast<QWidget*>(DBEdit_PlacaCarreta)})
        ativa(w, Habilita);
    // The plate's city isn't among the data read from the vehicle, so passing false doesn't lock
    // it, and it can still be filled in for a registered vehicle.
    if (Habilita) {
        ativa(DBEdit_CidadePlaca, true);
        b_cidade_placa->setEnabled(true);
    }
}

// With a vehicle code the description, brand and plate data come from the vehicle's record and are
// locked; without one they are opened for typing and keep what they hold.
void TF_Fretes_CTRC_Detalhe::DBEdit22Exit(QObject*)
{
    db::Query& f = Frete();
    const db::Field& codigo = f.fieldByName(QStringLiteral("CODIGO_VEICULO"));
    if (codigo.isNull()) {
        HabilitaBotoesVeiculo(true);
        return;
    }
    const db::Result r =
        consulta(QStringLiteral("SELECT /*PRG# 5112*/ SUBSTR(E.DESCRICAO_EQUIPAMENTO, 1, 30), SUBSTR(M.DESCRICAO, 1, 15),"
                                " E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA"
                                " FROM KORVA_FRO.EQUIPAMENTO E LEFT JOIN KORVA_FRO.MARCA M ON M.CODIGO_MARCA = E.CODIGO_MARCA"
                                " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO"),
                 {{"CODIGO", codigo.asFloat()}});
    // A vehicle without a description is refused like one that doesn't exist. The plate fields are
    // opened before the abort, because nothing after it runs.
    if (r.rows() == 0 || r.text(0, 0).isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"));
        DBEdit22->setFocus();
        HabilitaBotoesVeiculo(true);
        ui::Abort();
    }
    if (f.state() != db::DatasetState::Browse) {
        f.fieldByName(QStringLiteral("DESCRICAO_VEICULO")).setValue(r.text(0, 0));
        // Blank columns are written as null and not as empty text, and they also remove what the
        // previous vehicle left in the bill.
        f.fieldByName(QStringLiteral("MARCA_VEICULO")).setValue(r.isNull(0, 1) ? QVariant() : QVariant(r.text(0, 1)));
        f.fieldByName(QStringLiteral("PLACA")).setValue(r.isNull(0, 2) ? QVariant() : QVariant(r.text(0, 2)));
        f.fieldByName(QStringLiteral("UF_PLACA_V")).setValue(r.isNull(0, 3) ? QVariant() : QVariant(r.text(0, 3)));
        f.fieldByName(QStringLiteral("PLACA_CARRETA")).setValue(r.isNull(0, 4) ? QVariant() : QVariant(r.text(0, 4)));
    }
    // The focus moves to the next open field before the plate fields are disabled; otherwise it
    // could land on one that is about to be locked.
    DBEdit_CidadePlaca->setFocus();
    HabilitaBotoesVeiculo(false);
}

// Proposes the issue date as return date while that one is blank. A return date already filled in
// is kept, even if the issue date changes later.
void TF_Fretes_CTRC_Detalhe::DataEmissaoExit(QObject*)
{
    db::Query& f = Frete();
    if (f.state() != db::DatasetState::Browse && f.fieldByName(QStringLiteral("DATA_RETORNO")).isNull())
        f.fieldByName(QStringLiteral("DATA_RETORNO")).setValue(f.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
}

// Two uses: from the field or the search with Sender set, and from FormShow with null. The first
// insists on a value and may look up the CFOP; the second just fills the label.
void TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit(QObject* Sender)
{
    db::Query& f = Frete();
    v_new_natureza_carga = f.fieldByName(QStringLiteral("ID_NATUREZA_CARGA")).value();
    if (v_new_natureza_carga.isNull()) {
        L_Natureza->clear();
        if (!Sender)
            return;
        ui::Dialogs::instance().information(QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"));
        DBNumEdit9->setFocus();
        ui::Abort();
    }
    L_Natureza->setText(BuscaValor(QStringLiteral("KORVA_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("ID_NATUREZA_CARGA"), {}, v_new_natureza_carga.toDouble())
                            .toString());
    // The reference is the cargo nature read on opening, not the one of the last exit. A new bill
    // starts from null, which compares as 0, so the first code entered triggers the lookup. A
    // blank QUEMPAGA is passed as -1 to be refused there, since a null would otherwise read like
    // "Pago".
    if (Sender && v_new_natureza_carga.toDouble() != v_old_natureza_carga.toDouble())
        Frete_Natureza_Operacao(f.fieldByName(QStringLiteral("QUEMPAGA")).isNull()
                                    ? -1
                                    : f.fieldByName(QStringLiteral("QUEMPAGA")).asInteger(),
                                L_Rem_UF->text(), f.fieldByName(QStringLiteral("UF_DESTINATARIO")).asString());
}

// Sets the bill's CFOP from the pair of states. Missing data end in a message and an abort before
// the query runs. The caller takes the sender's state from the label and the addressee's from the
// bill.
void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente,
                                                     const QString& UF_Destinatario)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // A lone dash counts as blank too, as does a state made of spaces.
    const auto semUF = [](const QString& uf) { return uf.trimmed().isEmpty() || uf.trimmed() == QLatin1String("-"); };
    if (semUF(UF_Remetente)) {
        d.showMessage(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        ui::Abort();
    }
    if (semUF(UF_Destinatario)) {
        d.showMessage(QStringLiteral("U.F. do Destinatário inexistente ou não Informado!"));
        ui::Abort();
    }
    if (QuemPaga < 0 || QuemPaga > 3) {
        d.showMessage(QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!"));
        ui::Abort();
    }
    // The joins let a pair through only when both states exist in the state table.
    const db::Result r = consulta(QStringLiteral(R"sql(SELECT /*PRG# 5112*/ N.CODIGO_NATUREZA_OPERACAO
  FROM KORVA_VEN.NATUREZA_OPERACAO_FRETE N
  JOIN KORVA_MAT.ESTADO R ON R.UF = N.UF_REMETENTE
  JOIN KORVA_MAT.ESTADO D ON D.UF = N.UF_DESTINATARIO
 WHERE N.UF_REMETENTE = :REMETENTE AND N.UF_DESTINATARIO = :DESTINATARIO)sql"),
                                  {{"REMETENTE", UF_Remetente.trimmed()}, {"DESTINATARIO", UF_Destinatario.trimmed()}});
    // With no rule for the pair, the CFOP already in the bill stays.
    if (r.rows() > 0 && !r.isNull(0, 0))
        Frete().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(r.text(0, 0));
}

// The reduction rate is open for typing just when the tax situation has a reduction type. A blank
// or unknown code returns no row and locks the field.
void TF_Fretes_CTRC_Detalhe::SitTribExit(QObject*)
{
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5112*/ 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                                                 " WHERE CODIGO_SITUACAO_TRIBUTARIA = :S AND NVL(CODIGO_TIPO_REDUCAO, 0) <> 0"),
                                  {{"S", Frete().fieldByName(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS")).asString()}});
    ativa(DBEdit_AliqReducao, r.rows() > 0);
}

// Also called by the price search button, so that both ways of changing the price start from the
// same reference value.
void TF_Fretes_CTRC_Detalhe::DBNumEdit7Enter(QObject*)
{
    v_old_id_preco_frete = Frete().fieldByName(QStringLiteral("ID_PRECO_FRETE")).value();
}

// Starts the price chain: validates the code for this company, keeps its value per tonne in
// Valor_Frete, takes over type and toll, then recalculates freight value and total. A price of
// another company counts as invalid.
void TF_Fretes_CTRC_Detalhe::DBNumEdit7Exit(QObject*)
{
    db::Query& f = Frete();
    // The flag must go down on every way out, including the early return and the abort, or later
    // price changes would be treated as part of the opening.
    const auto fim = qScopeGuard([this] { InicForm = false; });
    db::Field& preco = f.fieldByName(QStringLiteral("ID_PRECO_FRETE"));
    // Without a price the value per tonne is 0, and DBNumEdit11Enter then leaves the freight value
    // as typed.
    if (preco.asFloat() == 0) {
        Valor_Frete = 0;
        return;
    }
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5112*/ VALOR_FRETE, NVL(VALOR_PEDAGIO, 0), COMPLEMENTO_CIDADE,"
                                                 " TIPO_FRETE FROM KORVA_PEC.PRECO_FRETE"
                                                 " WHERE ID_PRECO_FRETE = :ID AND CODIGO_EMPRESA = :EMPRESA"),
                                  {{"ID", preco.asFloat()}, {"EMPRESA", Lista->Empresa()}});
    // Done before the lookup result is examined, because both outcomes write to the row: the
    // invalid code is cleared, the valid one sets the type.
    if (f.state() == db::DatasetState::Browse)
        f.edit();
    if (r.rows() == 0) {
        ui::Dialogs::instance().error(QStringLiteral("Código preço frete inválido"));
        DBNumEdit7->setFocus();
        preco.clear();
        L_Preco->clear();
        ui::Abort();
    }
    Valor_Frete = r.text(0, 0).toDouble();
    L_Preco->setText(r.text(0, 2));
    f.fieldByName(QStringLiteral("TIPO_PRECO")).setAsFloat(r.text(0, 3).toDouble());
    // The toll is taken from the table only for a price that really changed. Passing through the
    // field keeps a toll the user corrected.
    if (!InicForm && preco.asFloat() != v_old_id_preco_frete.toDouble())
        f.fieldByName(QStringLiteral("VALOR_PEDAGIO")).setAsFloat(r.text(0, 1).toDouble());
    L_ValorTonelada->setText(db::formatFloat(QStringLiteral("###,##0.00"), Valor_Frete));
    // Order matters: the total is built on the freight value, which this call may have just
    // rewritten.
    DBNumEdit11Enter(DBNumEdit11);
    Calcula_Total();
}

// Weight is in kilograms and the price per tonne, hence the division by 1000. With either of them
// missing the value is left for the user to type. Since this also runs on entering the field, a
// typed value is replaced as long as price and weight are set.
void TF_Fretes_CTRC_Detalhe::DBNumEdit11Enter(QObject*)
{
    db::Query& f = Frete();
    const double peso = f.fieldByName(QStringLiteral("PESO_FRETE")).asFloat();
    if (Valor_Frete > 0 && peso > 0) {
        if (f.state() == db::DatasetState::Browse)
            f.edit();
        // Rounds to three decimals and then to two, which can differ from rounding once: 1001.46
        // kg at 10.00 gives 10.0146, then 10.015, then 10.02, while a single rounding would give
        // 10.01. Keep both steps, or totals stop matching those of bills already saved.
        f.fieldByName(QStringLiteral("VALOR_SUBTOTAL"))
            .setAsFloat(Arredondar(2, Arredondar(3, peso / 1000 * Valor_Frete)));
    }
}

// Rebuilds the base from its five parts, then the tax and the total. Freight value 1000 plus toll
// 50 gives a base of 1050; at 12 percent the ICMS is 126. The total is 1176 when ICMS_PAGO_TOMADOR
// is not zero and 1050 otherwise. A base typed by hand lasts until the next call.
void TF_Fretes_CTRC_Detalhe::Calcula_Total()
{
    db::Query& f = Frete();
    if (f.state() == db::DatasetState::Browse)
        return;
    const auto v = [&f](const char* c) { return f.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const double base = v("VALOR_SUBTOTAL") + v("VALOR_SEC_CAT") + v("VALOR_DESPESAS") + v("VALOR_PEDAGIO") +
                        v("VALOR_OUTROS");
    f.fieldByName(QStringLiteral("BASE_CALCULO")).setAsFloat(base);
    // The ICMS follows the base while a rate is set.
    if (v("ALIQUOTA") != 0)
        f.fieldByName(QStringLiteral("VALOR_ICMS")).setAsFloat(base * v("ALIQUOTA") / 100);
    // With a rate of 0 the ICMS typed by the user is kept, and it still enters the total when this
    // parameter is set.
    const double icms = Lista->Parametro(QStringLiteral("ICMS_PAGO_TOMADOR")) != 0 ? v("VALOR_ICMS") : 0;
    f.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(base + icms);
}

// Leaving the rate recalculates the tax from the base, as long as both are filled in.
// Calcula_Total then rebuilds the base from its parts and brings the total into line.
void TF_Fretes_CTRC_Detalhe::DBNumEdit16Exit(QObject*)
{
    db::Query& f = Frete();
    const auto texto = [](const db::Field& c) { return c.isNull() ? QString() : db::formatFloat(QStringLiteral("0.00"), c.asFloat()); };
    const QString base = texto(f.fieldByName(QStringLiteral("BASE_CALCULO")));
    const QString aliquota = texto(f.fieldByName(QStringLiteral("ALIQUOTA")));
    if (base.isEmpty() || base == QLatin1String("0,00") || aliquota.isEmpty() || aliquota == QLatin1String("0,00"))
        return;
    f.fieldByName(QStringLiteral("VALOR_ICMS"))
        .setAsFloat(f.fieldByName(QStringLiteral("BASE_CALCULO")).asFloat() *
                    f.fieldByName(QStringLiteral("ALIQUOTA")).asFloat() / 100);
    Calcula_Total();
}

// Appends the company's standard remark on a new line, or makes it the whole text when the field
// is blank. Called by the button and by F8; a second call adds the text again.
void TF_Fretes_CTRC_Detalhe::InsereObservacaoPadrao(QObject*)
{
    db::Query& f = Frete();
    const QString atual = f.fieldByName(QStringLiteral("OBSERVACAO")).asString();
    // The test looks at the text already there: 92 characters still pass, 93 are refused. It comes
    // before edit(), so a refusal leaves the row's state alone.
    if (atual.size() > 92) {
        ui::Dialogs::instance().showMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    const QString padrao = Lista->Q_Parametros->active() && !Lista->Q_Parametros->isEmpty()
                               ? Lista->Q_Parametros->fieldByName(QStringLiteral("OBSERVACAO_CTRC")).asString()
                               : QString();
    if (f.state() == db::DatasetState::Browse)
        f.edit();
    f.fieldByName(QStringLiteral("OBSERVACAO")).setValue(atual.isEmpty() ? padrao : atual + u'\n' + padrao);
}

// Adds the temperature instruction that fits the products of the carried invoice, found through
// the invoice's number and the conservation type of its items.
void TF_Fretes_CTRC_Detalhe::CondicoesEspeciaisClick(QObject*)
{
    db::Query& f = Frete();
    // The sort decides mixed loads: with both types present CONGELADO comes before RESFRIADO, and
    // since the code below reads just the first row, the frozen instruction is used.
    const db::Result r = consulta(QStringLiteral(R"sql(SELECT /*PRG# 5112*/ DISTINCT TRIM(T.DESCRICAO)
  FROM KORVA_MAT.NOTA_SAIDA N
  JOIN KORVA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KORVA_VEN.TIPO_CONSERVACAO T ON T.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO
 WHERE N.NOTA_SAIDA = :NOTA AND TRIM(T.DESCRICAO) IN ('RESFRIADO', 'CONGELADO')
 ORDER BY 1)sql"),
                                  {{"NOTA", f.fieldByName(QStringLiteral("NOTA_SAIDA_TRANSPORTADA")).asFloat()}});
    QString linha;
    // The instruction depends on NOTA_PROPRIA being 1 as well, because the query finds products
    // through the system's own outgoing invoices.
    if (r.rows() > 0 && f.fieldByName(QStringLiteral("NOTA_PROPRIA")).asFloat() == 1) {
        if (r.text(0, 0) == QLatin1String("CONGELADO"))
            linha = QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
        else if (r.text(0, 0) == QLatin1String("RESFRIADO"))
            linha = QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    }
    if (f.state() == db::DatasetState::Browse)
        f.edit();
    const QString atual = f.fieldByName(QStringLiteral("OBSERVACAO")).asString();
    f.fieldByName(QStringLiteral("OBSERVACAO")).setValue(atual.isEmpty() ? linha : atual + u'\n' + linha);
}

// Defaults for a new invoice: model 55, which the query in Q_FreteCTRCNotaBeforePost calls NFe,
// marked as the company's own. The key comes from a sequence.
void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaAfterInsert()
{
    db::Query& n = *Q_FreteCTRCNota;
    n.fieldByName(QStringLiteral("MODELO_NF")).setValue(QStringLiteral("55"));
    n.fieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).setAsFloat(1);
    n.fieldByName(QStringLiteral("ID_FRETE_CTRC_NOTA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_FRETE_CTRC_NOTA")));
    // Ties the invoice to the bill on screen. The bill's key must exist by now, which FormShow and
    // the save in B_AdicionaClick see to.
    n.fieldByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(Frete().fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat());
}

// Enforces two rules before an invoice is posted: model 1A is not marked as own, and the invoices
// of one bill share one model.
void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaBeforePost()
{
    db::Query& n = *Q_FreteCTRCNota;
    const QString modelo = n.fieldByName(QStringLiteral("MODELO_NF")).asString();
    if (modelo == QLatin1String("1A"))
        n.fieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA")).setAsFloat(0);
    // Reads the saved invoices from the table, not from the dataset in memory. The oldest key
    // comes first and its model sets the standard for the bill.
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5116*/ MODELO_NF, CASE WHEN MODELO_NF = '55' THEN 'NFe'"
                                                 " ELSE 'NF Modelo 1A' END FROM KORVA_PEC.FRETE_CTRC_NOTA"
                                                 " WHERE ID_FRETE_CTRC = :ID ORDER BY ID_FRETE_CTRC_NOTA"),
                                  {{"ID", n.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat()}});
    // For example, a bill whose first invoice is "55" refuses a "1A". The first invoice of a bill
    // finds no row and passes. The abort stops the post, so the row stays open for correction.
    if (r.rows() > 0 && r.text(0, 0) != modelo) {
        ui::Dialogs::instance().error(
            QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras "
                           "com a espécie ") +
            r.text(0, 1) + QStringLiteral("!\rSomente é possível inserir notas com a mesma espécie."));
        ui::Abort();
    }
}

// Saves the bill before the invoice screen opens, so the invoice refers to a bill already stored.
// If the save is refused, the exception ends the method and no invoice is started.
void TF_Fretes_CTRC_Detalhe::B_AdicionaClick(QObject*)
{
    db::Query& f = Frete();
    if (f.state() == db::DatasetState::Edit || f.state() == db::DatasetState::Insert) {
        Grava();
        // Back into edit, so the user can go on changing the bill. From here on novo() is false:
        // the number stays fixed and the exits compare with the saved values.
        f.edit();
    }
    F_Frete_CTRC_Nota->NovoRegistro(*Q_FreteCTRCNota);
    AbreNotas();
}

// The invoice screen works on the current row of the grid. The reopening afterwards reads the rows
// again from the database, so the grid shows what was really stored.
void TF_Fretes_CTRC_Detalhe::B_AlteraClick(QObject*)
{
    if (Q_FreteCTRCNota->isEmpty())
        return;
    F_Frete_CTRC_Nota->AlteraRegistro(*Q_FreteCTRCNota);
    AbreNotas();
}

// An empty grid has no row to delete, so the method returns first. The deletion itself runs in the
// invoice screen.
void TF_Fretes_CTRC_Detalhe::B_ExcluiClick(QObject*)
{
    if (Q_FreteCTRCNota->isEmpty())
        return;
    F_Frete_CTRC_Nota->ExcluiRegistro(*Q_FreteCTRCNota);
    AbreNotas();
}

} // namespace korva
