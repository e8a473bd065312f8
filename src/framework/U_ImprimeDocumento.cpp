/*
 * Prints or previews a document model chosen by its code, after asking for the model's parameters.
 * edtDocumentoExit reacts to a new code: it checks the code, removes the old parameter controls
 * and has criarParametros build new ones. Both buttons lead to executa, which reads the model
 * again and sends it down the report path or the office path. Controls and query parameters are
 * matched by name, AntigoDocumento holds the last code handled, and m_consultas holds the queries
 * of one run. The SemTela methods fill the same controls from code and follow the same path.
 */
#include "framework/U_ImprimeDocumento.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/RelatorioModelo.h"
#include "framework/U_Preview.h"
#include "framework/SqlNames.h"
#include "print/CurrentPrinter.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"
#include "ui/Tag.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// The constructor does not set this pointer, so it is null until something else assigns it.
TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

const QString msgInformeModelo = QStringLiteral("Informe um modelo antes !!!");
const QString msgProblemaModelo = QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!");
const QString msgNaoLocalizado = QStringLiteral("Atenção! Documento não localizado. Por favor verifique.");
const QString msgFormatoRelatorio =
    QStringLiteral("O formato do modelo de relatório não é suportado: ");
const QString dicaLista = QStringLiteral("Pressione Ctrl+ENTER para adicionar itens");

// The models a user may print: their folder belongs to one of his groups.
const QString condicaoGrupos = QStringLiteral(
    "ID_GRUPO_DOCUMENTO_PASTA IN (SELECT GDP.ID_GRUPO_DOCUMENTO_PASTA"
    " FROM KORVA.GRUPO_DOCUMENTO_PASTA GDP, KORVA.GRUPO_DOCUMENTO_USUARIO GDU"
    " WHERE GDP.ID_GRUPO_DOCUMENTO = GDU.ID_GRUPO_DOCUMENTO"
    " AND GDU.USUARIO LIKE TRIM(upper(session_user)))");

// %1 is filled with condicaoGrupos, so the search lists the same models that Q_Reports will later
// agree to read.
const char* const sqlModelos = R"sql(/*PRG# 4493*/
SELECT ID_MODELO_DOCUMENTO "Código", DESCRICAO "Descrição"
  FROM KORVA.MODELO_DOCUMENTO
 WHERE %1
 ORDER BY ID_MODELO_DOCUMENTO
)sql";

// Only a model of the user's groups is read, also when its code stayed in
// the edit after it was refused.
const char* const sqlReports = R"sql(
SELECT * FROM KORVA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO AND %1
)sql";

// A null PARAMETRO_INTERNO counts as 0, so such a parameter is shown. The row order here is the
// order of the controls on the form.
const char* const sqlParametrosModelo = R"sql(
SELECT P.NOME, P.LABEL, P.TIPO, P.TAMANHO, P.ORDEM, P.VALOR_DEFAULT, P.PESQUISA_DESCRICAO,
       P.ID_MODELO_DOCUMENTO_QUERY, MD.TIPO TIPO_MODELO
  FROM KORVA.MODELO_DOCUMENTO_PARAMETRO P
  JOIN KORVA.MODELO_DOCUMENTO MD ON MD.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO
 WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND NVL(P.PARAMETRO_INTERNO, 0) = 0
 ORDER BY P.ORDEM
)sql";

// The name is compared without regard to case, as controleDe does. A parameter with no query
// attached gives no row because of the inner join.
const char* const sqlPesquisaParametro = R"sql(
SELECT Q.COMANDO_SQL
  FROM KORVA.MODELO_DOCUMENTO_PARAMETRO P
  JOIN KORVA.MODELO_DOCUMENTO_QUERY Q ON Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY
 WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND UPPER(P.NOME) = UPPER(:NOME)
)sql";

// These are the heights of an empty parameter box and of the form around it; destroiParametros
// returns to them before new controls are added.
constexpr int alturaInicialCaixa = 25;
constexpr int alturaInicialTela = 145;
constexpr int topoCaixa = 40;

