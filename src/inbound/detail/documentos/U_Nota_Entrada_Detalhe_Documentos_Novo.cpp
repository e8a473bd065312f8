/*
 * Lets the user link one inbound invoice to other invoices, stored as rows of
 * KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS, with one tab for inbound and one for outbound documents. Each
 * edit remembers its text on entry and compares it on exit, and only a changed text resets the
 * fields that depend on it. A search leaves the chosen value in the shared `result`, and the
 * number edit's exit turns it into the key of the related note. A number typed by hand leaves that
 * key null, and it is looked up when saving. Saving runs its checks first and inserts last; a
 * failed check leaves through ui::Abort, so nothing after it runs.
 */
#include "inbound/detail/documentos/U_Nota_Entrada_Detalhe_Documentos_Novo.h"

#include "inbound/detail/documentos/PesquisaDocumentos.h"
#include "core/U_KORVA.h"
#include "framework/C_PesquisaGlobal2.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <initializer_list>

namespace korva {

// Points to the form built last: the constructor sets it, and the destructor empties it only if it
// still points to the form being destroyed, so a newer form keeps its place.
TF_Nota_Entrada_Detalhe_Documentos_Novo* F_Nota_Entrada_Detalhe_Documentos_Novo = nullptr;

namespace {

using namespace documentos_relacionados;

// The codes, as a list for an IN, of the customers or suppliers of a CNPJ
// (read by a bound query: the typed text itself never enters the SQL).
QString codigosDoCnpj(const char* tabela, const char* codigo, const QString& cnpj)
{
    // Only the table and column names, which the callers pass as constants, are put into the SQL
    // text; the CNPJ goes in as a bound value.
    const db::Result r = le(S("SELECT %1 FROM %2 WHERE CGC = :CGC").arg(QLatin1String(codigo), QLatin1String(tabela)),
                            {{"CGC", cnpj}});
    // The list starts with -1 so that the IN is valid SQL even when the CNPJ has no match. Codes
    // 12 and 40 give "-1,12,40"; no rows give "-1".
    QStringList codigos{QStringLiteral("-1")};
    for (int i = 0; i < r.rows(); ++i)
        codigos << numero(r.text(i, 0).toDouble());
    return codigos.join(u',');
}

// Qt reports a widget as not visible while its window or tab page is hidden, and as disabled when
// a parent is, so this also rejects an edit on the tab that is not in front.
bool podeFocar(QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

} // namespace

// Builds both tabs from small tables of lines, then wires the buttons and the enter and exit
// hooks. The hooks are plain callables on the edits, so PesquisaDocumento can also call an exit
// itself.
TF_Nota_Entrada_Detalhe_Documentos_Novo::TF_Nota_Entrada_Detalhe_Documentos_Novo(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Documentos_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Documentos Relacionados"));
    B_Novo = Band.addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Grava e inicia outro documento"));
    B_Grava = Band.addButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Grava o documento"));
    // "&Novo" and "&Grava" before "&Sair".
    QToolBar* barra = Band.ToolBar1;
    // A copy of the action list, so taking an action off the bar does not disturb it. The move
    // relies on the exit button being the first action: [Sair, Novo, Grava] becomes [Novo, Grava,
    // Sair].
    const QList<QAction*> acoes = barra->actions();
    if (acoes.size() >= 3) {
        QAction* sair = acoes.first();
        barra->removeAction(sair);
        barra->addAction(sair);
    }

    pc_Notas = new QTabWidget(this);
    pc_Notas->setObjectName(QStringLiteral("pc_Notas"));
    const auto aba = [this](const char* nome, const char* legenda) {
        auto* w = new QWidget(pc_Notas);
        w->setObjectName(QLatin1String(nome));
        pc_Notas->addTab(w, S(legenda));
        return w;
    };
    const auto edit = [](QWidget* pai, const char* nome) {
        auto* e = new ui::Edit(pai);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    const auto botao = [](QWidget* pai, const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setFixedWidth(24);
        return b;
    };
    const auto rotulo = [](QWidget* pai, const char* nome) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    // Each tab: the company above, then one line per field (caption, edit, its
    // search button and the name it finds, where it has them).
    struct Linha {
        const char* legenda;
        // The address of a member of the form: `monta` creates the widget and stores it through
        // this pointer. The same goes for `busca` and `achado`, where null means that the line has
        // no such widget.
        ui::Edit** edit;
        const char* nomeEdit;
        ui::SpeedButton** busca = nullptr;
        const char* nomeBusca = nullptr;
        QLabel** achado = nullptr;
        const char* nomeAchado = nullptr;
    };
    // Row 0 holds the company across all four columns and the lines follow from row 1. With four
    // lines they fill rows 1 to 4 and `r` ends at 5, an empty row that takes the spare height and
    // keeps the fields together at the top. Column 3, with the names found, takes the spare width.
    const auto monta = [&](QWidget* pagina, QLabel** empresa, const char* nomeEmpresa,
                           std::initializer_list<Linha> linhas) {
        auto* g = new QGridLayout(pagina);
        *empresa = rotulo(pagina, nomeEmpresa);
        g->addWidget(*empresa, 0, 0, 1, 4);
        int r = 1;
        for (const Linha& l : linhas) {
            g->addWidget(new QLabel(S(l.legenda), pagina), r, 0);
            *l.edit = edit(pagina, l.nomeEdit);
            g->addWidget(*l.edit, r, 1);
            if (l.busca) {
                *l.busca = botao(pagina, l.nomeBusca);
                g->addWidget(*l.busca, r, 2);
            }
            if (l.achado) {
                *l.achado = rotulo(pagina, l.nomeAchado);
                g->addWidget(*l.achado, r, 3);
            }
            ++r;
        }
        g->setColumnStretch(3, 1);
        g->setRowStretch(r, 1);
    };
    ts_nota_entrada = aba("ts_nota_entrada", "Nota Entrada");
    monta(ts_nota_entrada, &txt_empresa_ne, "txt_empresa_ne",
          {{"CNPJ", &edt_fornecedor_cliente_ne, "edt_fornecedor_cliente_ne", &b_fornecedor_cliente_ne,
            "b_fornecedor_cliente_ne", &txt_fornecedor_cliente_ne, "txt_fornecedor_cliente_ne"},
           {"Número", &edt_numero_nota_ne, "edt_numero_nota_ne", &b_numero_nota_ne, "b_numero_nota_ne"},
           {"Série", &edt_serie_ne, "edt_serie_ne"},
           {"Espécie", &edt_especie_ne, "edt_especie_ne"}});
    ts_nota_saida = aba("ts_nota_saida", "Nota Saída");
    monta(ts_nota_saida, &txt_empresa_ns, "txt_empresa_ns",
          {{"Romaneio", &edt_romaneio_ns, "edt_romaneio_ns", &b_romaneio_ns, "b_romaneio_ns"},
           {"Número", &edt_numero_nota_ns, "edt_numero_nota_ns", &b_numero_nota_ns, "b_numero_nota_ns",
            &txt_numero_documento_ns, "txt_numero_documento_ns"},
           {"Série", &edt_serie_ns, "edt_serie_ns"},
           {"Espécie", &edt_especie_ns, "edt_especie_ns"}});
    for (ui::Edit* e : {edt_especie_ne, edt_especie_ns})
        e->setCharCase(ui::CharCase::Upper);
    mainLayout()->addWidget(pc_Notas, 1);
    resize(640, 260);

    ui::on(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(); });
    ui::on(B_Grava, &QAbstractButton::clicked, this, [this] { B_GravaClick(); });
    // Connected after the tabs and edits exist: QTabWidget emits currentChanged when its first tab
    // is added, and the handler would then reach for edits that had not been created yet.
    ui::on(pc_Notas, &QTabWidget::currentChanged, this, [this] { pc_NotasChange(); });
    ui::on(b_fornecedor_cliente_ne, &QAbstractButton::clicked, this, [this] {
        // Focus comes before the search, here and in the other search buttons. The enter hook
        // records the old text and, for the three edits that use it, empties `result`; run after
        // the search, it would throw away the choice just made.
        edt_fornecedor_cliente_ne->setFocus();
        PesquisaDocumento(edt_fornecedor_cliente_ne,
                          SqlPesquisaFornecedorCliente(),
                          2);
    });
    ui::on(b_numero_nota_ne, &QAbstractButton::clicked, this, [this] {
        edt_numero_nota_ne->setFocus();
        const QString cnpj = edt_fornecedor_cliente_ne->text().trimmed();
        QString filtro;
        // With a CNPJ typed, the list is narrowed to notes of the suppliers or customers that have
        // it; without one, it covers all of them.
        if (!cnpj.isEmpty())
            filtro = S(" AND (N.CODIGO_FORNECEDOR IN (%1) OR N.CODIGO_CLIENTE IN (%2))")
                         .arg(codigosDoCnpj("KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", cnpj),
                              codigosDoCnpj("KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", cnpj));
        // Leaves out the invoice being edited, notes already related to it and those with status R
        // or C. A picked note skips ResolveNotaRelacionada when saving, so these conditions take
        // the place of the checks made there. The two-value arg() fills both uses of %1 with the
        // invoice key and %2 with the filter. Field 5 is the note's key, "Sequencial", not the
        // number shown to the user.
        PesquisaDocumento(edt_numero_nota_ne,
                          S("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\","
                            " N.ESPECIE \"Espécie\", NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Fornecedor/Cliente\","
                            " N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\" FROM KORVA_MAT.NOTA_ENTRADA N"
                            " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                            " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                            " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> %1"
                            " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                            " WHERE D.SEQUENCIAL_NOTA_ENTRADA = %1 AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)%2"
                            " ORDER BY N.NOTA_ENTRADA")
                              .arg(chave(), filtro),
                          5);
    });
    ui::on(b_romaneio_ns, &QAbstractButton::clicked, this, [this] {
        edt_romaneio_ns->setFocus();
        PesquisaDocumento(edt_romaneio_ns,
                          S("SELECT /*PRG #1754*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA) \"Data\","
                            " CONCAT(R.PLACA_VEICULO, ' / ', R.UF_PLACA) \"Placa / U.F.\" FROM KORVA_VEN.ROMANEIO R"
                            " ORDER BY R.DATA DESC"),
                          1);
    });
    ui::on(b_numero_nota_ns, &QAbstractButton::clicked, this, [this] {
        edt_numero_nota_ns->setFocus();
        bool ok = false;
        // An empty or non-numeric load list sets `ok` to false and simply drops the filter; "50"
        // adds " AND N.SEQUENCIAL_ROMANEIO = 50".
        const double romaneio = edt_romaneio_ns->text().trimmed().toDouble(&ok);
        const QString filtro = ok ? S(" AND N.SEQUENCIAL_ROMANEIO = %1").arg(numero(romaneio)) : QString();
        PesquisaDocumento(edt_numero_nota_ns,
                          S("SELECT /*PRG #1754*/ N.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\","
                            " N.SEQUENCIAL_ROMANEIO \"Romaneio\", N.SERIE \"Série\", N.ESPECIE \"Espécie\","
                            " N.SEQUENCIAL_NOTA_SAIDA \"Sequencial\" FROM KORVA_MAT.NOTA_SAIDA N"
                            " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                            " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C')"
                            " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                            " WHERE D.SEQUENCIAL_NOTA_ENTRADA = %1 AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)%2"
                            " ORDER BY N.NOTA_SAIDA")
                              .arg(chave(), filtro),
                          6);
    });
    // `result` is shared by all the searches, so it is emptied on entry; a value left by an
    // earlier search in another field would otherwise be taken for this one's.
    edt_fornecedor_cliente_ne->onEnter = [this](QObject*) {
        cgc_anterior = edt_fornecedor_cliente_ne->text();
        result = QVariant();
    };
    edt_fornecedor_cliente_ne->onExit = [this](QObject*) { edt_fornecedor_cliente_neExit(); };
    // An empty `result` at exit is what tells a typed number from a searched one, so it has to be
    // cleared each time the field is entered.
    edt_numero_nota_ne->onEnter = [this](QObject*) {
        result = QVariant();
        seq_anterior = edt_numero_nota_ne->text();
    };
    edt_numero_nota_ne->onExit = [this](QObject*) { edt_numero_nota_neExit(); };
    edt_romaneio_ns->onEnter = [this](QObject*) { rom_anterior = edt_romaneio_ns->text(); };
    edt_romaneio_ns->onExit = [this](QObject*) { edt_romaneio_nsExit(); };
    edt_numero_nota_ns->onEnter = [this](QObject*) {
        result = QVariant();
        seq_anterior = edt_numero_nota_ns->text();
    };
    edt_numero_nota_ns->onExit = [this](QObject*) { edt_numero_nota_nsExit(); };
    ui::ligaTeclaBusca(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne);
    ui::ligaTeclaBusca(edt_numero_nota_ne, b_numero_nota_ne);
    ui::ligaTeclaBusca(edt_romaneio_ns, b_romaneio_ns);
    ui::ligaTeclaBusca(edt_numero_nota_ns, b_numero_nota_ns);
    F_Nota_Entrada_Detalhe_Documentos_Novo = this;
}

