/*
 * Lets the user mark inbound invoices of a company and entry period and writes their stored XML to
 * disk. Abre sets both dates to the server's day, loads the data through AtualizaDados and shows
 * the screen; choosing a company or finishing a date edit loads the invoices again. The marks live
 * in the CHECK column of Q_Nota_Entrada: marca changes them and B_GravaClick reads and clears
 * them. When the list screen F_Nota_Entrada_Novo exists, it supplies the company, the number mask
 * and the colours of the situations.
 */
#include "inbound/list/U_Nota_Entrada_ExportarXml.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace korva {

// The destructor resets this pointer when it refers to the screen being destroyed, so code that
// tests it for null does not reach a dead object.
TF_Nota_Entrada_ExportarXml* F_Nota_Entrada_ExportarXml = nullptr;

namespace {

// The extra row with code 0 stands for all companies and matches the zero test in kSqlNotas. It
// carries no path and no tax number, so B_GravaClick stops at its empty-path message while that
// row is chosen. The LEFT JOIN likewise keeps companies without fiscal parameters, with a null
// path. Company 1 is labelled "(01) " followed by its name.
const QString kSqlEmpresa = QStringLiteral(R"sql(SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CAMINHO_BASE, CGC FROM (
  SELECT E.CODIGO_EMPRESA, CONCAT('(', TO_CHAR(E.CODIGO_EMPRESA, 'FM09'), ') ', E.RAZAO_SOCIAL) RAZAO_SOCIAL,
         PL.CAMINHO_BASE, E.CGC
    FROM KORVA_FIS.EMPRESA E
    LEFT JOIN KORVA_FIS.PARAMETRO_LIVROS PL ON PL.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
  UNION ALL
  SELECT 0, '<Todas>', NULL, NULL FROM DUAL) T
 ORDER BY RAZAO_SOCIAL)sql");

// The lateral join takes one stored XML per invoice, the one with the lowest ID_MDE_XMLNFE, so
// several copies of a key do not repeat the row; an invoice without any stored XML drops out.
// Company 0 lifts the company filter, but EMPRESAS_PERMITIDAS still limits the rows. Where the
// supplier has no CGC, the customer's code and name are shown instead. The last day is included
// whole because the upper bound is the start of the following day.
const QString kSqlNotas = QStringLiteral(R"sql(SELECT /*PRG# 1753*/ 0 "CHECK", N.*,
       NVL(MD.CODIGO_MODELO_DOCUMENTO, MDC.CODIGO_MODELO_DOCUMENTO) CODIGO_MODELO_DOCUMENTO,
       MD.MODELO DESCRICAO_MODELO_DOCUMENTO,
       SUBSTR(KORVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE'), 1, 255) DESC_SITUACAO,
       CASE WHEN F.CGC IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,
       F.CGC CGC_FORNECEDOR,
       CASE WHEN N.IMPORTADA = 1 THEN 'Sim' ELSE 'Não' END IMPORTADA_D,
       X.ARQUIVO_XML DOWNLOAD, X.CHAVE
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN LATERAL (SELECT X1.CHAVE, X1.ARQUIVO_XML FROM KORVA_FIS.MDE_XMLNFE X1
                 WHERE X1.CHAVE = N.CHAVE_ACESSO_NFE ORDER BY X1.ID_MDE_XMLNFE LIMIT 1) X ON TRUE
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.CODIGO_MODELO_DOCUMENTO = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.CODIGO_MODELO_DOCUMENTO = T.ID_MODELO_DOCUMENTO_EFD
 WHERE (N.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) OR CAST(:CODIGO_EMPRESA AS numeric) = 0)
   AND N.ORIGEM IN ('M', 'D', 'R', 'A')
   AND N.CODIGO_EMPRESA IN (SELECT PE.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS PE)
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.DEVOLUCAO_CLIENTE DC
                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND N.DATA_ENTRADA >= CAST(:DATA_INICIAL AS timestamp)
   AND N.DATA_ENTRADA < CAST(:DATA_FINAL AS timestamp) + INTERVAL '1 day'
 ORDER BY N.DATA_ENTRADA DESC, N.SEQUENCIAL_NOTA_ENTRADA DESC)sql");

QString digitos(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit())
            r.append(c);
    return r;
}