// The lines of a memo as the original's list of lines: a final line break
// does not start another line.
QStringList linhasDe(const QString& texto)
{
    // "a\r\nb\n" gives "a" and "b", and an empty text gives no lines. Just one final empty line is
    // dropped, so blank lines further up stay in the list.
    QStringList linhas = texto.split(u'\n');
    for (QString& l : linhas)
        if (l.endsWith(u'\r'))
            l.chop(1);
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

bool ehData(db::DataType t) { return t == db::DataType::Date || t == db::DataType::DateTime; }

// The input control of a parameter, by name without regard to case.
QWidget* controleDe(QWidget* caixa, const QString& nome)
{
    // Direct children only, so the line edit inside a date edit is not considered. The type test
    // below keeps labels and search buttons out.
    const QList<QWidget*> filhos = caixa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : filhos)
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w) || qobject_cast<ui::Memo*>(w)) &&
            w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

} // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(QWidget* parent) : TF_Print_Form5(parent), m_consultas(this)
{
    setObjectName(QStringLiteral("F_ImprimeDocumento"));
    setWindowTitle(QStringLiteral("Impressão de Documentos"));

    // One handler for both buttons, under the base's one-click guard.
    EventoImprimeFilho = [this](QObject* s) { B_VisualizaClick(s); };

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("Panel_Corpo"));
    mainLayout()->addWidget(corpo, 1);

    auto* lbl = new QLabel(QStringLiteral("Documento"), corpo);
    lbl->setGeometry(8, 12, 60, 16);
    edtDocumento = new ui::Edit(corpo);
    edtDocumento->setObjectName(QStringLiteral("edtDocumento"));
    edtDocumento->setGeometry(70, 8, 80, 21);
    btnDocumento = new ui::SpeedButton(QStringLiteral("..."), corpo);
    btnDocumento->setObjectName(QStringLiteral("btnDocumento"));
    btnDocumento->setGeometry(152, 8, 23, 22);
    lblDocumento = new QLabel(QStringLiteral("<Nenhum>"), corpo);
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    lblDocumento->setGeometry(180, 12, 320, 16);
    gbParametros = new QGroupBox(QStringLiteral("Parâmetros"), corpo);
    gbParametros->setObjectName(QStringLiteral("gbParametros"));
    gbParametros->setGeometry(8, topoCaixa, 500, alturaInicialCaixa);
    resize(520, alturaInicialTela);

    // Both queries get their SQL once here and stay closed; executa and criarParametros set the
    // model code and open them.
    Q_Reports = new db::Query(this);
    Q_Reports->setObjectName(QStringLiteral("Q_Reports"));
    Q_Reports->setSql(QString::fromUtf8(sqlReports).arg(condicaoGrupos));
    qryParametros = new db::Query(this);
    qryParametros->setObjectName(QStringLiteral("qryParametros"));
    qryParametros->setSql(QString::fromUtf8(sqlParametrosModelo));

    ui::on(btnDocumento, &QAbstractButton::clicked, this, [this] { btnDocumentoClick(btnDocumento); });
    ui::on(edtDocumento, &QLineEdit::textChanged, this, [this] { edtDocumentoChange(edtDocumento); });
    edtDocumento->onEnter = [this](QObject* s) { edtDocumentoEnter(s); };
    edtDocumento->onExit = [this](QObject* s) { edtDocumentoExit(s); };
    // The filter lets Tab and Enter handle the code before the focus leaves the edit.
    edtDocumento->installEventFilter(this);

    DiretorioTemp = PastaTemporaria();
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

void TF_ImprimeDocumento::closeEvent(QCloseEvent* event)
{
    // The run's queries are released before the base class deals with the closing.
    FormClose(this);
    TF_Print_Form5::closeEvent(event);
}

void TF_ImprimeDocumento::FormClose(QObject*) { m_consultas.libera(); }

bool TF_ImprimeDocumento::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TF_Print_Form5::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == edtDocumento) {
        // The key is not consumed, so Tab still moves on. The exit handler that follows finds the
        // text equal to AntigoDocumento and does nothing. The call runs under guard because a
        // refused code ends in ui::Abort.
        if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter)
            ui::guard([this] { edtDocumentoExit(edtDocumento); });
        return false;
    }
    // F3 in a searchable parameter presses its search button.
    if (key == Qt::Key_F3) {
        // The search button is named "psq" plus the name of its control. A parameter without a
        // search has no such button, and the key goes on to the control.
        if (auto* botao = gbParametros->findChild<ui::SpeedButton*>(QStringLiteral("psq") + watched->objectName())) {
            botao->click();
            return true;
        }
    }
    return false;
}