TF_Nota_Entrada_Detalhe_Documentos_Novo::~TF_Nota_Entrada_Detalhe_Documentos_Novo()
{
    if (F_Nota_Entrada_Detalhe_Documentos_Novo == this)
        F_Nota_Entrada_Detalhe_Documentos_Novo = nullptr;
}

QString TF_Nota_Entrada_Detalhe_Documentos_Novo::chave() const
{
    // Written without decimals or exponent, since it goes into SQL text: 12345678 gives
    // "12345678", where Qt's default number format would give "1.23457e+07".
    return numero(SequencialNotaEntrada);
}

// Puts the form back to its starting state on each showing. FormClose clears just the texts and
// captions, so the stored keys are emptied here; otherwise a key from the last use could be saved
// with the next document. The company code is padded to two digits, so 7 shows as "07" followed by
// its name.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    const double empresa = EmpresaAtual().toDouble();
    const QString texto = QStringLiteral("%1 %2").arg(numero(empresa).rightJustified(2, u'0'),
                                                        BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"),
                                                                   QStringLiteral("RAZAO_SOCIAL"),
                                                                   QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                                            .toString());
    txt_empresa_ne->setText(texto);
    txt_empresa_ns->setText(texto);
    txt_fornecedor_cliente_ne->clear();
    txt_numero_documento_ns->clear();
    result = nota_entrada_relacionada = nota_saida_relacionada = QVariant();
    pc_Notas->setCurrentWidget(ts_nota_entrada);
    edt_fornecedor_cliente_ne->setFocus();
}

