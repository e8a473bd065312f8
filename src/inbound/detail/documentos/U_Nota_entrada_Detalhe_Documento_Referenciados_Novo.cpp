/*
 * Builds and drives the window where one related document of an inbound invoice is typed, with a
 * tab for each source: inbound invoice, outbound invoice, cattle reception, producer invoice and
 * CT-e. The edits are bound to the row of the data source handed to the constructor, while Nota()
 * gives the invoice header, whose TIPO_DOCUMENTOS_RELACIONADOS picks the tab in FormShow. A value
 * comes in by typing or through b_pesquisaClick, and both ways end in the edit's exit handler,
 * which queries the document and fills the remaining fields of the row. The enter handlers keep
 * the previous text so that the exit handlers can tell a change from a mere pass through the
 * field. The save buttons run the pending exit handling first, then store the row, then drop the
 * row that only named a load list.
 */
#include "inbound/detail/documentos/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "inbound/detail/documentos/PesquisaDocumentos.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/CharCase.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// Points to the window constructed last and goes back to null when that same window is destroyed,
// so check it for null before use.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;

namespace {

using namespace documentos_relacionados;

// Turns a date column read as text into a value for a date field. An empty text gives a null
// QVariant, so an empty column leaves the field null instead of holding an invalid date.
QVariant dataDe(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    // The length picks the format: 10 characters or fewer are a plain date, read as midnight, and
    // more are a date with time. left(19) drops fractions of a second, so a 23-character text with
    // milliseconds still fits the pattern. A text of 11 to 18 characters fits neither and yields
    // an invalid QDateTime.
    return QDateTime::fromString(texto.left(19), texto.size() > 10 ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                                   : QStringLiteral("yyyy-MM-dd"));
}

// setFocus on a hidden or disabled widget does not move the focus right away, so the caller asks
// here first and leaves the focus where it is.
bool podeFocar(QWidget* w)
{
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

// The data source is kept as well as handed to the tab builders, because Linha() reaches the
// current row through it. It is not owned here and has to outlive the window.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(
    TF_Nota_Entrada_Detalhe_Novo& detalhe, ui::DataSource* linhas)
    : TF_DetailGrid5(&detalhe), m_detalhe(detalhe), m_linhas(linhas)
{
    setObjectName(QStringLiteral("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Documentos Relacionados"));
    // The window has the detail as its parent, so without this flag it would be drawn inside it
    // instead of as a window of its own.
    setWindowFlag(Qt::Window);
    pc_Notas = new QTabWidget(this);
    pc_Notas->setObjectName(QStringLiteral("pc_Notas"));
    montaEntrada(linhas);
    montaSaida(linhas);
    montaRecebimento(linhas);
    montaProdutor(linhas);
    montaCTe(linhas);
    mainLayout()->addWidget(pc_Notas, 1);
    resize(720, 300);
    // Connected after the tabs are built: adding the first tab already emits currentChanged, and
    // pc_NotasChange would then clear fields of the row while the window is still being put
    // together.
    ui::on(pc_Notas, &QTabWidget::currentChanged, this, [this] { pc_NotasChange(); });
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = this;
}

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo()
{
    // A newer window may have taken over the global pointer in the meantime; it is cleared only if
    // it still refers to this one.
    if (F_Nota_entrada_Detalhe_Documento_Referenciados_Novo == this)
        F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;
}

// The row being typed. The cast is unchecked, so the data source must have a dataset and it must
// be a db::Query.
db::Query& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Linha() const
{
    return *static_cast<db::Query*>(m_linhas->dataset());
}

// The invoice header that owns the related documents. It is the list's own query, shared with the
// other screens, and this window only reads from it.
db::Query& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

namespace {

// Lays out one tab as a grid: label in column 0, edit in column 1, search button in column 2,
// description in column 3. linha is the next free grid row, so controls placed by hand must
// advance it themselves or the next line lands on top of them.
struct Montador {
    QWidget* aba;
    QGridLayout* g;
    ui::DataSource* ds;
    int linha = 0;

    // With leitura the edit only displays what an exit handler looked up: it is read-only and
    // skipped by tab and mouse focus, so no enter or exit handling starts from it.
    ui::DBEdit* edit(const char* nome, const char* campo, bool leitura = false)
    {
        auto* e = new ui::DBEdit(aba);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    }
    ui::SpeedButton* botao(const char* nome, const char* dica = nullptr)
    {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), aba);
        b->setObjectName(QLatin1String(nome));
        if (dica)
            b->setToolTip(S(dica));
        b->setFixedWidth(24);
        return b;
    }
    // Puts the label on the current grid row without moving to the next one. That lets a caller
    // keep the label, as montaEntrada does for the apportionment value, and place the edit beside
    // it.
    QLabel* rotulo(const char* texto)
    {
        auto* l = new QLabel(S(texto), aba);
        g->addWidget(l, linha, 0);
        return l;
    }
    void campo(const char* texto, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr)
    {
        rotulo(texto);
        g->addWidget(a, linha, 1);
        if (b)
            g->addWidget(b, linha, 2);
        if (c)
            g->addWidget(c, linha, 3);
        ++linha;
    }
};

// Column 3 takes the spare width, so the descriptions grow with the window while edits and buttons
// keep their size. The returned struct starts at grid row 0 through its default member value.
Montador montador(QTabWidget* pc, const char* nome, const char* legenda, ui::DataSource* ds)
{
    auto* aba = new QWidget(pc);
    aba->setObjectName(QLatin1String(nome));
    pc->addTab(aba, S(legenda));
    auto* g = new QGridLayout(aba);
    g->setColumnStretch(3, 1);
    return Montador{aba, g, ds};
}

} // namespace