void TF_ImprimeDocumento::btnDocumentoClick(QObject*)
{
    edtDocumento->setFocus();
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(QString::fromUtf8(sqlModelos).arg(condicaoGrupos), 1, 1, 1, pgWordSearch);
    // A null value means nothing was chosen, and the current model and its parameters stay.
    if (escolhido.isNull())
        return;
    edtDocumento->setText(escolhido.toString());
    // Setting the text does not leave the edit, so the exit handler is called by hand to build the
    // parameters.
    edtDocumentoExit(edtDocumento);
}

// Empty on entry and filled by every change of the text, so it stays empty while nothing was
// altered.
void TF_ImprimeDocumento::edtDocumentoEnter(QObject*) { NovoDocumento.clear(); }

void TF_ImprimeDocumento::edtDocumentoChange(QObject*) { NovoDocumento = edtDocumento->text(); }

// The one place where the form switches to another model. It is reached by leaving the edit, by
// Tab or Enter, after a search and from semTela, and it returns at once when the text is the one
// already handled.
void TF_ImprimeDocumento::edtDocumentoExit(QObject*)
{
    const QString texto = edtDocumento->text();
    // The raw texts are compared, so adding a blank to the code counts as a change and builds the
    // controls again.
    if (texto == AntigoDocumento)
        return;
    m_consultas.libera();
    // Remembered before the lookup, so a refused code does not bring the same warning again at the
    // next exit. The old controls go at this point too, so a refused or empty code leaves no
    // parameters of the former model behind.
    AntigoDocumento = texto;
    destroiParametros();
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return;
    // A code that is no number names no model.
    bool numero = false;
    // Only the success flag matters: "12" is looked up, while "12a" goes straight to the warning
    // without a query.
    codigo.toDouble(&numero);
    const QVariant descricao =
        numero ? BuscaValor(QStringLiteral("KORVA.MODELO_DOCUMENTO"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("ID_MODELO_DOCUMENTO"), condicaoGrupos, codigo)
               : QVariant();
    if (descricao.isNull()) {
        ui::Dialogs::instance().warning(msgNaoLocalizado);
        // Abort has to leave the method here, or the controls of a refused model would be built.
        ui::Abort();
    }
    lblDocumento->setText(descricao.toString());
    criarParametros();
}

void TF_ImprimeDocumento::destroiParametros()
{
    // The list is a copy, so deleting the widgets does not disturb the loop. They are deleted at
    // once rather than later, because new controls may take the same names straight away and the
    // lookups by name must not find old ones.
    const QList<QWidget*> filhos = gbParametros->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : filhos)
        delete w;
    gbParametros->resize(gbParametros->width(), alturaInicialCaixa);
    resize(width(), alturaInicialTela);
}