// Reached by each way of closing the window, including the close() in InsereDocumento, so the
// fields are emptied in all those cases.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::closeEvent(QCloseEvent* event)
{
    FormClose();
    TF_Single_Form5::closeEvent(event);
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::FormClose()
{
    LimpaCamposDocumento();
}

// Clears the fields of both tabs but not the remembered keys or previous texts: GravaDocumento,
// FormShow and the enter hooks take care of those.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::LimpaCamposDocumento()
{
    for (ui::Edit* e : {edt_fornecedor_cliente_ne, edt_numero_nota_ne, edt_serie_ne, edt_especie_ne, edt_romaneio_ns,
                        edt_numero_nota_ns, edt_serie_ns, edt_especie_ns})
        e->clear();
    txt_fornecedor_cliente_ne->clear();
    txt_numero_documento_ns->clear();
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::focaPrimeira()
{
    QWidget* w = pc_Notas->currentWidget() == ts_nota_entrada ? static_cast<QWidget*>(edt_fornecedor_cliente_ne)
                                                               : static_cast<QWidget*>(edt_romaneio_ns);
    if (podeFocar(w))
        w->setFocus();
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::pc_NotasChange()
{
    focaPrimeira();
}

// Runs a search and treats its answer as if the user had typed it. `ResultField` counts the
// columns of the SELECT from 1: the CNPJ search passes 2, the second column. The search window is
// created on first use and kept for later ones.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::PesquisaDocumento(ui::Edit* Edit, const QString& SQL, int ResultField)
{
    sql_busca = SQL;
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    result = F_PesquisaGlobal2->Open(SQL, ResultField, 1, 1, pgWordSearch);
    // Nothing chosen empties the edit without calling its exit hook; the dependent fields are
    // reset when the focus really leaves, because the text then differs from the remembered one.
    if (result.isNull() || result.toString().isEmpty()) {
        Edit->clear();
        return;
    }
    Edit->setText(result.toString());
    // Called by hand so that the dependent fields are filled at once. For the two number edits the
    // text is, at this moment, the note's key, which their exit replaces with the note's number.
    if (Edit->onExit)
        Edit->onExit(Edit);
}

// A new CNPJ invalidates the chosen note, so number, series, species and key are dropped before
// the name is looked up. An unknown CNPJ raises no message and just leaves the name blank.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_fornecedor_cliente_neExit()
{
    cgc_atual = edt_fornecedor_cliente_ne->text();
    if (cgc_atual == cgc_anterior)
        return;
    txt_fornecedor_cliente_ne->clear();
    for (ui::Edit* e : {edt_numero_nota_ne, edt_serie_ne, edt_especie_ne})
        e->clear();
    nota_entrada_relacionada = QVariant();
    const QString cnpj = cgc_atual.trimmed();
    if (!cnpj.isEmpty()) {
        // The CNPJ may belong to a customer, a supplier or both; LIMIT 1 takes a single name in
        // each case.
        const db::Result r = le(S("SELECT RAZAO_SOCIAL FROM (SELECT RAZAO_SOCIAL FROM KORVA_FIN.CLIENTE WHERE CGC = :CGC"
                                  " UNION ALL SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CGC = :CGC) T LIMIT 1"),
                                {{"CGC", cnpj}});
        if (r.rows() > 0)
            txt_fornecedor_cliente_ne->setText(r.text(0, 0));
    }
    // A search calls this exit directly and the focus leaves later. Bringing the remembered text
    // up to date makes the second call find no change, so it does not wipe a note chosen in
    // between.
    cgc_anterior = cgc_atual;
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_neExit()
{
    seq_atual = edt_numero_nota_ne->text();
    if (seq_atual == seq_anterior)
        return;
    // After a search this is the note's key; after typing it is null, which makes GravaDocumento
    // resolve the number from the fields. In that case series and species are blanked too, as they
    // described the previous note, and the user may type new ones.
    nota_entrada_relacionada = result;
    if (result.isNull()) {
        edt_serie_ne->clear();
        edt_especie_ne->clear();
        return;
    }
    const db::Result r = le(S("SELECT /*PRG #1754*/ NVL(F.CGC, C.CGC), NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), N.NOTA_ENTRADA,"
                              " N.SERIE, N.ESPECIE FROM KORVA_MAT.NOTA_ENTRADA N"
                              " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                              " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE"),
                            {{"CHAVE", result.toString().toDouble()}});
    if (r.rows() == 0)
        return;
    // The note brings its own CNPJ, name, number, series and species. If key 9823 was picked for
    // note 451, the edit goes from "9823" to "451" here, while the key stays in
    // `nota_entrada_relacionada`.
    edt_fornecedor_cliente_ne->setText(r.text(0, 0));
    // Set together with the text, so that the CNPJ's exit does not see a change made by code and
    // clear the note just loaded.
    cgc_anterior = r.text(0, 0);
    txt_fornecedor_cliente_ne->setText(r.text(0, 1));
    edt_numero_nota_ne->setText(r.text(0, 2));
    edt_serie_ne->setText(r.text(0, 3));
    edt_especie_ne->setText(r.text(0, 4));
    // The remembered text becomes the number now shown, so leaving the field later does not load
    // the note a second time.
    seq_anterior = edt_numero_nota_ne->text();
}

// Another load list makes the chosen outbound note obsolete, so its fields and key are dropped.
// The load list itself is not looked up here; that waits until saving.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_romaneio_nsExit()
{
    if (edt_romaneio_ns->text() == rom_anterior)
        return;
    for (ui::Edit* e : {edt_numero_nota_ns, edt_serie_ns, edt_especie_ns})
        e->clear();
    txt_numero_documento_ns->clear();
    nota_saida_relacionada = QVariant();
    rom_anterior = edt_romaneio_ns->text();
}

// The outbound twin of edt_numero_nota_neExit: a search gives the key and fills the fields, a
// typed number leaves the key null for saving to resolve.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::edt_numero_nota_nsExit()
{
    seq_atual = edt_numero_nota_ns->text();
    if (seq_atual == seq_anterior)
        return;
    nota_saida_relacionada = result;
    if (result.isNull()) {
        edt_serie_ns->clear();
        edt_especie_ns->clear();
        txt_numero_documento_ns->clear();
        return;
    }
    const db::Result r = le(S("SELECT /*PRG #1754*/ N.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA, N.SERIE, N.ESPECIE, C.RAZAO_SOCIAL"
                              " FROM KORVA_MAT.NOTA_SAIDA N LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                              " WHERE N.SEQUENCIAL_NOTA_SAIDA = :CHAVE"),
                            {{"CHAVE", result.toString().toDouble()}});
    if (r.rows() == 0)
        return;
    edt_romaneio_ns->setText(r.text(0, 0));
    // Keeps the load list's exit from taking the value loaded here for a change by the user, which
    // would clear the note again.
    rom_anterior = r.text(0, 0);
    edt_numero_nota_ns->setText(r.text(0, 1));
    edt_serie_ns->setText(r.text(0, 2));
    edt_especie_ns->setText(r.text(0, 3));
    txt_numero_documento_ns->setText(r.text(0, 4));
    seq_anterior = edt_numero_nota_ns->text();
}

void TF_Nota_Entrada_Detalhe_Documentos_Novo::B_GravaClick()
{
    GravaDocumento(true);
}

// The reopening callback runs only after a successful save, since a refused one leaves
// GravaDocumento through ui::Abort; it may also be unset.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::B_NovoClick()
{
    GravaDocumento(false);
    if (ReabreDocumentos)
        ReabreDocumentos();
}

// Finds the single note that matches the typed fields and returns its key, or -1 after telling the
// user why there is none. Series, species, CNPJ and load list narrow the search only when filled
// in. A number that is not numeric is bound as null, which equals no row, and so ends as "not
// found".
double TF_Nota_Entrada_Detalhe_Documentos_Novo::ResolveNotaRelacionada(bool Saida)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    db::Result r;
    bool ok = false;
    if (!Saida) {
        const double n = edt_numero_nota_ne->text().trimmed().toDouble(&ok);
        // DISTINCT folds repeats that the joins may produce, so more than one row really means
        // more than one note.
        r = le(S("SELECT /*PRG #1754*/ DISTINCT N.SEQUENCIAL_NOTA_ENTRADA, NVL(N.SITUACAO, 'A') FROM KORVA_MAT.NOTA_ENTRADA N"
                 " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                 " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                 " WHERE N.NOTA_ENTRADA = :NUMERO AND (NVL(CAST(:SERIE AS varchar), '') = '' OR N.SERIE = :SERIE)"
                 " AND (NVL(CAST(:ESPECIE AS varchar), '') = '' OR UPPER(N.ESPECIE) = :ESPECIE) AND (NVL(CAST(:CGC AS varchar), '') = '' OR F.CGC = :CGC OR C.CGC = :CGC)"),
               {{"NUMERO", ok ? QVariant(n) : QVariant()},
                {"SERIE", edt_serie_ne->text().trimmed()},
                {"ESPECIE", edt_especie_ne->text().trimmed().toUpper()},
                {"CGC", edt_fornecedor_cliente_ne->text().trimmed()}});
    } else {
        const double n = edt_numero_nota_ns->text().trimmed().toDouble(&ok);
        bool comRomaneio = false;
        const double romaneio = edt_romaneio_ns->text().trimmed().toDouble(&comRomaneio);
        r = le(S("SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_SAIDA, NVL(N.SITUACAO, 'A') FROM KORVA_MAT.NOTA_SAIDA N"
                 " WHERE N.NOTA_SAIDA = :NUMERO AND (CAST(:ROMANEIO AS numeric) IS NULL OR N.SEQUENCIAL_ROMANEIO = :ROMANEIO)"
                 " AND (NVL(CAST(:SERIE AS varchar), '') = '' OR N.SERIE = :SERIE) AND (NVL(CAST(:ESPECIE AS varchar), '') = '' OR UPPER(N.ESPECIE) = :ESPECIE)"),
               {{"NUMERO", ok ? QVariant(n) : QVariant()},
                {"ROMANEIO", comRomaneio ? QVariant(romaneio) : QVariant()},
                {"SERIE", edt_serie_ns->text().trimmed()},
                {"ESPECIE", edt_especie_ns->text().trimmed().toUpper()}});
    }
    // The number gets the focus before any message, so the user is back at the field to correct
    // once the message is closed.
    ui::Edit* edicao = Saida ? edt_numero_nota_ns : edt_numero_nota_ne;
    if (podeFocar(edicao))
        edicao->setFocus();
    const QString lado = Saida ? S("saída") : S("entrada");
    if (r.rows() == 0) {
        dlg.information(S("A nota de %1 informada não foi localizada. Por favor, verifique os dados!").arg(lado));
        return -1;
    }
    if (r.rows() > 1) {
        dlg.information(S("Existe mais de uma nota de %1 cadastrada com os parametros informados. \rPor favor, localize a "
                          "nota desejada pelo botão de pesquisa!")
                            .arg(lado));
        return -1;
    }
    const double chaveNota = r.text(0, 0).toDouble();
    // Checked for inbound notes alone: an outbound key comes from another table, and being equal
    // to this invoice's key would mean nothing.
    if (!Saida && chaveNota == SequencialNotaEntrada) {
        dlg.information(S("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"));
        LimpaCamposDocumento();
        return -1;
    }
    // A null status was read as 'A' and passes; one starting with C or R is refused.
    const QString situacao = r.text(0, 1);
    if (situacao.startsWith(u'C') || situacao.startsWith(u'R')) {
        dlg.information(S("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"));
        return -1;
    }
    return chaveNota;
}

// Returns true when the note may still be linked and false, after a message, when this invoice
// already has it: the opposite of what the name suggests. The tab in front decides which column is
// compared, so it must be the tab the key came from.
bool TF_Nota_Entrada_Detalhe_Documentos_Novo::DocumentoJaRelacionado(const QVariant& Nota)
{
    const bool entrada = pc_Notas->currentWidget() == ts_nota_entrada;
    const db::Result r = le(S("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                              " AND %1 = :RELACIONADA")
                                .arg(entrada ? S("NOTA_ENTRADA_RELACIONADA") : S("NOTA_SAIDA_RELACIONADA")),
                            {{"NOTA", SequencialNotaEntrada}, {"RELACIONADA", Nota.toString().toDouble()}});
    if (r.rows() > 0) {
        ui::Dialogs::instance().information(S("Documento já relacionado!"));
        return false;
    }
    return true;
}

// Decides whether outbound notes may be linked here although another inbound invoice could already
// hold them. A category with PERMITE_RELACIONAR_ROMANEIO equal to 1 allows it without further
// checks; a missing value counts as 0. With a load list given, `NotaSaida` is ignored and the
// list's notes are checked together; otherwise just the one note is.
bool TF_Nota_Entrada_Detalhe_Documentos_Novo::PermiteRelacionarSaida(const QVariant& NotaSaida, const QVariant& Romaneio)
{
    if (BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("PERMITE_RELACIONAR_ROMANEIO"),
                   QStringLiteral("SEQUENCIAL_CATEGORIA"), QString(), SequencialCategoria)
            .toInt()
        == 1)
        return true;
    db::Result r;
    if (!Romaneio.isNull())
        r = le(S("SELECT DISTINCT /*PRG #1754*/ NE.NOTA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA NE"
                 " JOIN KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"
                 " JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA"
                 " WHERE NS.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(NS.SITUACAO, 'A') NOT IN ('C', 'R')"
                 " AND NE.SEQUENCIAL_NOTA_ENTRADA <> :NOTA"
                 " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS X WHERE X.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                 " AND X.NOTA_SAIDA_RELACIONADA = NS.SEQUENCIAL_NOTA_SAIDA) ORDER BY 1 LIMIT 1"),
               {{"ROMANEIO", Romaneio.toDouble()}, {"NOTA", SequencialNotaEntrada}});
    else
        r = le(S("SELECT DISTINCT /*PRG #1754*/ NE.NOTA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA NE"
                 " JOIN KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"
                 " WHERE D.NOTA_SAIDA_RELACIONADA = :SAIDA AND NE.SEQUENCIAL_NOTA_ENTRADA <> :NOTA ORDER BY 1 LIMIT 1"),
               {{"SAIDA", NotaSaida.toString().toDouble()}, {"NOTA", SequencialNotaEntrada}});
    if (r.rows() == 0)
        return true;
    ui::Dialogs::instance().error(
        Romaneio.isNull()
            ? S("Operação não permitida: A Nota Saída Informada já está lançada na Nota Entrada %1 !").arg(r.text(0, 0))
            : S("Operação não permitida: Uma ou mais Notas Saída do Romaneio %1 já está(ão) lançada(s) na Nota Entrada %2 !")
                  .arg(numero(Romaneio.toDouble()), r.text(0, 0)));
    return false;
}

// Stores one link; the caller passes 0 for the side that does not apply. With `NotaSaida` 0 and
// `NotaEntrada` 731, NULLIF stores a null outbound key beside inbound 731, and the type becomes
// 'E'; a nonzero `NotaSaida` gives 'S'.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::InsereDocumento(bool Fechar, double NotaSaida, double NotaEntrada,
                                                              double SequencialNota)
{
    db::Session::defaultSession()->transact([&] {
        le(S("INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
             " SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, TIPO)"
             " VALUES (NEXTVAL('KORVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'), :NOTA, NULLIF(:ENTRADA, 0), NULLIF(:SAIDA, 0),"
             " CASE WHEN :SAIDA <> 0 THEN 'S' ELSE 'E' END)"),
           {{"NOTA", SequencialNota}, {"ENTRADA", NotaEntrada}, {"SAIDA", NotaSaida}});
    });
    // The fields are cleared after the row is stored, so an exception from the insert leaves the
    // typed data on screen.
    LimpaCamposDocumento();
    if (Fechar)
        close();
    else
        focaPrimeira();
}

// Saves by one of three routes: an inbound note, all free notes of a load list when no outbound
// number is given, or a single outbound note. `Fechar` closes the form afterwards; otherwise it
// stays open for the next document.
void TF_Nota_Entrada_Detalhe_Documentos_Novo::GravaDocumento(bool Fechar)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (pc_Notas->currentWidget() == ts_nota_entrada) {
        if (edt_numero_nota_ne->text().trimmed().isEmpty()) {
            dlg.information(S("Operação não permitida! Uma nota de entrada deve ser informada!"));
            ui::Abort();
        }
        // A key found by search is used as it is; a typed number is resolved first. The code
        // relies on ui::Abort not returning, as -1 would otherwise be stored as a key.
        if (nota_entrada_relacionada.isNull()) {
            const double n = ResolveNotaRelacionada(false);
            if (n == -1)
                ui::Abort();
            nota_entrada_relacionada = n;
        }
        if (!DocumentoJaRelacionado(nota_entrada_relacionada))
            ui::Abort();
        InsereDocumento(Fechar, 0, nota_entrada_relacionada.toString().toDouble(), SequencialNotaEntrada);
        // Emptied after the insert, so the next document on the same open form is not saved with
        // this key.
        nota_entrada_relacionada = QVariant();
        return;
    }
    const QString romaneioTexto = edt_romaneio_ns->text().trimmed();
    const QString numeroTexto = edt_numero_nota_ns->text().trimmed();
    if (romaneioTexto.isEmpty() && numeroTexto.isEmpty()) {
        dlg.information(S("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"));
        ui::Abort();
    }
    if (numeroTexto.isEmpty()) {
        // The load list as an integer: any other text stops before anything is written.
        bool ok = false;
        // Accepts whole numbers only: "50" passes, while "50a" and "12.5" stop with the error.
        const qlonglong romaneio = romaneioTexto.toLongLong(&ok);
        if (!ok) {
            dlg.error(S("'%1' não é um valor inteiro válido").arg(romaneioTexto));
            ui::Abort();
        }
        if (!PermiteRelacionarSaida(nota_saida_relacionada, double(romaneio)))
            ui::Abort();
        // Takes the list's notes that are neither in status C or R nor linked to this invoice yet,
        // so saving the same list again adds just what is still lacking. The rows are read before
        // the first insert, which clears the fields. With three rows and `Fechar` set, the first
        // two inserts get false and the third closes the form.
        const db::Result r = le(S("SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA N"
                                  " WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(N.SITUACAO, 'A') NOT IN ('C', 'R')"
                                  " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                                  " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)"
                                  " ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
                                {{"ROMANEIO", double(romaneio)}, {"NOTA", SequencialNotaEntrada}});
        if (r.rows() == 0) {
            dlg.information(S("Não existem notas disponíveis para o romaneio informado!"));
            ui::Abort();
        }
        // One row each, each stored by itself.
        for (int i = 0; i < r.rows(); ++i)
            InsereDocumento(Fechar && i == r.rows() - 1, r.text(i, 0).toDouble(), 0, SequencialNotaEntrada);
        return;
    }
    if (nota_saida_relacionada.isNull()) {
        const double n = ResolveNotaRelacionada(true);
        if (n == -1)
            ui::Abort();
        nota_saida_relacionada = n;
    }
    if (!DocumentoJaRelacionado(nota_saida_relacionada))
        ui::Abort();
    // The null load list selects the check on this single note.
    if (!PermiteRelacionarSaida(nota_saida_relacionada, QVariant()))
        ui::Abort();
    InsereDocumento(Fechar, nota_saida_relacionada.toString().toDouble(), 0, SequencialNotaEntrada);
    nota_saida_relacionada = QVariant();
}

} // namespace korva