// On this tab the field CODIGO_FORNECEDOR holds a CNPJ, as its label says and as the exit handlers
// use it; on the cattle tab the same field holds a supplier code.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::montaEntrada(ui::DataSource* linhas)
{
    Montador m = montador(pc_Notas, "ts_nota_entrada", "Nota Entrada", linhas);
    ts_nota_entrada = m.aba;
    txt_empresa_ne = new QLabel(ts_nota_entrada);
    txt_empresa_ne->setObjectName(QStringLiteral("txt_empresa_ne"));
    m.g->addWidget(txt_empresa_ne, m.linha++, 0, 1, 4);
    edt_fornecedor_cliente_ne = m.edit("edt_fornecedor_cliente_ne", "CODIGO_FORNECEDOR");
    b_fornecedor_cliente_ne = m.botao("b_fornecedor_cliente_ne", "Pesquisa Fornecedor/Cliente");
    txt_fornecedor_cliente_ne = m.edit("txt_fornecedor_cliente_ne", "CLIENTE_FORNECEDOR", true);
    m.campo("CNPJ", edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, txt_fornecedor_cliente_ne);
    edt_numero_nota_ne = m.edit("edt_numero_nota_ne", "NUMERO_DOCUMENTO");
    b_numero_nota_ne = m.botao("b_numero_nota_ne", "Pesquisa Nota Entrada");
    txt_data_entrada_ne = m.edit("txt_data_entrada_ne", "DATA_ENTRADA", true);
    m.campo("Número", edt_numero_nota_ne, b_numero_nota_ne, txt_data_entrada_ne);
    edt_especie_ne = m.edit("edt_especie_ne", "ESPECIE");
    edt_especie_ne->setCharCase(ui::CharCase::Upper);
    m.campo("Espécie", edt_especie_ne);
    edt_serie_ne = m.edit("edt_serie_ne", "SERIE");
    m.campo("Série", edt_serie_ne);
    DBEditChaveAcessoNE = m.edit("DBEditChaveAcessoNE", "CHAVE_ACESSO");
    // The access key is filled from the chosen invoice and is not typed here.
    DBEditChaveAcessoNE->setEnabled(false);
    m.campo("Chave de Acesso", DBEditChaveAcessoNE);
    DBEditValorRateio = m.edit("DBEditValorRateio", "VALOR_RATEIO");
    // Placed by hand instead of through campo() because FormShow hides the label together with its
    // edit when there is no manual apportionment.
    lblValorRateio = m.rotulo("Valor Rateio");
    m.g->addWidget(DBEditValorRateio, m.linha++, 1);
    // The empty row after the last control takes the spare height, which keeps the lines together
    // at the top.
    m.g->setRowStretch(m.linha, 1);
    // The chosen value goes into a field that edt_fornecedor_cliente_neExit looks up as a CNPJ, so
    // column 2 of the search has to remain the CNPJ.
    ui::on(b_fornecedor_cliente_ne, &QAbstractButton::clicked, this, [this] {
        b_pesquisaClick(edt_fornecedor_cliente_ne,
                        SqlPesquisaFornecedorCliente(),
                        b_fornecedor_cliente_ne, 2);
    });
    ui::on(b_numero_nota_ne, &QAbstractButton::clicked, this, [this] {
        const QString chave = numero(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
        const QString cnpj = edt_fornecedor_cliente_ne->text().trimmed();
        // The typed CNPJ narrows the list by the codes a bound query finds for it.
        QString filtro;
        if (!cnpj.isEmpty()) {
            // The -1 keeps both IN lists from being empty, which would be invalid SQL. If the CNPJ
            // belongs to supplier 12 and to no customer, the lists are (-1,12) and (-1), and the
            // customer half finds no real code. The CNPJ itself is bound as a parameter, and only
            // the numeric codes found for it are joined into the SQL text.
            QStringList codigos{QStringLiteral("-1")};
            const db::Result r = le(S("SELECT 'F', CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR WHERE CGC = :CGC"
                                      " UNION ALL SELECT 'C', CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE CGC = :CGC"),
                                    {{"CGC", cnpj}});
            QStringList fornecedores = codigos, clientes = codigos;
            for (int i = 0; i < r.rows(); ++i)
                (r.text(i, 0) == QLatin1String("F") ? fornecedores : clientes) << numero(r.text(i, 1).toDouble());
            filtro = S(" AND ((P.LADO = 'F' AND P.CODIGO IN (%1)) OR (P.LADO = 'C' AND P.CODIGO IN (%2)))")
                         .arg(fornecedores.join(u','), clientes.join(u','));
        }
        // Leaves out the invoice itself, those whose status is R or C, and those already related
        // to it. The customer side of the join needs an empty supplier code, so an invoice with
        // both codes is listed once, under its supplier. The 5 is the position of "Sequencial",
        // the invoice key, which edt_numero_nota_neExit expects in result. A new column placed
        // before it would shift that number.
        b_pesquisaClick(edt_numero_nota_ne,
                        S("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\","
                          " N.ESPECIE \"Espécie\", P.RAZAO_SOCIAL \"Fornecedor/Cliente\","
                          " N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\", N.DATA_ENTRADA \"Data\""
                          " FROM KORVA_MAT.NOTA_ENTRADA N"
                          " JOIN (SELECT 'F' LADO, CODIGO_FORNECEDOR CODIGO, RAZAO_SOCIAL, CGC FROM KORVA_MAT.FORNECEDOR"
                          " UNION ALL SELECT 'C', CODIGO_CLIENTE, RAZAO_SOCIAL, CGC FROM KORVA_FIN.CLIENTE) P"
                          " ON (P.LADO = 'F' AND P.CODIGO = N.CODIGO_FORNECEDOR)"
                          " OR (P.LADO = 'C' AND P.CODIGO = N.CODIGO_CLIENTE AND N.CODIGO_FORNECEDOR IS NULL)"
                          " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> %1"
                          " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                          " WHERE D.SEQUENCIAL_NOTA_ENTRADA = %1 AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)%2"
                          " ORDER BY N.DATA_ENTRADA DESC")
                            .arg(chave, filtro),
                        b_numero_nota_ne, 5);
    });
    // The text on entry is what the exit handler compares with. Dropping the previous result keeps
    // a key found by an earlier search from being taken for the outcome of the next one.
    edt_fornecedor_cliente_ne->onEnter = [this](QObject*) {
        cgc_anterior = edt_fornecedor_cliente_ne->text();
        result = QVariant();
    };
    edt_fornecedor_cliente_ne->onExit = [this](QObject*) { edt_fornecedor_cliente_neExit(); };
    // A null result is how edt_numero_nota_neExit knows that the number was typed. If an old key
    // stayed here, the exit would load that invoice whatever number had been entered.
    edt_numero_nota_ne->onEnter = [this](QObject*) {
        result = QVariant();
        seq_anterior = edt_numero_nota_ne->text();
    };
    edt_numero_nota_ne->onExit = [this](QObject*) { edt_numero_nota_neExit(); };
    ui::ligaTeclaBusca(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne);
    ui::ligaTeclaBusca(edt_numero_nota_ne, b_numero_nota_ne);
}