// Builds one row per parameter: a label, an input control chosen by TIPO and, for a searchable
// parameter, a button and a description. It expects an empty box at its starting height, which
// destroiParametros leaves behind.
void TF_ImprimeDocumento::criarParametros()
{
    const QScreen* tela = screen();
    // The form may grow up to the screen height less 70 pixels, so up to 1010 on a screen 1080
    // high. Past that only the box grows. Without a screen the limit is 0 and the form keeps its
    // size.
    const int limite = tela ? tela->geometry().height() - 70 : 0;
    auto cresce = [&](int pixels) {
        gbParametros->resize(gbParametros->width(), gbParametros->height() + pixels);
        if (height() + pixels <= limite)
            resize(width(), height() + pixels);
    };

    // Closed first, so that the new code is set on a closed query and open reads the rows of this
    // model.
    qryParametros->close();
    qryParametros->paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsString(edtDocumento->text().trimmed());
    qryParametros->open();
    // The top of the next row inside the box. A text parameter followed by a list places the
    // controls at 25 and 50, and the box grows from 25 to 50, then 75, then 103, which leaves 3
    // pixels under the 50-pixel list.
    int y = 0;
    for (qryParametros->first(); !qryParametros->isEmpty() && !qryParametros->eof(); qryParametros->next()) {
        const QString nome = qryParametros->fieldByName(QStringLiteral("NOME")).asString();
        const QString tipo = qryParametros->fieldByName(QStringLiteral("TIPO")).asString().toUpper();
        const int tamanho = qryParametros->fieldByName(QStringLiteral("TAMANHO")).asInteger();
        const int ordem = qryParametros->fieldByName(QStringLiteral("ORDEM")).asInteger();
        const bool pesquisa = qryParametros->fieldByName(QStringLiteral("PESQUISA_DESCRICAO")).asInteger() == 1;
        cresce(25);

        auto* rotulo = new QLabel(qryParametros->fieldByName(QStringLiteral("LABEL")).asString(), gbParametros);
        rotulo->setObjectName(QStringLiteral("lbl") + nome);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setGeometry(2, y + 28, 100, 16);
        // A child added to a window that is already visible stays hidden until it is shown, so
        // each new widget needs this call.
        rotulo->show();

        // Stays null for a TIPO not handled below. The parameter then has its label and its row
        // but no control, and bindControles leaves it alone.
        QWidget* controle = nullptr;
        bool lista = false;
        if (tipo == QStringLiteral("CARACTER") || tipo == QStringLiteral("NUMÉRICO")) {
            auto* edit = new ui::Edit(gbParametros);
            // VALOR_DEFAULT is used for text and number edits alone; dates start at today and
            // lists start empty.
            edit->setText(qryParametros->fieldByName(QStringLiteral("VALOR_DEFAULT")).asString());
            // The name is captured by value, because the handler runs long after the query has
            // moved to another row.
            if (pesquisa)
                edit->onExit = [this, nome](QObject*) { descricaoParametro(nome); };
            controle = edit;
        } else if (tipo == QStringLiteral("DATA")) {
            auto* data = new QDateEdit(QDate::currentDate(), gbParametros);
            data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            data->setFrame(true);
            controle = data;
        } else if (tipo == QStringLiteral("LISTA DE VALORES")) {
            auto* memo = new ui::Memo(gbParametros);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setToolTip(dicaLista);
            controle = memo;
            lista = true;
        }
        if (controle) {
            // The object name is what ties the control to the model: controleDe finds it by this
            // name, and the search button and the description add a prefix to it.
            controle->setObjectName(nome);
            // ORDEM becomes the tag, which gravaListas uses as the key of a list's values.
            ui::setTag(controle, ordem);
            controle->setGeometry(104, y + 25, tamanho, lista ? 50 : 21);
            controle->installEventFilter(this);
            controle->show();
            if (pesquisa) {
                auto* botao = new ui::SpeedButton(QStringLiteral("..."), gbParametros);
                botao->setObjectName(QStringLiteral("psq") + nome);
                botao->setAutoRaise(true);
                botao->setGeometry(104 + tamanho + 2, y + 25, 23, 22);
                botao->show();
                ui::on(botao, &QAbstractButton::clicked, this, [this, nome] { pesquisaParametro(nome); });
                // A list can hold many values, so it has no single description to show, and
                // descricaoParametro returns early when the label is missing.
                if (!lista) {
                    auto* descricao = new QLabel(gbParametros);
                    descricao->setObjectName(QStringLiteral("lblPsq") + nome);
                    descricao->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
                    descricao->setGeometry(104 + tamanho + 27, y + 28, 250, 16);
                    descricao->show();
                }
            }
        }
        if (lista) {
            // A list control is 50 pixels high, so the box needs 28 more than the 25 already added
            // for the row.
            cresce(28);
            y += 50;
        } else {
            y += 25;
        }
    }
}