// 44 digits whose last is the check digit (modulus 11, weights 2 to 9).
bool chaveValida(const QString& chave)
{
    // The two tests together demand that all 44 characters are digits: one letter or dot would
    // make the filtered text shorter than 44.
    if (chave.size() != 44 || digitos(chave).size() != 44)
        return false;
    // The sum runs leftwards from the digit beside the check digit: index 42 weighs 2, index 35
    // weighs 9, and index 34 starts again at 2.
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += chave[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they map to 0. A
    // sum of 500 leaves 5 and needs the check digit 6.
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave[43].digitValue() == dv;
}

// Copies only the text colour of the check box. The label then serves as a legend and as the place
// where estilo looks the colour up.
void corDe(QLabel* l, const QCheckBox* c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c->palette().color(QPalette::WindowText));
    l->setPalette(p);
}

} // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_ExportarXml"));
    setWindowTitle(QStringLiteral("Exportar XML"));
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(kSqlEmpresa);
    Q_Nota_Entrada = new db::Query(this);
    Q_Nota_Entrada->setObjectName(QStringLiteral("Q_Nota_Entrada"));
    Q_Nota_Entrada->setSql(kSqlNotas);
    // CHECK is a constant in the SELECT and not a table column, so its edits have to stay in the
    // dataset's cache; marca and B_GravaClick post marks row by row.
    Q_Nota_Entrada->setCachedUpdates(true);
    DSEmpresa = new ui::DataSource(Q_Empresa, this);
    DS_Nota_Entrada = new ui::DataSource(Q_Nota_Entrada, this);
    // Invoices are only marked here, not created, so the inherited new button is hidden and the
    // save button becomes the export button.
    ToolBarBand::setButtonVisible(B_Novo, false);
    B_Grava->setText(QStringLiteral("&Exportar"));
    B_Grava->setToolTip(S("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("E&mpresa"), this));
    Combo_Empresa = new ui::DBLookupComboBox(this);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setListSource(DSEmpresa);
    Combo_Empresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->setListField(QStringLiteral("RAZAO_SOCIAL"));
    Combo_Empresa->setMinimumWidth(260);
    topo->addWidget(Combo_Empresa);
    topo->addWidget(new QLabel(QStringLiteral("Caminho"), this));
    lbCaminho = new QLabel(this);
    lbCaminho->setObjectName(QStringLiteral("lbCaminho"));
    topo->addWidget(lbCaminho, 1);
    topo->addWidget(new QLabel(S("Período Entrada"), this));
    DataInicialEd = new QDateEdit(this);
    DataInicialEd->setObjectName(QStringLiteral("DataInicialEd"));
    DataFinalEd = new QDateEdit(this);
    DataFinalEd->setObjectName(QStringLiteral("DataFinalEd"));
    for (QDateEdit* d : {DataInicialEd, DataFinalEd}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        topo->addWidget(d);
    }
    mainLayout()->addLayout(topo);

    view_NotasEntrada = new ui::DBGrid(this);
    view_NotasEntrada->setObjectName(QStringLiteral("view_NotasEntrada"));
    view_NotasEntrada->setDataSource(DS_Nota_Entrada);
    QList<ui::DatasetModel::Column> colunas{
        ui::ColunaLargura("CHECK", "", 30, false), ui::ColunaLargura("CODIGO_EMPRESA", "Emp.", 40, true),
        ui::ColunaLargura("ESPECIE", "Esp.", 40, true), ui::ColunaLargura("SERIE", "Série", 40, true),
        ui::ColunaLargura("NOTA_ENTRADA", "Documento", 80, true),
        ui::ColunaLargura("DESC_SITUACAO", "Situação", 110, true),
        ui::ColunaLargura("CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70, true),
        ui::ColunaLargura("NOME_CLIENTE_FORNECEDOR", "Razão Social", 220, true),
        ui::ColunaLargura("DATA_EMISSAO", "Emissão", 80, true), ui::ColunaLargura("DATA_ENTRADA", "Entrada", 80, true),
        ui::ColunaLargura("VALOR_TOTAL", "Valor Total", 90, true),
        ui::ColunaLargura("CHAVE_ACESSO_NFE", "Chave de Acesso", 300, true)};
    // The first column is CHECK, so the mark is drawn as a check box. This setting goes by
    // position and must follow the column if the list is reordered.
    colunas[0].checkBox = true;
    view_NotasEntrada->setColumns(colunas);
    // The style goes by row only, so a whole line takes the colour of its invoice's situation.
    view_NotasEntrada->datasetModel()->cellStyle = [this](int row, int, int role) { return estilo(row, role); };
    mainLayout()->addWidget(view_NotasEntrada, 1);

    auto* baixo = new QHBoxLayout;
    auto botao = [this, baixo](const char* nome, const char* t) {
        auto* b = new ui::SpeedButton(S(t), this);
        b->setObjectName(QLatin1String(nome));
        baixo->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos");
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos");
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção");
    auto rotulo = [this, baixo](const char* t) {
        auto* l = new QLabel(S(t), this);
        baixo->addWidget(l);
        return l;
    };
    // These labels are the colour legend of the grid. Abre colours them from the list screen and
    // estilo reads them back, so both need a new label when a situation is added.
    lbAbertas = rotulo("Abertas");
    lbAdvertencias = rotulo("Advertências");
    lbDivergentes = rotulo("Divergentes");
    lbCanceladas = rotulo("Canceladas");
    lbDenegadas = rotulo("Denegadas");
    lbFechadas = rotulo("Fechadas");
    baixo->addStretch(1);
    mainLayout()->addLayout(baixo);
    resize(1200, 600);

    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { marca(1); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { marca(0); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { marca(-1); });
    // activated fires only for a choice by the user, so the setKeyValue call in AtualizaDados does
    // not start a second load through this handler.
    ui::on(Combo_Empresa, &QComboBox::activated, this, [this] { Combo_EmpresaCloseUp(Combo_Empresa); });
    for (QDateEdit* d : {DataInicialEd, DataFinalEd})
        ui::on(d, &QDateEdit::editingFinished, this, [this] { AtualizaDados(); });
}

TF_Nota_Entrada_ExportarXml::~TF_Nota_Entrada_ExportarXml()
{
    // Compared with this first, so that destroying one instance does not clear a pointer that
    // refers to another.
    if (F_Nota_Entrada_ExportarXml == this)
        F_Nota_Entrada_ExportarXml = nullptr;
}

void TF_Nota_Entrada_ExportarXml::Abre()
{
    const QDate hoje = DataServidor().date();
    {
        // With signals blocked, nothing reacts while only one of the two dates is set; the single
        // load follows once both hold the server's day.
        const QSignalBlocker a(DataInicialEd), b(DataFinalEd);
        DataInicialEd->setDate(hoje);
        DataFinalEd->setDate(hoje);
    }
    AtualizaDados();
    // Without the list screen the labels keep their default colour, and the rows of those
    // situations take that colour too.
    if (TF_Nota_Entrada_Novo* l = F_Nota_Entrada_Novo) {
        corDe(lbAbertas, l->CkbAbertas);
        corDe(lbAdvertencias, l->CkbAdvertencia);
        corDe(lbDivergentes, l->CkbDivergentes);
        corDe(lbCanceladas, l->CkbCanceladas);
        corDe(lbDenegadas, l->CkbDenegadas);
        corDe(lbFechadas, l->CkbFechadas);
    }
    ui::Dialogs::instance().showModal(this);
}

void TF_Nota_Entrada_ExportarXml::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
}

// Reloads the invoices for one company, or for all permitted ones when empresa is 0. Both callers
// place the company and path label first and then come here, so the period is read from the date
// edits in this one place.
void TF_Nota_Entrada_ExportarXml::abreNotas(double empresa)
{
    db::Query& q = *Q_Nota_Entrada;
    q.close();
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    // An invalid QTime counts as midnight. With 10 March in both edits, the query covers 10 March
    // 00:00 up to, but not including, 11 March 00:00.
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DataInicialEd->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DataFinalEd->date(), QTime()));
    q.open();
    // Formats are applied again after each open, and findField is tested because a name may be
    // absent from the result.
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                          "VALOR_SERVICO", "VALOR_TITULO"})
        if (db::Field* f = q.findField(QLatin1String(c)))
            f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    // A company of country 5860 numbers its invoices by the list's mask.
    if (TF_Nota_Entrada_Novo* l = F_Nota_Entrada_Novo)
        if (l->Q_ConfigKorva->active() && !l->Q_ConfigKorva->isEmpty()
            && l->Q_ConfigKorva->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860
            && l->Q_NotaEntradaParametro->active() && !l->Q_NotaEntradaParametro->isEmpty())
            if (db::Field* f = q.findField(QStringLiteral("NOTA_ENTRADA")))
                f->setDisplayFormat(
                    l->Q_NotaEntradaParametro->fieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString());
    // The access key in its groups; a stored text that is no key shows as it is.
    if (db::Field* f = q.findField(QStringLiteral("CHAVE_ACESSO_NFE")))
        f->onGetText = [](const db::Field&, const QVariant& v, int) {
            // This changes only how CHAVE_ACESSO_NFE is shown. The export reads the separate CHAVE
            // column, which has no such handler, so the separators do not get into file names.
            const QString chave = v.toString();
            static const QString mascara = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9");
            if (chave.size() != 44 || !std::all_of(chave.begin(), chave.end(), [](QChar c) { return c.isDigit(); }))
                return chave;
            QString r;
            int i = 0;
            // Each 9 of the mask takes the next digit and any other character is copied. The mask
            // holds exactly 44 nines, which is why the length test above must come first: a
            // shorter key would be read past its end. A key starting 35240312 begins as
            // 35-2403-12.
            for (QChar c : mascara)
                r += c == u'9' ? chave.at(i++) : c;
            return r;
        };
}