// Builds the SQL condition that ties a load list to the invoice's supplier: its carrier is the
// same entity as the supplier, or it carries an outbound invoice whose customer is. The alias must
// name a KORVA_VEN.ROMANEIO row of the outer query and must not be T, F, X or C. Those are taken
// inside, and an outer X would make X.SEQUENCIAL_ROMANEIO compare with itself.
QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::romaneiosDoFornecedor(const QString& alias) const
{
    const QString fornecedor = numero(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    return S("(EXISTS (SELECT 1 FROM KORVA_VEN.TRANSPORTADORA T JOIN KORVA_MAT.FORNECEDOR F"
             " ON F.ID_ENTIDADE = T.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = %2"
             " WHERE T.SEQUENCIAL_TRANSPORTADORA = %1.SEQUENCIAL_TRANSPORTADORA)"
             " OR EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA X JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = X.CODIGO_CLIENTE"
             " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = %2"
             " WHERE X.SEQUENCIAL_ROMANEIO = %1.SEQUENCIAL_ROMANEIO"
             " AND (C.ID_ENTIDADE = F.ID_ENTIDADE OR C.CODIGO_CLIENTE = %2)))")
        .arg(alias, fornecedor);
}

// The load list comes first because it narrows the invoices offered below it. Both searches and
// both exit handlers build on the same load list conditions, so a change to one of them has to be
// carried to the others.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::montaSaida(ui::DataSource* linhas)
{
    Montador m = montador(pc_Notas, "ts_nota_saida", "Nota Saída", linhas);
    ts_nota_saida = m.aba;
    txt_empresa_ns = new QLabel(ts_nota_saida);
    txt_empresa_ns->setObjectName(QStringLiteral("txt_empresa_ns"));
    m.g->addWidget(txt_empresa_ns, m.linha++, 0, 1, 4);
    edt_romaneio_ns = m.edit("edt_romaneio_ns", "SEQUENCIAL_ROMANEIO");
    b_romaneio_ns = m.botao("b_romaneio_ns", "Pesquisa Romaneio");
    m.campo("Romaneio", edt_romaneio_ns, b_romaneio_ns);
    edt_numero_nota_ns = m.edit("edt_numero_nota_ns", "NUMERO_DOCUMENTO");
    b_numero_nota_ns = m.botao("b_numero_nota_ns", "Pesquisa Nota Saída");
    txt_numero_documento_ns = m.edit("txt_numero_documento_ns", "CLIENTE_FORNECEDOR", true);
    m.campo("Número", edt_numero_nota_ns, b_numero_nota_ns, txt_numero_documento_ns);
    edt_especie_ns = m.edit("edt_especie_ns", "ESPECIE");
    edt_especie_ns->setCharCase(ui::CharCase::Upper);
    m.campo("Espécie", edt_especie_ns);
    edt_serie_ns = m.edit("edt_serie_ns", "SERIE");
    m.campo("Série", edt_serie_ns);
    dbeditChaveAcessoNS = m.edit("dbeditChaveAcessoNS", "CHAVE_ACESSO");
    // Filled by edt_numero_nota_nsExit from the electronic invoice, not typed.
    dbeditChaveAcessoNS->setEnabled(false);
    m.campo("Chave de Acesso", dbeditChaveAcessoNS);
    m.g->setRowStretch(m.linha, 1);
    ui::on(b_romaneio_ns, &QAbstractButton::clicked, this, [this] {
        b_pesquisaClick(edt_romaneio_ns,
                        S("SELECT /*PRG #1754*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA) \"Data\","
                          " CONCAT(R.PLACA_VEICULO, ' / ', R.UF_PLACA) \"Placa / U.F.\" FROM KORVA_VEN.ROMANEIO R WHERE ")
                            + romaneiosDoFornecedor(QStringLiteral("R")) + S(" ORDER BY R.DATA DESC"),
                        b_romaneio_ns, 1);
    });
    ui::on(b_numero_nota_ns, &QAbstractButton::clicked, this, [this] {
        const QString chave = numero(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
        const db::Field& romaneio = Linha().fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
        QString filtro;
        // Without a load list, any load list of the supplier will do. With one, its own invoices
        // and those of the load lists under it are accepted. If 500 is the master of 501, entering
        // 500 finds both through NVL, while entering 501 finds 501 through the second half, since
        // its NVL gives 500.
        if (romaneio.isNull() && edt_romaneio_ns->text().trimmed().isEmpty())
            filtro = romaneiosDoFornecedor(QStringLiteral("R"));
        else
            filtro = S("(NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = %1 OR R.SEQUENCIAL_ROMANEIO = %1)")
                         .arg(numero(romaneio.asFloat()));
        // The final .arg binds to the last literal alone, so %1 is filled there and the text in
        // filtro is not scanned again. The 6 is the position of "Sequencial", the key that
        // edt_numero_nota_nsExit looks up when the call comes from the search.
        b_pesquisaClick(edt_numero_nota_ns,
                        S("SELECT /*PRG #1754*/ N.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\","
                          " N.SEQUENCIAL_ROMANEIO \"Romaneio\", N.SERIE \"Série\", N.ESPECIE \"Espécie\","
                          " N.SEQUENCIAL_NOTA_SAIDA \"Sequencial\" FROM KORVA_MAT.NOTA_SAIDA N"
                          " JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
                          " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                          " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND ")
                            + filtro
                            + S(" AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                                " WHERE D.SEQUENCIAL_NOTA_ENTRADA = %1 AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)"
                                " ORDER BY N.NOTA_SAIDA")
                                  .arg(chave),
                        b_numero_nota_ns, 6);
    });
    edt_romaneio_ns->onEnter = [this](QObject*) { rom_anterior = edt_romaneio_ns->text(); };
    edt_romaneio_ns->onExit = [this](QObject*) { edt_romaneio_nsExit(); };
    edt_numero_nota_ns->onEnter = [this](QObject*) { seq_anterior = edt_numero_nota_ns->text(); };
    // The sender is passed on because the handler reads the value differently by origin: the key
    // when the search button is the sender, the printed number otherwise.
    edt_numero_nota_ns->onExit = [this](QObject* s) { edt_numero_nota_nsExit(s); };
    ui::ligaTeclaBusca(edt_romaneio_ns, b_romaneio_ns);
    ui::ligaTeclaBusca(edt_numero_nota_ns, b_numero_nota_ns);
}

// The three search fields narrow one another: supplier and reception filter the producer invoices,
// and the producer invoice filters the receptions. They have no enter handlers, so their exits
// repeat the lookup on each pass, changed or not.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::montaRecebimento(ui::DataSource* linhas)
{
    Montador m = montador(pc_Notas, "TabNFP", "Recebimento de Gado", linhas);
    TabNFP = m.aba;
    txt_empresa_rg = new QLabel(TabNFP);
    m.g->addWidget(txt_empresa_rg, m.linha++, 0, 1, 4);
    edtforn = m.edit("edtforn", "CODIGO_FORNECEDOR");
    B_FORN = m.botao("B_FORN", "Pesquisa Fornecedor");
    txt_fornecedor_rg = m.edit("txt_fornecedor_rg", "DESCRICAO_FORNECEDOR", true);
    m.campo("Fornecedor", edtforn, B_FORN, txt_fornecedor_rg);
    EDTnfp = m.edit("EDTnfp", "ID_NOTA_FISCAL_PRODUTOR");
    BT_NFP = m.botao("BT_NFP", "Pesquisa Nota Fiscal Produtor");
    txt_nota_rg = m.edit("txt_nota_rg", "DESCRICAO_NOTA", true);
    m.campo("Nota Produtor", EDTnfp, BT_NFP, txt_nota_rg);
    edtRecebimento = m.edit("edtRecebimento", "ID_RECEBIMENTO_GADO");
    b_recebimento = m.botao("b_recebimento", "Pesquisa Recebimento");
    txt_frete_rg = m.edit("txt_frete_rg", "VALOR_FRETE", true);
    m.campo("Recebimento", edtRecebimento, b_recebimento, txt_frete_rg);
    edtSerie = m.edit("edtSerie", "SERIE");
    m.campo("Série", edtSerie);
    Editvalor = m.edit("Editvalor", "VALOR_TOTAL");
    Editvalor->setEnabled(false);
    m.campo("Valor", Editvalor);
    m.g->setRowStretch(m.linha, 1);
    ui::on(B_FORN, &QAbstractButton::clicked, this, [this] {
        // The extra row with code 0 stands for all suppliers. Picking it is a real choice, since
        // b_pesquisaClick takes only a null or empty result as nothing chosen, and edtfornExit and
        // the producer invoice search read 0 as no supplier filter.
        b_pesquisaClick(edtforn,
                        S(" SELECT T.*    FROM (  SELECT /*PRG #1754*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão "
                          "Social\", NOME_FANTASIA \"Fantasia\"    FROM KORVA_MAT.FORNECEDOR  UNION ALL   SELECT 0 "
                          "\"Código\", '<Todos>' \"Razão Social\", ' ' \"Fantasia\"    FROM DUAL )T  ORDER BY \"Código\" "),
                        B_FORN, 1);
    });
    ui::on(BT_NFP, &QAbstractButton::clicked, this, [this] {
        const double fornecedor = edtforn->text().trimmed().toDouble();
        const QString recebimento = edtRecebimento->text().trimmed();
        QString filtro;
        bool ok = false;
        // ok is false for a blank or non-numeric text, and then the reception filter is left out
        // altogether instead of comparing with 0.
        const double r = recebimento.toDouble(&ok);
        if (ok)
            filtro = S(" AND RG.ID_RECEBIMENTO_GADO = :RECEBIMENTO");
        QString sql = S("SELECT /*PRG #1754*/ P.ID_NOTA_FISCAL_PRODUTOR \"Código\", P.NUMERO_NOTA \"Número\","
                        " TRUNC(P.DATA_EMISSAO) \"Data\", P.ESPECIE \"Espécie\" FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR P"
                        " WHERE EXISTS (SELECT 1 FROM KORVA_PEC.RECEBIMENTO_GADO RG"
                        " WHERE RG.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO%1)")
                          .arg(filtro);
        if (fornecedor > 0)
            sql += S(" AND P.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F"
                     " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)");
        // Both values are passed even when their filter is not in the SQL, which relies on the
        // query layer accepting parameters that the text does not name. ORDER BY 3 sorts by the
        // issue date, the third column, so a new column before it would change the order.
        b_pesquisaClick(EDTnfp, sql + S(" ORDER BY 3 DESC"), BT_NFP, 1,
                        parametros({{"RECEBIMENTO", r}, {"FORNECEDOR", fornecedor}}));
    });
    ui::on(b_recebimento, &QAbstractButton::clicked, this, [this] {
        // The EXISTS is left open here and closed by the parenthesis added in the call below, so
        // that the optional producer invoice condition falls inside the subquery, where the alias
        // P is known.
        QString sql = S("SELECT /*PRG #1754*/ RG.ID_RECEBIMENTO_GADO \"Código\", RG.DATA_EMISSAO \"Data Emissão\","
                        " RG.VALOR_FRETE \"Valor\" FROM KORVA_PEC.RECEBIMENTO_GADO RG WHERE EXISTS (SELECT 1 FROM"
                        " KORVA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO");
        bool ok = false;
        const double nfp = EDTnfp->text().trimmed().toDouble(&ok);
        if (ok)
            sql += S(" AND P.ID_NOTA_FISCAL_PRODUTOR = :NFP");
        b_pesquisaClick(edtRecebimento, sql + S(") ORDER BY 1 DESC"), b_recebimento, 1, parametros({{"NFP", nfp}}));
    });
    edtforn->onExit = [this](QObject*) { edtfornExit(); };
    EDTnfp->onExit = [this](QObject*) { EDTnfpExit(); };
    edtRecebimento->onExit = [this](QObject*) { edtRecebimentoExit(); };
    ui::ligaTeclaBusca(edtforn, B_FORN);
    ui::ligaTeclaBusca(EDTnfp, BT_NFP);
    ui::ligaTeclaBusca(edtRecebimento, b_recebimento);
}

// The producer invoice is typed by hand instead of being looked up, so number, series and issue
// date are open to the user, and only breeder and property are checked against tables.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::montaProdutor(ui::DataSource* linhas)
{
    Montador m = montador(pc_Notas, "TabNP", "Nota Fiscal Produtor", linhas);
    TabNP = m.aba;
    Q_modeloDocumentoFiscal = new db::Query(this);
    Q_modeloDocumentoFiscal->setObjectName(QStringLiteral("Q_modeloDocumentoFiscal"));
    // The list of models is fixed in the SQL. Its codes are stored in NP_MODELO_DOCUMENTO_FISCAL
    // and tested by number in modeloEscolhido and FormShow, so a new model needs its species
    // decided there too.
    Q_modeloDocumentoFiscal->setSql(
        S("SELECT CODIGO, DESCRICAO FROM (VALUES (1, '1B - Nota Fiscal Avulsa'), (4, '04 - Nota Fiscal de Produtor'),"
          " (5, '55 - Nota Fiscal Eletrônica'), (6, '01 - Nota Fiscal Modelo 1'), (7, 'GTA - Guia Trânsito Animal'))"
          " M (CODIGO, DESCRICAO) ORDER BY CODIGO"));
    auto* modelos = new ui::DataSource(Q_modeloDocumentoFiscal, this);
    DBLookupComboBox1 = new ui::DBLookupComboBox(TabNP);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(modelos);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setDataSource(linhas);
    DBLookupComboBox1->setDataField(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL"));
    m.campo("Modelo", DBLookupComboBox1);
    DBComboBox1 = m.edit("DBComboBox1", "ESPECIE");
    // The species follows from the chosen model in modeloEscolhido and cannot be typed.
    DBComboBox1->setEnabled(false);
    m.campo("Espécie", DBComboBox1);
    DBEdit10ChaveAcesso = m.edit("DBEdit10ChaveAcesso", "CHAVE_ACESSO");
    m.campo("Chave de Acesso", DBEdit10ChaveAcesso);
    DBEdit1 = m.edit("DBEdit1", "NUMERO_DOCUMENTO");
    DBEdit1->setMaxLength(9);
    m.campo("Número", DBEdit1);
    DBEdit8 = m.edit("DBEdit8", "SERIE");
    m.campo("Série", DBEdit8);
    DBEdit2 = m.edit("DBEdit2", "CODIGO_ENTIDADE");
    SpeedButton3 = m.botao("SpeedButton3", "Pesquisa Proprietários");
    txt_pecuarista = m.edit("txt_pecuarista", "CLIENTE_FORNECEDOR", true);
    m.campo("Pecuarista", DBEdit2, SpeedButton3, txt_pecuarista);
    DBEdit3 = m.edit("DBEdit3", "NP_ID_PROPRIEDADE_RURAL");
    SpeedButton12 = m.botao("SpeedButton12", "Pesquisa Propriedades Rurais");
    txt_propriedade = m.edit("txt_propriedade", "DESC_PROPRIEDADE_RURAL", true);
    m.campo("Propriedade", DBEdit3, SpeedButton12, txt_propriedade);
    AdrockDBDateTimeEdit2 = new ui::DBDateEdit(TabNP);
    AdrockDBDateTimeEdit2->setObjectName(QStringLiteral("AdrockDBDateTimeEdit2"));
    AdrockDBDateTimeEdit2->setDataSource(linhas);
    AdrockDBDateTimeEdit2->setDataField(QStringLiteral("DATA_EMISSAO"));
    m.campo("Emissão", AdrockDBDateTimeEdit2);
    m.g->setRowStretch(m.linha, 1);
    // activated fires on a choice by the user and not when the field changes by code. That is why
    // FormShow sets the species itself when it sets the default model.
    ui::on(DBLookupComboBox1, &QComboBox::activated, this, [this] { modeloEscolhido(); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] {
        b_pesquisaClick(DBEdit2,
                        S(" Select /*PRG #1754*/ e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ \"CPF/CNPJ\""
                          "    from korva_ven.entidade e,         korva_ven.relacionamento_entidade r,"
                          "         korva_ven.tipo_entidade t  where t.codigo_tipo_entidade = 5"
                          " and r.id_tipo_entidade = t.id_tipo_entidade and r.id_entidade = e.id_entidade"),
                        SpeedButton3, 1);
    });
    // Lists the properties of the entity in NP_ID_ENTIDADE, which DBEdit2Exit fills, so the
    // breeder has to be resolved before this search can offer anything.
    ui::on(SpeedButton12, &QAbstractButton::clicked, this, [this] {
        b_pesquisaClick(DBEdit3,
                        S(" Select /*PRG #1754*/ id_propriedade_rural \"Propriedade Rural\",inscricao_produtor \"Inscrição"
                          " Produtor\",cep \"Cep\", cnpj_propriedade \"CNPJ\",  concat(endereco, ' ', numero) \"Endereço\","
                          "telefone \"Telefone\" from korva_pec.propriedade_rural   where id_entidade = %1")
                            .arg(numero(Linha().fieldByName(QStringLiteral("NP_ID_ENTIDADE")).asFloat())),
                        SpeedButton12, 1);
    });
    // Lets DBEdit2Exit tell a new breeder from the same one, so that passing through the field
    // does not replace a property the user has already picked.
    DBEdit2->onEnter = [this](QObject*) { vPecuaristaOld = Linha().fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asFloat(); };
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    DBEdit3->onExit = [this](QObject*) { DBEdit3Exit(); };
    ui::ligaTeclaBusca(DBEdit2, SpeedButton3);
    ui::ligaTeclaBusca(DBEdit3, SpeedButton12);
}

// Gives an SQL expression, not a value: the entity behind the invoice, to be set into a larger
// query. The supplier goes before the customer when both codes are present. The names
// :FORNECEDOR_NOTA and :CLIENTE_NOTA in it are bound by parametrosDaNota, so the two belong
// together. Without either code it is the literal 0.
QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::entidadeDaNota() const
{
    db::Query& n = Nota();
    if (n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat() > 0)
        return S("(SELECT ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR_NOTA)");
    if (n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat() > 0)
        return S("(SELECT ID_ENTIDADE FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE_NOTA)");
    return QStringLiteral("0");
}

// Binds the names used by entidadeDaNota plus :NOTA, the invoice's own key. Both party codes are
// given although the expression uses at most one of them.
db::Params TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::parametrosDaNota() const
{
    db::Query& n = Nota();
    return parametros({{"FORNECEDOR_NOTA", n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()},
                       {"CLIENTE_NOTA", n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()},
                       {"NOTA", n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()}});
}

// Only the CT-e's id can be typed; number, species, series, key and date come from the CT-e found
// by edtNumeroCTeExit.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::montaCTe(ui::DataSource* linhas)
{
    Montador m = montador(pc_Notas, "TabCTe", "CT-e", linhas);
    TabCTe = m.aba;
    edtNumeroCTe = m.edit("edtNumeroCTe", "ID_CTE");
    spbBuscaCTe = m.botao("spbBuscaCTe", "Pesquisa CT-e");
    txt_data_cte = m.edit("txt_data_cte", "DATA_EMISSAO", true);
    m.campo("CT-e", edtNumeroCTe, spbBuscaCTe, txt_data_cte);
    edtEspecieCTe = m.edit("edtEspecieCTe", "ESPECIE", true);
    m.campo("Espécie", edtEspecieCTe);
    edtSerieCTe = m.edit("edtSerieCTe", "SERIE", true);
    m.campo("Série", edtSerieCTe);
    edtChaveAcessoCTe = m.edit("edtChaveAcessoCTe", "CHAVE_ACESSO", true);
    m.campo("Chave de Acesso", edtChaveAcessoCTe);
    m.g->setRowStretch(m.linha, 1);
    ui::on(spbBuscaCTe, &QAbstractButton::clicked, this, [this] {
        // Offers CT-es of status A in which the invoice's entity takes part in any of the five
        // roles. One already related to another invoice is left out, while one related to this
        // invoice still appears, because of the <> :NOTA. edtNumeroCTeExit repeats these
        // conditions for a typed id, so keep the two alike; otherwise a CT-e picked here could be
        // turned down there.
        b_pesquisaClick(edtNumeroCTe,
                        S("SELECT /*PRG #1754*/ C.ID_CTE \"CTE\", C.NUMERO_DOCUMENTO \"Número Documento\", C.SERIE \"Série\","
                          " C.ESPECIE \"Espécie\", E.NOME \"Fornecedor/Cliente\", C.DATA_EMISSAO \"Data Emissão\","
                          " C.CHAVE_ACESSO \"Chave Acesso\" FROM KORVA_FIS.CTE C"
                          " LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE"
                          " WHERE C.SITUACAO = 'A' AND %1 IN (C.EMITENTE_ID_ENTIDADE, C.REMETENTE_ID_ENTIDADE,"
                          " C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE)"
                          " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = C.ID_CTE"
                          " AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)")
                            .arg(entidadeDaNota()),
                        spbBuscaCTe, 1, parametrosDaNota());
    });
    edtNumeroCTe->onEnter = [this](QObject*) { seq_anterior = edtNumeroCTe->text(); };
    edtNumeroCTe->onExit = [this](QObject*) { edtNumeroCTeExit(); };
    ui::ligaTeclaBusca(edtNumeroCTe, spbBuscaCTe);
}

// Common path of the search buttons: focus the edit, open the search, write the choice into the
// edit's field and run the edit's exit handler as if the user had typed it. resultado says which
// column of the search comes back, and Sender reaches the exit handler so that it can recognise a
// search.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pesquisaClick(ui::DBEdit* edit, const QString& sql,
                                                                           QObject* Sender, int resultado,
                                                                           const db::Params& valores)
{
    // The focus has to move before the search opens: the enter handler it triggers records the old
    // text and, on the inbound tab, resets result. Done afterwards, it would erase the key just
    // chosen.
    edit->setFocus();
    sql_busca = sql;
    // The search window is created on first use, kept in a global and shared by later searches.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    result = F_PesquisaGlobal2->Open(sql, resultado, 1, 1, pgWordSearch, valores);
    db::Query& l = Linha();
    // A field can only be written while the row is being edited or inserted, so a row that was
    // just being browsed is put into edit state first.
    if (l.state() != db::DatasetState::Edit && l.state() != db::DatasetState::Insert)
        l.edit();
    db::Field& campo = l.fieldByName(edit->dataField());
    // Closing the search without a choice empties the field and leaves without calling the exit
    // handler.
    if (result.isNull() || result.toString().isEmpty()) {
        campo.clear();
        return;
    }
    // For invoices this writes the key, not the number, into the number field. With invoice 1234
    // under key 98765, the field holds 98765 until the exit handler loads the invoice and writes
    // 1234 over it.
    campo.setValue(result);
    if (edit->onExit)
        edit->onExit(Sender);
}

// Besides enabling or disabling, it paints the background, since the lookup edits should look
// locked: the usual edit colour when janela is true, the button colour when false. The colours
// come from the application palette, so turning a control on again restores its normal look.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::habilita(std::initializer_list<QWidget*> ws, bool janela)
{
    for (QWidget* w : ws) {
        w->setEnabled(janela);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, janela ? QApplication::palette().color(QPalette::Base)
                                          : QApplication::palette().color(QPalette::Button));
        w->setPalette(p);
    }
}

// Leaves a single tab visible. Hiding tabs can change the current one and emit currentChanged,
// which clears the row's fields, so the caller must block the signals of pc_Notas, as FormShow
// does.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::mostraAba(QWidget* aba)
{
    for (int i = 0; i < pc_Notas->count(); ++i)
        pc_Notas->setTabVisible(i, pc_Notas->widget(i) == aba);
    pc_Notas->setCurrentWidget(aba);
}

// A tab that is none of the first four is taken for the CT-e tab. On an existing inbound or
// outbound row the first field is locked, and the focus then stays where it was.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::focaPrimeira()
{
    QWidget* aba = pc_Notas->currentWidget();
    QWidget* w = aba == ts_nota_entrada ? static_cast<QWidget*>(edt_fornecedor_cliente_ne)
                 : aba == ts_nota_saida ? static_cast<QWidget*>(edt_romaneio_ns)
                 : aba == TabNFP        ? static_cast<QWidget*>(edtforn)
                 : aba == TabNP         ? static_cast<QWidget*>(DBLookupComboBox1)
                                        : static_cast<QWidget*>(edtNumeroCTe);
    if (podeFocar(w))
        w->setFocus();
}

// Prepares the window for the row's state and runs again after each B_Novo, so whatever an earlier
// row locked or left behind has to be reset here. An insert starts with open controls and cleared
// fields; an edit shows the tab of the document the row holds and locks what identifies it.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    db::Query& l = Linha();
    db::Query& n = Nota();
    const QString empresa = n.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString();
    for (QLabel* t : {txt_empresa_ne, txt_empresa_ns, txt_empresa_rg})
        t->setText(empresa);
    fecharAposGravar = false;
    nota_entrada_relacionada = nota_saida_relacionada = result = QVariant();
    const QString tipo = n.fieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS")).asString();
    const bool alterando = l.state() == db::DatasetState::Edit;
    // Null and 0 both count as no link, so a row with 0 in a key column is not taken for a related
    // document.
    auto tem = [&l](const char* c) {
        const db::Field& f = l.fieldByName(QLatin1String(c));
        return !f.isNull() && f.asFloat() != 0;
    };
    // Holds to the end of the method. Without it, the tab changes made by mostraAba would call
    // pc_NotasChange, and limparCampos would wipe the very row opened for editing.
    QSignalBlocker bloqueio(pc_Notas);
    if (alterando) {
        const bool produtor = tem("ID_NOTA_FISCAL_PRODUTOR"), saida = tem("NOTA_SAIDA_RELACIONADA"),
                   entrada = tem("NOTA_ENTRADA_RELACIONADA");
        // The tab is chosen by the one link that is filled. A row with none of them, as a producer
        // invoice typed by hand or a CT-e, falls through to the header's type.
        if (produtor && !saida && !entrada) {
            mostraAba(TabNFP);
        } else if (saida && !produtor && !entrada) {
            mostraAba(ts_nota_saida);
            nota_saida_relacionada = l.fieldByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).value();
            // An outbound invoice already stored can only be looked at: its keys are locked and
            // both save buttons are off.
            habilita({edt_romaneio_ns, edt_numero_nota_ns, b_romaneio_ns, b_numero_nota_ns}, false);
            B_Grava->setEnabled(false);
            B_Novo->setEnabled(false);
        } else if (entrada && !produtor && !saida) {
            mostraAba(ts_nota_entrada);
            nota_entrada_relacionada = l.fieldByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).value();
            // Here only the keys are locked. B_Grava keeps its state, so that species, series or
            // the apportionment value of a stored row can still be changed.
            habilita({edt_fornecedor_cliente_ne, edt_numero_nota_ne, b_fornecedor_cliente_ne, b_numero_nota_ne}, false);
            B_Novo->setEnabled(false);
        } else if (tipo == QLatin1String("NP")) {
            mostraAba(TabNP);
        } else if (tipo == QLatin1String("CT")) {
            mostraAba(TabCTe);
        }
    } else {
        B_Grava->setEnabled(true);
        B_Novo->setEnabled(true);
        habilita({edt_romaneio_ns, edt_numero_nota_ns, edt_fornecedor_cliente_ne, edt_numero_nota_ne, DBEditValorRateio,
                  b_romaneio_ns, b_numero_nota_ns, b_fornecedor_cliente_ne, b_numero_nota_ne},
                 true);
        // The identifying fields of the new row start empty. The species stays for type NP, where
        // it is given a default further down.
        for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                              "SERIE", "CHAVE_ACESSO"})
            l.fieldByName(QLatin1String(c)).clear();
        if (tipo != QLatin1String("NP"))
            l.fieldByName(QStringLiteral("ESPECIE")).clear();
    }
    // The header's type has the last word, except when editing under NP or CT, where the tab
    // picked from the row above stands.
    if (!alterando || tipo == QLatin1String("NE") || tipo == QLatin1String("NS") || tipo == QLatin1String("RG")) {
        if (tipo == QLatin1String("NE"))
            mostraAba(ts_nota_entrada);
        else if (tipo == QLatin1String("NS"))
            mostraAba(ts_nota_saida);
        else if (tipo == QLatin1String("RG"))
            mostraAba(TabNFP);
        else if (tipo == QLatin1String("NP"))
            mostraAba(TabNP);
        else if (tipo == QLatin1String("CT"))
            mostraAba(TabCTe);
    }
    // The apportionment value makes sense only for type NE with manual apportionment switched on
    // in the header, so elsewhere its edit is hidden.
    const bool rateio = tipo == QLatin1String("NE") && n.fieldByName(QStringLiteral("RATEIO_MANUAL")).asFloat() == 1;
    lblValorRateio->setVisible(rateio);
    DBEditValorRateio->setVisible(rateio);
    if (pc_Notas->currentWidget() == TabNP) {
        Q_modeloDocumentoFiscal->close();
        Q_modeloDocumentoFiscal->open();
        vPecuaristaOld = 0;
        // A new producer invoice starts with the server's date at midnight and model 4. Species
        // NFP and a locked access key are what modeloEscolhido would give for 4; they are set by
        // hand because a change by code does not call it.
        if (l.state() == db::DatasetState::Insert) {
            l.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(DataServidor().date(), QTime()));
            l.fieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).setAsFloat(4);
            l.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NFP"));
            DBEdit10ChaveAcesso->setEnabled(false);
        } else {
            // Only species NFe carries an access key, so on an existing row the species decides
            // whether the key can be edited.
            DBEdit10ChaveAcesso->setEnabled(l.fieldByName(QStringLiteral("ESPECIE")).asString() == QLatin1String("NFe"));
        }
    }
    focaPrimeira();
}