// Copies the values on the screen into the parameters of a query with the same names. A parameter
// without a control keeps what it has. The query's SQL must be set before the call, since the loop
// goes over the parameters found there.
void TF_ImprimeDocumento::bindControles(db::Query& Query)
{
    for (db::Param& p : Query.params()) {
        QWidget* controle = controleDe(gbParametros, p.name());
        if (!controle)
            continue;
        if (auto* data = qobject_cast<QDateEdit*>(controle)) {
            if (ehData(p.dataType())) {
                // The type is noted before the value is set and put back afterwards, so the setter
                // cannot leave the parameter with another type than the query gave it.
                const db::DataType tipo = p.dataType();
                p.setAsDateTime(data->date().startOfDay());
                p.setDataType(tipo);
            } else {
                // A parameter not declared as a date gets the text as displayed, in the form
                // dd/MM/yyyy.
                p.setAsString(data->text());
            }
        } else if (auto* memo = qobject_cast<ui::Memo*>(controle)) {
            // The text goes in whole, line breaks included; the separate values of the list are
            // written by gravaListas.
            p.setAsString(memo->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
            const db::DataType tipo = p.dataType();
            p.setAsString(edit->text());
            p.setDataType(tipo);
        }
    }
}

void TF_ImprimeDocumento::gravaListas()
{
    const QList<ui::Memo*> memos = gbParametros->findChildren<ui::Memo*>(Qt::FindDirectChildrenOnly);
    for (ui::Memo* memo : memos) {
        const int chave = ui::tag(memo);
        // Cleared before the lines are inserted, so a line deleted from the memo does not remain
        // from an earlier call. An empty memo ends with the clearing alone.
        LimpaClausulaIn(chave);
        for (const QString& linha : linhasDe(memo->text()))
            InsereClausulaIn(chave, linha);
    }
}

// Prepares the queries of a run: each is closed and bound, then the lists are stored. It opens
// none of them, so the code that produces the document finds values and lists ready. The queries
// must already have been created by m_consultas.cria.
void TF_ImprimeDocumento::atribuirParametros()
{
    for (db::Query* q : m_consultas.todas()) {
        q->close();
        bindControles(*q);
    }
    gravaListas();
}

QString TF_ImprimeDocumento::sqlPesquisa(const QString& Nome)
{
    db::Query q;
    q.setSql(QString::fromUtf8(sqlPesquisaParametro));
    // The handled code is used, not the text of the edit, because the controls on the screen
    // belong to that model even while another code is being typed.
    q.paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsString(AntigoDocumento.trimmed());
    q.paramByName(QStringLiteral("NOME")).setAsString(Nome);
    q.open();
    // An empty string means that the parameter has no search query.
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// Runs the search of one parameter and puts the chosen value into its control. A list gains a
// line, while an edit has its text replaced.
void TF_ImprimeDocumento::pesquisaParametro(const QString& Nome)
{
    QWidget* controle = controleDe(gbParametros, Nome);
    if (!controle)
        return;
    const QString sql = sqlPesquisa(Nome);
    auto* memo = qobject_cast<ui::Memo*>(controle);
    // The lists are stored before the search runs, so SQL that reads them finds the lines now on
    // the screen.
    if (memo)
        gravaListas();
    // The search's own parameters take the like-named controls' values.
    db::Query* busca = F_PesquisaGlobal5->Query;
    busca->close();
    // The SQL is set before the binding, because bindControles needs its parameters to exist. Open
    // then receives the same text.
    busca->setSql(sql);
    bindControles(*busca);
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch);
    if (!escolhido.isNull()) {
        if (memo) {
            memo->appendPlainText(escolhido.toString());
        } else if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
            edit->setText(escolhido.toString());
            // Setting the text in code does not run the edit's exit handler, so the description is
            // refreshed here.
            descricaoParametro(Nome);
        }
    }
    controle->setFocus();
}