// Reopens the companies, so a path changed in the parameters shows up, then takes the list
// screen's company or, without that screen, the current one.
void TF_Nota_Entrada_ExportarXml::AtualizaDados()
{
    Q_Empresa->close();
    Q_Empresa->open();
    const QVariant daLista = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->Combo_Empresa->keyValue() : EmpresaAtual();
    Combo_Empresa->setKeyValue(daLista);
    // Setting the combo's key is not relied on to move the query. The path label reads the current
    // row of Q_Empresa, so the row is located explicitly.
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), daLista);
    lbCaminho->setText(Q_Empresa->fieldByName(QStringLiteral("CAMINHO_BASE")).asString());
    abreNotas(daLista.toDouble());
}

// Follows the user's choice with the company rows already loaded: it moves to the chosen row,
// shows its path and reloads the invoices.
void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(QObject*)
{
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->keyValue());
    lbCaminho->setText(Q_Empresa->fieldByName(QStringLiteral("CAMINHO_BASE")).asString());
    abreNotas(Combo_Empresa->keyValue().toDouble());
}

// 1 every mark set, 0 cleared, -1 inverted.
void TF_Nota_Entrada_ExportarXml::marca(int modo)
{
    db::Query& q = *Q_Nota_Entrada;
    if (!q.active() || q.isEmpty())
        return;
    // The row is remembered because the loop below runs the cursor through the whole dataset.
    const int atual = q.recNo();
    q.disableControls();
    // Runs on every exit, including an exception from edit or post. The position is restored
    // before the controls are enabled, so the grid does not follow the loop's last row.
    const auto fim = qScopeGuard([&] {
        q.setRecNo(atual);
        q.enableControls();
    });
    for (q.first(); !q.eof(); q.next()) {
        const bool marcada = q.fieldByName(QStringLiteral("CHECK")).asString() == QLatin1String("1");
        q.edit();
        // Only the inverting mode depends on the old mark; anything other than "1", null included,
        // counts as unmarked and becomes 1.
        q.fieldByName(QStringLiteral("CHECK")).setValue(modo == 1 ? 1 : modo == 0 ? 0 : (marcada ? 0 : 1));
        q.post();
    }
}