// Empties what was found or typed for the previous document, including the remembered invoice
// keys, which are members and not fields. Outside edit and insert it does nothing, because writing
// to the fields is not allowed then.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos()
{
    db::Query& l = Linha();
    if (l.state() != db::DatasetState::Edit && l.state() != db::DatasetState::Insert)
        return;
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                          "SERIE", "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR",
                          "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
        l.fieldByName(QLatin1String(c)).clear();
    nota_entrada_relacionada = nota_saida_relacionada = QVariant();
}

// Runs on tab changes outside FormShow, whose blocker silences this signal. The fields are shared
// by the tabs, so values of one kind of document must not carry over to another.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange()
{
    limparCampos();
}

// Has to run after Grava, since it works on the stored rows and not on the one being typed. Types
// other than NS have no such row and leave at once.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::removeLinhaDoRomaneio()
{
    // A load list's row holds no invoice of its own: the rows it brought stay.
    if (Nota().fieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS")).asString() != QLatin1String("NS"))
        return;
    db::Session* s = db::Session::defaultSession();
    s->transact([&] {
        // Null and 0 both mean no outbound invoice, and TIPO 'S' keeps rows of other kinds out. It
        // removes all such rows of this invoice, not just the last one saved.
        le(S("DELETE /*PRG #1754*/ FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
             " AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0 AND TIPO = 'S'"),
           {{"NOTA", Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()}});
    });
}

// Moving the focus to the first field makes the edit being left run its exit handler, so its
// lookup is complete before the row is saved. FormShow comes after Novo because it must find the
// new row in insert state to clear and unlock the window.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(QObject*)
{
    focaPrimeira();
    ExecutaOnExit();
    Grava();
    removeLinhaDoRomaneio();
    // FormShow sets this flag to false each time it runs, so a true value found here was set since
    // then and ends the series of new rows.
    if (fecharAposGravar) {
        close();
        return;
    }
    Novo();
    FormShow(B_Novo);
}

// Saves without preparing another row. The pending exit handling comes before Grava so that the
// stored row has the looked-up fields.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    Grava();
    removeLinhaDoRomaneio();
    close();
}