// Shows the description that belongs to the value typed in a searchable edit. The parameter's
// query is opened once to learn the name of its first column, then wrapped in a second query that
// keeps the rows whose first column equals the typed text. The description is the second column.
void TF_ImprimeDocumento::descricaoParametro(const QString& Nome)
{
    auto* edit = qobject_cast<QLineEdit*>(controleDe(gbParametros, Nome));
    auto* descricao = gbParametros->findChild<QLabel*>(QStringLiteral("lblPsq") + Nome, Qt::FindDirectChildrenOnly);
    if (!edit || !descricao)
        return;
    const QString texto = edit->text();
    // An empty edit clears the label without asking the database.
    if (texto.trimmed().isEmpty()) {
        descricao->clear();
        return;
    }
    const QString sql = sqlPesquisa(Nome);
    db::Query q;
    q.setSql(sql);
    bindControles(q);
    q.open();
    // One column gives a value but no description to show.
    if (q.fieldCount() < 2) {
        descricao->clear();
        return;
    }
    // For a column cod and the text 7, the condition reads CAST(t."cod" AS text) = :WordSearch.
    // Both sides are compared as text, so a numeric column works too, but 07 does not match 7.
    const QString coluna = SqlNames::quoted(q.field(0).fieldName());
    db::Query filtro;
    filtro.setSql(QStringLiteral("SELECT * FROM (\n") + sql + QStringLiteral("\n) t WHERE CAST(t.") + coluna +
                  QStringLiteral(" AS text) = :WordSearch"));
    bindControles(filtro);
    // Set after bindControles, so a control that happens to be called WordSearch cannot replace
    // the typed text.
    filtro.paramByName(QStringLiteral("WordSearch")).setAsString(texto);
    filtro.open();
    // The first matching row supplies the description, and a value that matches none empties the
    // label.
    descricao->setText(filtro.isEmpty() ? QString() : filtro.field(1).asString());
}

// Only the print button prints; a call with any other sender shows the document.
void TF_ImprimeDocumento::B_VisualizaClick(QObject* Sender) { executa(Sender == B_Imprime); }

// Common end of both buttons and of semTela. It refuses an empty code, reads the model and chooses
// the path by its TIPO.
void TF_ImprimeDocumento::executa(bool Imprimir)
{
    auto& dialogs = ui::Dialogs::instance();
    if (edtDocumento->text().trimmed().isEmpty()) {
        dialogs.warning(msgInformeModelo, ModeloDocumento::CaptionAdvertencia);
        return;
    }
    bool lido = false;
    // A failed read and a model that is not found, or not open to the user's groups, end in the
    // same message.
    try {
        Q_Reports->close();
        Q_Reports->paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsString(edtDocumento->text().trimmed());
        Q_Reports->open();
        lido = !Q_Reports->isEmpty();
    } catch (const std::exception&) {
        lido = false;
    }
    if (!lido) {
        dialogs.error(msgProblemaModelo, ModeloDocumento::CaptionAdvertencia);
        return;
    }
    // Releases the run's queries on every way out from here, including the early returns and
    // exceptions of the methods called below.
    struct Libera {
        ModeloDocumento::Consultas& c;
        ~Libera() { c.libera(); }
    } libera{m_consultas};
    // R marks a report model, and every other TIPO is handled as an office document.
    if (Q_Reports->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("R"))
        executaRelatorio(Imprimir);
    else if (Imprimir)
        imprimeOffice();
    else
        visualizaOffice();
}

void TF_ImprimeDocumento::executaRelatorio(bool Imprimir)
{
    auto& dialogs = ui::Dialogs::instance();
    // The queries must exist before atribuirParametros, which goes through them to set the values.
    m_consultas.cria(Q_Reports->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat(),
                     ModeloDocumento::Consultas::Variante::Parametros);
    atribuirParametros();
    // Declared outside the try block because the report is used after it. Only an unsupported
    // format is turned into a message here; other exceptions go on to the caller.
    std::unique_ptr<RelatorioModelo> relatorio;
    try {
        relatorio = std::make_unique<RelatorioModelo>(Q_Reports->fieldByName(QStringLiteral("MODELO")).asBytes(),
                                                      m_consultas,
                                                      Q_Reports->fieldByName(QStringLiteral("DESCRICAO")).asString());
    } catch (const RelatorioModelo::FormatoNaoSuportado& e) {
        dialogs.error(msgFormatoRelatorio + QString::fromUtf8(e.what()) + u'.', ModeloDocumento::CaptionAdvertencia);
        return;
    }
    if (!Imprimir) {
        // The report reads from m_consultas, which executa releases only after this method has
        // returned, so the queries outlast the preview.
        TF_Preview preview(this);
        preview.Execute(relatorio->relatorio());
        return;
    }
    int copias = 1;
    // Cancelling the setup leaves before the report is generated for the printer.
    if (!dialogs.printSetup(windowTitle(), copias))
        return;
    print::ReportPrinter::instance().print(relatorio->relatorio().generate(), relatorio->relatorio().title, copias);
}