void TF_Nota_Entrada_ExportarXml::B_GravaClick(QObject*)
{
    db::Query& q = *Q_Nota_Entrada;
    bool algum = false;
    // valueAt reads each row without moving the cursor, so the user's position is untouched if the
    // export is refused or declined. A closed query gives no marks and ends in the same message.
    for (int i = 0; q.active() && i < q.recordCount(); ++i)
        algum = algum || q.fieldByName(QStringLiteral("CHECK")).valueAt(i).toString() == QLatin1String("1");
    if (!algum) {
        ui::Dialogs::instance().information(S("Não há notas fiscais selecionadas."), S("Informação"));
        return;
    }
    // The path and tax number are read from the current row of Q_Empresa, so it is first placed on
    // the company shown in the combo.
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->keyValue());
    const QString base = Q_Empresa->fieldByName(QStringLiteral("CAMINHO_BASE")).asString();
    if (base.isEmpty()) {
        ui::Dialogs::instance().information(
            S("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."),
            S("Informação"));
        return;
    }
    if (ui::Dialogs::instance().message(S("Deseja exportar o arquivo XML das Notas selecionadas?"),
                                        ui::MsgType::Confirmation, ui::Yes | ui::No)
        != ui::Yes)
        return;
    // The tax number's digits: a punctuated one makes no extra folder.
    const QString cnpj = digitos(Q_Empresa->fieldByName(QStringLiteral("CGC")).asString());
    // cleanPath drops doubled and trailing separators, so the joins below put exactly one slash
    // between the parts.
    const QString raiz = QDir::cleanPath(base);
    const int atual = q.recNo();
    q.disableControls();
    // The export throws from several places inside the loop; this guard gives the grid back its
    // row and its updates in those cases as well.
    const auto fim = qScopeGuard([&] {
        q.setRecNo(atual);
        q.enableControls();
    });
    for (q.first(); !q.eof(); q.next()) {
        const bool marcada = q.fieldByName(QStringLiteral("CHECK")).asString() == QLatin1String("1");
        // The mark is cleared before the row is handled, so every row visited ends unmarked,
        // including those skipped below. After an exception, the rows not yet reached keep their
        // marks.
        q.edit();
        q.fieldByName(QStringLiteral("CHECK")).setValue(0);
        q.post();
        if (!marcada)
            continue;
        const QString chave = q.fieldByName(QStringLiteral("CHAVE")).asString();
        // Only a real key becomes part of a path.
        if (!chaveValida(chave)) {
            // A bad key is logged and skipped, so one such row does not stop the rest of the
            // export.
            GravaLogAuditoria(S("Chave de acesso inválida, XML não exportado: ") + chave, S("Exportar XML"),
                              objectName());
            continue;
        }
        const QDate entrada = q.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date();
        // The month comes from the entry date, not the issue date: an invoice entered on 5 March
        // 2024 goes into the folder 2024-03 under the company's digits.
        const QString pasta = raiz + u'/' + cnpj + u'/' + entrada.toString(QStringLiteral("yyyy-MM"));
        // mkpath also succeeds when the folder already exists, so only a real failure ends the
        // export.
        if (!QDir().mkpath(pasta))
            throw Exception(S("Não foi possível criar a pasta \"") + pasta + u'"');
        // canonicalFilePath resolves symbolic links and gives an empty text for a path that does
        // not exist, so it has to come after mkpath. The comparison adds a slash to the root;
        // otherwise a folder /xml2 would pass as lying inside /xml.
        const QString canonica = QFileInfo(pasta).canonicalFilePath();
        const QString raizCanonica = QFileInfo(raiz).canonicalFilePath();
        if (raizCanonica.isEmpty() || !canonica.startsWith(raizCanonica + u'/'))
            throw Exception(S("A pasta \"") + pasta + S("\" está fora do Caminho Base."));
        const QString arquivo = pasta + QStringLiteral("/NF") + chave + QStringLiteral(".xml");
        // An existing file is left as it is, so repeating an export adds only what is absent.
        // exists follows links and is false for one whose target is gone, hence the separate link
        // test.
        if (QFileInfo::exists(arquivo) || QFileInfo(arquivo).isSymLink())
            continue;
        // Written beside and renamed: never half a file under the name.
        QSaveFile f(arquivo);
        // The three steps run in order and stop at the first failure. The commit result counts
        // because the rename happens there; without a commit, QSaveFile discards its temporary
        // file. Files written for earlier rows stay.
        if (!f.open(QIODevice::WriteOnly) || f.write(q.fieldByName(QStringLiteral("DOWNLOAD")).asString().toUtf8()) < 0
            || !f.commit())
            throw Exception(S("Não foi possível gravar o arquivo \"") + arquivo + S("\": ") + f.errorString());
    }
    ui::Dialogs::instance().information(S("Arquivos exportados com sucesso no caminho \"") + base + S("\"!"),
                                        S("Informação"));
}

QVariant TF_Nota_Entrada_ExportarXml::estilo(int row, int role) const
{
    // An empty value leaves the other roles to the grid's own drawing; only the text colour is
    // decided here.
    if (role != Qt::ForegroundRole || !Q_Nota_Entrada->active())
        return {};
    // Read by row index, because painting must not move the dataset's cursor.
    const QString s = Q_Nota_Entrada->fieldByName(QStringLiteral("SITUACAO")).valueAt(row).toString();
    // Pairs each situation code with the label that holds its colour. A code that is not in the
    // table falls through to black.
    const std::pair<const char*, QLabel*> cores[] = {{"D", lbDivergentes}, {"A", lbAbertas},   {"F", lbFechadas},
                                                     {"V", lbAdvertencias}, {"C", lbCanceladas}, {"R", lbDenegadas}};
    for (const auto& [c, l] : cores)
        if (s == QLatin1String(c))
            return l->palette().color(QPalette::WindowText);
    return QColor(Qt::black);
}

} // namespace korva