// ---- Inbound invoice ---------------------------------------------------------

QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SqlNotaCandidata()
{
    // The parties of that CNPJ first, then their invoices of that number: the supplier's CNPJ names the
    // invoice, the customer's only where its supplier has none.
    return S("SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_ENTRADA FROM ("
             "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM KORVA_MAT.FORNECEDOR F"
             " JOIN KORVA_MAT.NOTA_ENTRADA N ON N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR AND N.NOTA_ENTRADA = :NUMERO"
             " WHERE F.CGC = :CGC"
             " UNION ALL SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM KORVA_FIN.CLIENTE C"
             " JOIN KORVA_MAT.NOTA_ENTRADA N ON N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND N.NOTA_ENTRADA = :NUMERO"
             " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
             " WHERE C.CGC = :CGC AND F.CGC IS NULL) N"
             " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :CHAVE"
             " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
             " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :CHAVE AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)"
             " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA LIMIT 1");
}

// Looks up the name for a typed or searched CNPJ. An unknown CNPJ stays in the field with an empty
// name and no message.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit()
{
    cgc_atual = edt_fornecedor_cliente_ne->text();
    if (cgc_atual == cgc_anterior)
        return;
    db::Query& l = Linha();
    // A different CNPJ makes the invoice below it meaningless, so its fields and the remembered
    // key go before the new party is looked up. This also covers the CNPJ being erased.
    for (const char* c : {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
        l.fieldByName(QLatin1String(c)).clear();
    nota_entrada_relacionada = QVariant();
    const QString cnpj = cgc_atual.trimmed();
    if (cnpj.isEmpty())
        return;
    const db::Result r = le(S("SELECT /*PRG #1754*/ RAZAO_SOCIAL FROM (SELECT RAZAO_SOCIAL FROM KORVA_FIN.CLIENTE WHERE CGC = :CGC"
                              " UNION ALL SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CGC = :CGC) T LIMIT 1"),
                            {{"CGC", cnpj}});
    if (r.rows() > 0)
        l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(r.text(0, 0));
    cgc_anterior = cgc_atual;
}

// Settles which invoice is meant and loads it. From the search, result already has the key; for a
// typed number it is sought with the CNPJ above. Typing 1234 may find key 98765, which goes to
// nota_entrada_relacionada, and the row is then filled from that invoice.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit()
{
    seq_atual = edt_numero_nota_ne->text();
    db::Query& l = Linha();
    const double chave = Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    // From the search the result is the invoice's key; typed, the number finds it.
    if (result.isNull() && !seq_atual.trimmed().isEmpty()) {
        // A text that is not a number finds nothing and leaves result null, so it ends like an
        // unknown number.
        bool ok = false;
        const double n = seq_atual.trimmed().toDouble(&ok);
        if (ok) {
            const db::Result r =
                le(SqlNotaCandidata(), {{"NUMERO", n}, {"CGC", edt_fornecedor_cliente_ne->text().trimmed()}, {"CHAVE", chave}});
            if (r.rows() > 0)
                result = r.text(0, 0).toDouble();
        }
    }
    // Leaves early only when the text is the same and no invoice was found. With a result it goes
    // on even for the same text, so choosing the same invoice again reloads it.
    if (seq_anterior == seq_atual && result.isNull())
        return;
    nota_entrada_relacionada = result;
    // No invoice found: the details of the former one are cleared, and the link with them, so that
    // they are not saved beside a number they do not belong to.
    if (result.isNull()) {
        for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
            l.fieldByName(QLatin1String(c)).clear();
        return;
    }
    // The supplier's CNPJ and name are preferred, and the customer's fill in where there is none.
    const db::Result r = le(S("SELECT /*PRG #1754*/ NVL(F.CGC, C.CGC), NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), N.NOTA_ENTRADA,"
                              " N.SERIE, N.ESPECIE, N.CHAVE_ACESSO_NFE, N.DATA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA N"
                              " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                              " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE"),
                            {{"CHAVE", result.toDouble()}});
    if (r.rows() == 0)
        return;
    l.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsString(r.text(0, 0));
    l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(r.text(0, 1));
    // Replaces the key that the search had written into this field with the printed number.
    l.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setValue(r.text(0, 2).toDouble());
    l.fieldByName(QStringLiteral("SERIE")).setAsString(r.text(0, 3));
    l.fieldByName(QStringLiteral("ESPECIE")).setAsString(r.text(0, 4));
    l.fieldByName(QStringLiteral("CHAVE_ACESSO")).setAsString(r.text(0, 5));
    l.fieldByName(QStringLiteral("DATA_ENTRADA")).setValue(dataDe(r.text(0, 6)));
    // The loaded values become the previous ones, so the CNPJ just filled in does not count as a
    // change, which would clear the invoice again.
    cgc_anterior = r.text(0, 0);
    seq_anterior = edt_numero_nota_ne->text();
}

// ---- Outbound invoice ----------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit()
{
    // Accepts an empty load list; one that is given must be tied to the invoice's supplier by
    // romaneiosDoFornecedor.
    rom_atual = edt_romaneio_ns->text().trimmed();
    db::Query& l = Linha();
    if (!rom_atual.isEmpty()) {
        bool ok = false;
        const double romaneio = rom_atual.toDouble(&ok);
        // The test of ok comes first, so a text that is not a number is refused without a query.
        const bool conhecido =
            ok && le(S("SELECT 1 FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND ")
                         + romaneiosDoFornecedor(QStringLiteral("R")),
                     {{"ROMANEIO", romaneio}})
                          .rows()
                      > 0;
        if (!conhecido) {
            ui::Dialogs::instance().information(
                S("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue "
                  "nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"));
            // The refused number is emptied and the focus returned before Abort, so that it does
            // not remain in the row.
            l.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).clear();
            edt_romaneio_ns->setFocus();
            ui::Abort();
        }
    }
    // The invoice was chosen within the former load list, so a change drops it and its remembered
    // key.
    if (rom_anterior != rom_atual) {
        for (const char* c : {"NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "SERIE", "ESPECIE"})
            l.fieldByName(QLatin1String(c)).clear();
        nota_saida_relacionada = QVariant();
    }
    rom_anterior = rom_atual;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(QObject* Sender)
{
    // Loads the outbound invoice from the key if the search button sent it, or from the printed
    // number if it was typed. The search goes on even with an unchanged text, because its choice
    // is in result and not in the comparison.
    seq_atual = edt_numero_nota_ns->text();
    const bool daPesquisa = Sender == b_numero_nota_ns;
    if (seq_atual == seq_anterior && !daPesquisa)
        return;
    db::Query& l = Linha();
    // A typed number replaces whatever result held, so an earlier search cannot decide this
    // lookup. A blank text becomes a null result and clears the details below.
    if (!daPesquisa)
        result = seq_atual.trimmed().isEmpty() ? QVariant() : QVariant(seq_atual.trimmed());
    if (result.isNull()) {
        for (const char* c : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"})
            l.fieldByName(QLatin1String(c)).clear();
        nota_saida_relacionada = QVariant();
        return;
    }
    bool ok = false;
    const double valor = result.toString().toDouble(&ok);
    if (!ok)
        return;
    const db::Field& romaneio = l.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    // The same load list limits as in the search button, so a typed number finds only invoices of
    // the given load list or, without one, of the supplier's load lists.
    const QString doRomaneio =
        romaneio.isNull()
            ? romaneiosDoFornecedor(QStringLiteral("R"))
            : S("(NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = %1 OR R.SEQUENCIAL_ROMANEIO = %1)")
                  .arg(numero(romaneio.asFloat()));
    const db::Result r =
        le(S("SELECT /*PRG #1754*/ C.RAZAO_SOCIAL, N.NOTA_SAIDA, N.SEQUENCIAL_ROMANEIO, N.SERIE, N.ESPECIE, NF.CHAVE_ACESSO,"
             " N.SEQUENCIAL_NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA N"
             " JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
             " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
             " LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL WHERE ")
               + (daPesquisa ? S("N.SEQUENCIAL_NOTA_SAIDA = :VALOR") : S("N.NOTA_SAIDA = :VALOR")) + S(" AND ") + doRomaneio
               + S(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA LIMIT 1"),
           {{"VALOR", valor}});
    if (r.rows() == 0)
        return;
    nota_saida_relacionada = r.text(0, 6).toDouble();
    // Stores the load list the invoice is really on, which may differ from the one typed: after
    // entering master 500, an invoice of load list 501 puts 501 here.
    l.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(r.text(0, 2).toDouble());
    l.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setValue(r.text(0, 1).toDouble());
    l.fieldByName(QStringLiteral("SERIE")).setAsString(r.text(0, 3));
    l.fieldByName(QStringLiteral("ESPECIE")).setAsString(r.text(0, 4));
    l.fieldByName(QStringLiteral("CHAVE_ACESSO")).setAsString(r.text(0, 5));
    l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(r.text(0, 0));
    seq_anterior = r.text(0, 1);
    // Both are set to the invoice's own load list. Otherwise the number just written could look
    // like a change in edt_romaneio_nsExit, which would clear the invoice found.
    rom_anterior = rom_atual = r.text(0, 2);
}

// ---- Cattle reception ------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit()
{
    db::Query& l = Linha();
    const QString codigo = edtforn->text().trimmed();
    if (!codigo.isEmpty() && codigo != QLatin1String("0")) {
        l.fieldByName(QStringLiteral("DESCRICAO_FORNECEDOR"))
            .setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo));
    } else {
        l.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsString(QStringLiteral("0"));
        l.fieldByName(QStringLiteral("DESCRICAO_FORNECEDOR")).setAsString(QStringLiteral("<Todos>"));
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit()
{
    // Fills the row from the producer invoice and the first cattle reception of the same purchase
    // order. A text that is not a number, or an unknown id, leaves the row as it is.
    bool ok = false;
    const double nfp = EDTnfp->text().trimmed().toDouble(&ok);
    if (!ok)
        return;
    // The lateral join takes one reception, the one with the lowest id, so an order with several
    // does not multiply the invoice. ON TRUE keeps the invoice when there is no reception, and the
    // freight is then 0.
    const db::Result r = le(S("SELECT /*PRG #1754*/ P.ID_NOTA_FISCAL_PRODUTOR, P.NUMERO_NOTA, TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY'),"
                              " NVL(RG.VALOR_FRETE, 0), P.SERIE, RG.ID_RECEBIMENTO_GADO FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR P"
                              " LEFT JOIN LATERAL (SELECT R.* FROM KORVA_PEC.RECEBIMENTO_GADO R"
                              " WHERE R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO ORDER BY R.ID_RECEBIMENTO_GADO LIMIT 1)"
                              " RG ON TRUE WHERE P.ID_NOTA_FISCAL_PRODUTOR = :NFP"),
                            {{"NFP", nfp}});
    if (r.rows() == 0)
        return;
    db::Query& l = Linha();
    l.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setValue(r.text(0, 0).toDouble());
    l.fieldByName(QStringLiteral("DESCRICAO_NOTA")).setAsString(r.text(0, 1) + QStringLiteral(" - ") + r.text(0, 2));
    l.fieldByName(QStringLiteral("SERIE")).setAsString(r.text(0, 4));
    edtSerie->setEnabled(false);
    // The total shown on this tab is the reception's freight, not the amount of the producer
    // invoice, so both fields get the same column.
    l.fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(r.text(0, 3).toDouble());
    l.fieldByName(QStringLiteral("VALOR_FRETE")).setValue(r.text(0, 3).toDouble());
    Editvalor->setEnabled(false);
    // A reception the user has already given is kept; the one found here only fills an empty
    // field.
    if (edtRecebimento->text().trimmed().isEmpty() && !r.isNull(0, 5))
        l.fieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).setValue(r.text(0, 5).toDouble());
    b_recebimento->setEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit()
{
    // Takes the freight of the reception given here, in place of the one EDTnfpExit may have put
    // there. A blank field leaves the freight untouched.
    const QString codigo = edtRecebimento->text().trimmed();
    if (codigo.isEmpty())
        return;
    Linha().fieldByName(QStringLiteral("VALOR_FRETE"))
        .setValue(BuscaValor(QStringLiteral("KORVA_PEC.RECEBIMENTO_GADO"), QStringLiteral("VALOR_FRETE"),
                             QStringLiteral("ID_RECEBIMENTO_GADO"), QString(), codigo));
}

// ---- Producer invoice typed --------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::modeloEscolhido()
{
    // Keeps species and access key in step with the model, read from the row's field and not from
    // the combo box.
    db::Query& l = Linha();
    const int modelo = l.fieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).asInteger();
    if (modelo == 5) {
        // Enabled before setFocus, because a disabled edit does not take the focus.
        habilita({DBEdit10ChaveAcesso}, true);
        l.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NFe"));
        DBEdit10ChaveAcesso->setFocus();
        return;
    }
    // Only model 5 has an access key. One typed earlier is removed with the change, so that it is
    // not saved under another model.
    l.fieldByName(QStringLiteral("CHAVE_ACESSO")).clear();
    habilita({DBEdit10ChaveAcesso}, false);
    // 7 gives GTA and 6 gives NF; the other models, 1 and 4 in the list, give NFP.
    l.fieldByName(QStringLiteral("ESPECIE"))
        .setAsString(modelo == 7 ? QStringLiteral("GTA") : modelo == 6 ? QStringLiteral("NF") : QStringLiteral("NFP"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit()
{
    // Checks the breeder and, on a new row, proposes a property. The user types CODIGO_ENTIDADE,
    // while the row also keeps the internal ID_ENTIDADE in NP_ID_ENTIDADE, which the property
    // lookups use.
    db::Query& l = Linha();
    const double codigo = l.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asFloat();
    if (codigo == 0) {
        l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(QString());
        return;
    }
    const db::Result r = le(S("SELECT /*PRG #1754*/ E.NOME, E.ID_ENTIDADE FROM KORVA_VEN.ENTIDADE E"
                              " JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
                              " JOIN KORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
                              " AND T.CODIGO_TIPO_ENTIDADE = 5 WHERE E.CODIGO_ENTIDADE = :CODIGO LIMIT 1"),
                            {{"CODIGO", codigo}});
    // An entity without the breeder relationship is turned down like an unknown code: the name is
    // emptied and the focus goes back to the field.
    if (r.rows() == 0) {
        ui::Dialogs::instance().information(S("O Código selecionado não é um pecuarista válido! "));
        DBEdit2->setFocus();
        l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(QString());
        return;
    }
    l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(r.text(0, 0));
    l.fieldByName(QStringLiteral("NP_ID_ENTIDADE")).setValue(r.text(0, 1).toDouble());
    // On an existing row, or with the same breeder as on entry, the property stays as it was.
    if (l.state() != db::DatasetState::Insert || codigo == vPecuaristaOld)
        return;
    // The property with the lowest id is proposed; another can be chosen in the field below.
    const db::Result p = le(S("SELECT /*PRG #1754*/ ID_PROPRIEDADE_RURAL, DESCRICAO FROM KORVA_PEC.PROPRIEDADE_RURAL"
                              " WHERE ID_ENTIDADE = :ENTIDADE ORDER BY ID_PROPRIEDADE_RURAL LIMIT 1"),
                            {{"ENTIDADE", r.text(0, 1).toDouble()}});
    // A breeder without a property is not accepted on a new row, so name and property are emptied
    // and the code has to be entered again.
    if (p.rows() == 0) {
        ui::Dialogs::instance().information(S("Não existe Propriedade Rural cadastrada para o Pecuarista! "));
        DBEdit2->setFocus();
        l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(QString());
        l.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).setAsString(QString());
        l.fieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).clear();
        return;
    }
    l.fieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).setValue(p.text(0, 0).toDouble());
    l.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).setAsString(p.text(0, 1));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit()
{
    db::Query& l = Linha();
    const db::Field& propriedade = l.fieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL"));
    if (propriedade.isNull())
        return;
    // The property is sought together with the breeder, so one that belongs to somebody else shows
    // an empty description, just like an unknown one.
    const db::Result r = le(S("SELECT /*PRG #1754*/ DESCRICAO FROM KORVA_PEC.PROPRIEDADE_RURAL"
                              " WHERE ID_PROPRIEDADE_RURAL = :P AND ID_ENTIDADE = :E"),
                            {{"P", propriedade.asFloat()}, {"E", l.fieldByName(QStringLiteral("NP_ID_ENTIDADE")).asFloat()}});
    l.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).setAsString(r.rows() > 0 ? r.text(0, 0) : QString());
}

// ---- CT-e ------------------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit()
{
    // Typed and searched values need no distinction here, because both are the CT-e's id. Only a
    // changed text starts a lookup.
    seq_atual = edtNumeroCTe->text();
    if (seq_atual == seq_anterior)
        return;
    db::Query& l = Linha();
    bool ok = false;
    const double cte = seq_atual.trimmed().toDouble(&ok);
    // A blank or non-numeric id also clears TIPO, which is set to C only when a CT-e is found.
    if (!ok) {
        for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
            l.fieldByName(QLatin1String(c)).clear();
        return;
    }
    // entidadeDaNota names parameters inside the SQL, so the set from parametrosDaNota is taken
    // whole and :CTE added to it.
    db::Params p = parametrosDaNota();
    p.add(QStringLiteral("CTE")).setValue(cte);
    const db::Result r = db::Session::defaultSession()->exec(
        S("SELECT /*PRG #1754*/ E.NOME, C.NUMERO_DOCUMENTO, C.SERIE, C.ESPECIE, C.CHAVE_ACESSO, C.DATA_EMISSAO"
          " FROM KORVA_FIS.CTE C LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE"
          " WHERE C.ID_CTE = :CTE AND C.SITUACAO = 'A' AND %1 IN (C.EMITENTE_ID_ENTIDADE, C.REMETENTE_ID_ENTIDADE,"
          " C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE)"
          " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = C.ID_CTE"
          " AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)")
            .arg(entidadeDaNota()),
        p);
    // A CT-e that fails the conditions is passed over without a message. seq_anterior is not
    // updated, so the text still counts as changed at the next exit unless the field is entered
    // again.
    if (r.rows() == 0)
        return;
    l.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setAsString(r.text(0, 0));
    l.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).setValue(r.text(0, 1).toDouble());
    l.fieldByName(QStringLiteral("SERIE")).setAsString(r.text(0, 2));
    l.fieldByName(QStringLiteral("ESPECIE")).setAsString(r.text(0, 3));
    l.fieldByName(QStringLiteral("CHAVE_ACESSO")).setAsString(r.text(0, 4));
    l.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(dataDe(r.text(0, 5)));
    l.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("C"));
    seq_anterior = seq_atual;
}

} // namespace korva