// Creates and fills the queries, then turns the model into document files. Documentos is assigned
// only when the result is true. The two expected failures have been reported to the user by the
// time false comes back, so callers just return.
bool TF_ImprimeDocumento::preparaOffice(QStringList& Documentos)
{
    auto& dialogs = ui::Dialogs::instance();
    m_consultas.cria(Q_Reports->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat(),
                     ModeloDocumento::Consultas::Variante::Parametros);
    atribuirParametros();
    try {
        Documentos = ModeloDocumento::Prepara(Q_Reports->fieldByName(QStringLiteral("MODELO")).asBytes(),
                                              Q_Reports->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                                              m_consultas, false);
        return true;
    } catch (const ModeloDocumento::SemConversor&) {
        dialogs.error(ModeloDocumento::SemSoftware, ModeloDocumento::CaptionAdvertencia);
    } catch (const ModeloDocumento::FalhaPreparacao& e) {
        dialogs.warning(e.aviso());
    }
    return false;
}

void TF_ImprimeDocumento::visualizaOffice()
{
    QStringList documentos;
    // After a failure the completion message must not appear, since the user has already been
    // told.
    if (!preparaOffice(documentos))
        return;
    ModeloDocumento::Visualiza(documentos);
    ui::Dialogs::instance().information(ModeloDocumento::ProcessoConcluido, ModeloDocumento::CaptionAviso);
}

void TF_ImprimeDocumento::imprimeOffice()
{
    auto& dialogs = ui::Dialogs::instance();
    // Printing goes through the converter's PDF: without one nothing prints.
    if (!ModeloDocumento::TemConversor()) {
        dialogs.error(ModeloDocumento::SemSoftware, ModeloDocumento::CaptionAdvertencia);
        return;
    }
    QStringList documentos;
    if (!preparaOffice(documentos))
        return;
    int copias = 1;
    // The documents are prepared before the setup is asked for, so cancelling here discards
    // prepared work but prints nothing and shows no completion message.
    if (!dialogs.printSetup(windowTitle(), copias))
        return;
    // The printer name is read after the setup dialog, so a printer changed there is the one used.
    ModeloDocumento::Imprime(documentos, print::CurrentPrinter::name(), copias);
    dialogs.information(ModeloDocumento::ProcessoConcluido, ModeloDocumento::CaptionAviso);
}

// Runs a model without the user typing: it enters the code, fills the controls from Params and
// goes on to executa as the buttons do.
void TF_ImprimeDocumento::semTela(double ID, const db::Params& Params, bool Imprimir)
{
    // Fixed notation without decimals keeps long codes whole: 1234567 stays "1234567", where the
    // default format would give "1.23457e+06".
    edtDocumento->setText(QString::number(ID, 'f', 0));
    // Builds the controls before the values are assigned. When the code is the one already
    // handled, the existing controls stay and those not named in Params keep their present values.
    // A refused code aborts here, before anything is printed.
    edtDocumentoExit(edtDocumento);
    for (const db::Param& p : Params) {
        // A parameter without a control gives null, and each cast below then fails, so it is
        // passed over.
        QWidget* controle = controleDe(gbParametros, p.name());
        // A date that arrives as text is read from its first ten characters as dd/MM/yyyy, which
        // drops a time that follows. Other values are converted by the variant.
        if (auto* data = qobject_cast<QDateEdit*>(controle))
            data->setDate(p.value().typeId() == QMetaType::QString
                              ? QDate::fromString(p.asString().left(10), QStringLiteral("dd/MM/yyyy"))
                              : p.value().toDate());
        else if (auto* memo = qobject_cast<ui::Memo*>(controle))
            memo->setText(p.asString());
        else if (auto* edit = qobject_cast<QLineEdit*>(controle))
            edit->setText(p.asString());
    }
    executa(Imprimir);
}

// Differs from VisualizaDocumentoSemTela only in the flag passed on; neither method uses its last
// argument.
void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const db::Params& Params, QObject*)
{
    semTela(ID, Params, true);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const db::Params& Params, QObject*)
{
    semTela(ID, Params, false);
}

} // namespace korva
