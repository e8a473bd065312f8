/*
 * Lets the user name a fiscal document, gets its XML and opens the mapping screen that fits its
 * layout. ImportaXML must run first: it loads the company's connection settings and then shows the
 * dialog. B_ImportaClick validates and splits the work: an NF-e is fetched by importaNFe, a CT-e
 * is read from a file or folder and goes to inicializaDePara; both paths meet in criaTela,
 * ExecutaWS and mostraTela. edt_ChaveAcesso holds a key, a file path or a folder depending on the
 * two radio groups. The bytes and names of a folder's file are remembered until moverXML moves it.
 */
#include "inbound/xml_import/U_Dados_XML_Novo.h"

#include "core/Configuracao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "inbound/xml_import/RetornoManagerXml.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/xml_import/VersaoXml.h"
#include "net/HttpClient.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <stdexcept>

namespace korva {

TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;

namespace {

const QString kGrupoPreferencias = QStringLiteral("NotaEntradaImportacaoXML");

// The preferences of the user, in the user's own settings folder.
QString arquivoPreferencias()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/korva/preferencias.ini");
}

// The password comes through korva.segredo and the CNPJ arrives as digits only. The inner join
// gives no row when either the parameters or the company are missing, which ImportaXML treats as
// nothing being configured.
const QString kSqlParametrosEDoc = QStringLiteral(
    "SELECT /*PRG 1765*/ P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO,"
    " korva.segredo('XML_SENHA', P.CODIGO_EMPRESA) XML_SENHA, P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA,"
    " P.EDOC_DELIMITADOR, korva.so_numero(E.CGC) CNPJ, P.IDENTIFICACAO_AMBIENTE_NFE, E.UF"
    "  FROM KORVA_NFE.PARAMETROS P"
    "  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

// Limited to the company, so the same key entered for another company does not count as a
// duplicate.
const QString kSqlConsultaNota = QStringLiteral(
    "SELECT /*PRG 1765*/ N.* FROM KORVA_MAT.NOTA_ENTRADA N"
    " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.CHAVE_ACESSO_NFE = :CHAVE_ACESSO");

const QString kSqlCNPJDestinatario = QStringLiteral(
    "SELECT /*PRG 1765*/ CGC FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

// Several suppliers can share one CPF_CNPJ. verificaNFe reads just the first row, so the ordering
// makes the lowest code the one chosen.
const QString kSqlFornecedor = QStringLiteral(
    "SELECT /*PRG 1765*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.UF"
    "  FROM KORVA_MAT.FORNECEDOR F"
    "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
    " WHERE E.CPF_CNPJ = :CPF_CNPJ ORDER BY F.CODIGO_FORNECEDOR");

db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    return q;
}

QLabel* rotulo(QWidget* pai, const char* nome, const char* texto)
{
    auto* l = new QLabel(S(texto), pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

ui::Edit* edit(QWidget* pai, const char* nome)
{
    auto* e = new ui::Edit(pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

// A refusal already told, or a screen not built yet: it goes on as it is.
bool semMensagem(std::exception_ptr e)
{
    try {
        // An exception_ptr cannot be asked for its type, so it is thrown again here and sorted by
        // the handlers. False means that the caller still has to tell the user.
        std::rethrow_exception(e);
    } catch (const ui::SilentAbort&) {
        return true;
    } catch (const ui::Notice&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TF_Dados_XML_Novo::TF_Dados_XML_Novo(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Dados_XML_Novo"));
    setWindowTitle(QStringLiteral("Dados XML"));
    setKeyPreview(true);
    B_Importa = Band.addButton(QStringLiteral("B_Importa"), QStringLiteral("&Importa"), QStringLiteral("Importar arquivo"));
    Importar1 = PopupMenu3->addAction(QStringLiteral("Importa"));
    Importar1->setObjectName(QStringLiteral("Importar1"));

    Q_ParametrosEDoc = consulta(this, "Q_ParametrosEDoc", kSqlParametrosEDoc);
    Q_ConsultaNota = consulta(this, "Q_ConsultaNota", kSqlConsultaNota);
    // Bound as text: a key of 44 digits is far beyond what a double holds exactly, and a numeric
    // comparison could match the wrong note.
    Q_ConsultaNota->paramByName(QStringLiteral("CHAVE_ACESSO")).setDataType(db::DataType::String);
    Q_CNPJDestinatario = consulta(this, "Q_CNPJDestinatario", kSqlCNPJDestinatario);

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    RGPTIPO = new ui::RadioGroup(QStringLiteral("Tipo"), corpo);
    RGPTIPO->setObjectName(QStringLiteral("RGPTIPO"));
    RGPTIPO->setColumns(2);
    RGPTIPO->setItems({QStringLiteral("NFe"), QStringLiteral("CTe")});
    RGPTIPO->setItemIndex(0);
    RGTipoImportacao = new ui::RadioGroup(S("Tipo Importação"), corpo);
    RGTipoImportacao->setObjectName(QStringLiteral("RGTipoImportacao"));
    RGTipoImportacao->setColumns(2);
    RGTipoImportacao->setItems({QStringLiteral("Arquivo"), QStringLiteral("Pasta")});
    RGTipoImportacao->setItemIndex(0);
    // Matches the NF-e chosen above; rdgTipoDocumentoClick enables the group for a CT-e.
    RGTipoImportacao->setEnabled(false);
    g->addWidget(RGPTIPO, 0, 0, 1, 2);
    g->addWidget(RGTipoImportacao, 0, 2, 1, 2);

    lblComando = rotulo(corpo, "lblComando", "Chave de Acesso");
    edt_ChaveAcesso = edit(corpo, "edt_ChaveAcesso");
    edt_ChaveAcesso->setMaxLength(44);
    edt_ChaveAcesso->setMinimumWidth(340);
    b_arquivo = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    btnImportacaoPasta = new ui::SpeedButton(QStringLiteral("..."), corpo);
    btnImportacaoPasta->setObjectName(QStringLiteral("btnImportacaoPasta"));
    g->addWidget(lblComando, 1, 0, 1, 4);
    g->addWidget(edt_ChaveAcesso, 2, 0, 1, 3);
    g->addWidget(b_arquivo, 2, 3);
    // Shares the grid cell with b_arquivo, so at most one of the two may be visible at a time;
    // mostraControlesPasta keeps them opposite.
    g->addWidget(btnImportacaoPasta, 2, 3);
    lblChaveAcesso = rotulo(corpo, "lblChaveAcesso", "Chave de Acesso");
    edtChaveAcesso = edit(corpo, "edtChaveAcesso");
    edtChaveAcesso->setMaxLength(44);
    g->addWidget(lblChaveAcesso, 3, 0, 1, 4);
    g->addWidget(edtChaveAcesso, 4, 0, 1, 3);
    lblCaminhoBackup = rotulo(corpo, "lblCaminhoBackup", "Mover para");
    edtCaminhoBackup = edit(corpo, "edtCaminhoBackup");
    btnCaminhoBackup = new ui::SpeedButton(QStringLiteral("..."), corpo);
    btnCaminhoBackup->setObjectName(QStringLiteral("btnCaminhoBackup"));
    g->addWidget(lblCaminhoBackup, 5, 0, 1, 4);
    g->addWidget(edtCaminhoBackup, 6, 0, 1, 3);
    g->addWidget(btnCaminhoBackup, 6, 3);
    g->setRowStretch(7, 1);
    mainLayout()->addWidget(corpo, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{b_arquivo, btnImportacaoPasta, btnCaminhoBackup, lblChaveAcesso,
                                                      edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup})
        w->setVisible(false);
    resize(460, 280);

    ui::on(B_Importa, &QAbstractButton::clicked, this, [this] { B_ImportaClick(B_Importa); });
    ui::on(Importar1, &QAction::triggered, this, [this] { Importar1Click(Importar1); });
    RGPTIPO->onClick = [this](QObject* s) { rdgTipoDocumentoClick(s); };
    RGTipoImportacao->onClick = [this](QObject* s) { RGTipoImportacaoClick(s); };
    ui::on(b_arquivo, &QAbstractButton::clicked, this, [this] { b_arquivoClick(b_arquivo); });
    ui::on(btnImportacaoPasta, &QAbstractButton::clicked, this, [this] { btnImportacaoPastaClick(btnImportacaoPasta); });
    ui::on(btnCaminhoBackup, &QAbstractButton::clicked, this, [this] { btnCaminhoBackupClick(btnCaminhoBackup); });
    edt_ChaveAcesso->onExit = [this](QObject* s) { edt_ChaveAcessoExit(s); };
    // Both edits use a handler that looks at edt_ChaveAcesso and not at the sender, so leaving the
    // folder's key edit saves the path again.
    edtChaveAcesso->onExit = [this](QObject* s) { edt_ChaveAcessoExit(s); };
    edtCaminhoBackup->onExit = [this](QObject* s) { edtCaminhoBackupExit(s); };
    // F3 on a key edit picks a file, on the backup edit a folder.
    QAction* f3 = FormKeyboard::addFormKey(this, QStringLiteral("Pesquisar"), QKeySequence(Qt::Key_F3));
    // The hidden checks keep the key from clicking a button that the current mode does not offer:
    // for an NF-e b_arquivo is hidden and F3 does nothing in the key edit.
    ui::on(f3, &QAction::triggered, this, [this] {
        QWidget* foco = focusWidget();
        if ((foco == edt_ChaveAcesso || foco == edtChaveAcesso) && !b_arquivo->isHidden())
            b_arquivo->click();
        else if (foco == edtCaminhoBackup && !btnCaminhoBackup->isHidden())
            btnCaminhoBackup->click();
    });
    QAction* modo = FormKeyboard::addFormKey(this, QStringLiteral("Modo Desenvolvedor"),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    ui::on(modo, &QAction::triggered, this, [this] { FormKeyDown(); });

    IdHTTP1 = std::make_unique<net::HttpClient>();
    // FormCreate
    edt_ChaveAcesso->clear();
    edtChaveAcesso->clear();
    edtCaminhoBackup->clear();
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo()
{
    // Another instance may have taken the global pointer, and that one must not be cleared.
    if (F_Dados_XML_Novo == this)
        F_Dados_XML_Novo = nullptr;
}

// Type, company and key are a snapshot of this moment, while the functions and the HTTP client
// still refer to this dialog. The context must therefore not be used after the dialog is gone, and
// a later change of the key needs a new one.
ContextoDialogoXml TF_Dados_XML_Novo::contextoDialogo()
{
    ContextoDialogoXml c;
    c.tipoDocumento = RGPTIPO->itemIndex() == 1 ? QStringLiteral("CTE") : QStringLiteral("NFE");
    c.codigoEmpresa = codEmpresa;
    // For a CT-e edt_ChaveAcesso holds a path, so the key is taken from the folder's own edit.
    c.chaveAcesso = c.tipoDocumento == QLatin1String("NFE") ? edt_ChaveAcesso->text() : edtChaveAcesso->text();
    c.clienteManager = IdHTTP1.get();
    c.defineCNPJDestinatario = [this](const QString& v) { setCNPJDestinatario(v); };
    c.limpaChave = [this] { edt_ChaveAcesso->clear(); };
    c.moverXML = [this] { moverXML(); };
    return c;
}

// Reads the settings again on each call, so a change of company or parameters takes effect the
// next time the dialog opens. The remaining methods rely on the members filled here, codEmpresa
// above all.
void TF_Dados_XML_Novo::ImportaXML(QObject*, const QVariant& CodigoEmpresa)
{
    db::Query& p = *Q_ParametrosEDoc;
    p.close();
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa.toDouble());
    p.open();
    codEmpresa = CodigoEmpresa;
    // A missing row reads like empty settings, so the loop below then stops at its first entry
    // with the message about the host.
    auto valor = [&p](const char* campo) {
        return p.isEmpty() ? QString() : p.fieldByName(QLatin1String(campo)).asString();
    };
    static const struct {
        const char* campo;
        const char* mensagem;
    } kAjustes[] = {{"XML_HOST", "Atenção! Host não configurado!"},
                    {"XML_PORTA", "Atenção! Porta não configurada!"},
                    {"XML_GRUPO", "Atenção! Grupo não configurado!"},
                    {"XML_USUARIO", "Atenção! Usuario não configurado!"},
                    {"XML_SENHA", "Atenção! Senha não configurada!"},
                    {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
    // The first empty setting ends the call before the dialog appears. This holds for a CT-e too,
    // although that one is read from disk and not from the manager.
    for (const auto& a : kAjustes)
        if (valor(a.campo).isEmpty())
            throw std::runtime_error(a.mensagem);
    delimitador = valor("EDOC_DELIMITADOR");
    // Trimmed because verificaNFe compares it with the exact text "1"; a padded column would never
    // match.
    m_ambiente = valor("IDENTIFICACAO_AMBIENTE_NFE").trimmed();
    ServerURL = xml_import::EnderecoServidorXml(valor("XML_HOST"), valor("XML_PORTA"));
    m_usuario = valor("XML_USUARIO");
    m_senha = valor("XML_SENHA");
    m_grupo = valor("XML_GRUPO");
    m_cnpj = valor("CNPJ");
    m_ufEmpresa = valor("UF");
    // Everything needed has been copied by now; valor reads from the open query and must not be
    // used below.
    p.close();
    if (FNotaEntradaNovo) {
        RGPTIPO->setItemIndex(1);
        RGPTIPO->setEnabled(false);
    } else {
        RGPTIPO->setItemIndex(0);
        RGPTIPO->setEnabled(true);
    }
    // Called directly so that labels, limits and visible controls are set up even when the index
    // did not change since the last time.
    rdgTipoDocumentoClick(RGPTIPO);
    ui::Dialogs::instance().showModal(this);
}

namespace {

// The bytes of a file or of the manager's reply as text, refused (size,
// encoding) before anything is read from them.
QString textoXml(const QByteArray& bytes)
{
    if (const std::optional<QString> recusa = xml_import::RecusaBytesXml(bytes))
        throw std::runtime_error(recusa->toStdString());
    return xml_import::TextoArquivoXml(bytes);
}

// A file read whole only under the cap, so a huge one is never loaded.
QByteArray leArquivoXml(QFile& f)
{
    if (f.size() > xml_import::kTamanhoMaximoXml)
        throw std::runtime_error(xml_import::MensagemXmlGrande(f.size()).toStdString());
    return f.readAll();
}

} // namespace

// "nota" becomes "nota.xml" while "nota.txt" stays. The part after the last dot counts as the
// extension, so "nota.v1" also stays as typed.
QString TF_Dados_XML_Novo::comExtensao(const QString& caminho)
{
    return QFileInfo(caminho).suffix().isEmpty() ? caminho + QStringLiteral(".xml") : caminho;
}

// Checks run from the general to the particular, and each refusal tells the user and leaves
// through ui::Abort, so the lines after a check may rely on it. An NF-e returns early; everything
// below that return concerns a CT-e.
void TF_Dados_XML_Novo::B_ImportaClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const bool cte = RGPTIPO->itemIndex() == 1;
    const bool pasta = cte && RGTipoImportacao->itemIndex() == 1;
    // Never returns to its caller: the code after each use counts on ui::Abort leaving the method.
    auto recusa = [&d](const char* texto, QWidget* foco = nullptr) {
        d.warning(S(texto));
        if (foco)
            foco->setFocus();
        ui::Abort();
    };
    if (edt_ChaveAcesso->text().trimmed().isEmpty())
        recusa(!cte    ? "É necessário informar uma chave de acesso! Por favor Verifique!"
               : pasta ? "É necessário informar o caminho! Por favor Verifique!"
                       : "É necessário informar um arquivo XML CTe válido! Por favor Verifique!");
    // In developer mode the edit holds a file path, to which the key's length and check digit do
    // not apply.
    if (!cte && !vAtivaModoDesenvolvedor)
        if (const std::optional<QString> recusa = xml_import::RecusaChaveAcesso(edt_ChaveAcesso->text())) {
            d.warning(*recusa);
            edt_ChaveAcesso->setFocus();
            ui::Abort();
        }
    if (pasta) {
        if (edtCaminhoBackup->text().trimmed().isEmpty())
            recusa("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!", edtCaminhoBackup);
        if (edtChaveAcesso->text().trimmed().isEmpty())
            recusa("É necessário informar a chave a ser localizada! Por favor Verifique!", edtChaveAcesso);
        // This key is only searched for inside file names, so its length is checked but not its
        // check digit.
        if (edtChaveAcesso->text().size() != 44)
            recusa("Informe uma chave válida! Por favor Verifique!", edtChaveAcesso);
    } else if (cte) {
        // The completed path is written back to the edit because the file is opened from there
        // further down.
        edt_ChaveAcesso->setText(comExtensao(edt_ChaveAcesso->text()));
        if (!QFileInfo(edt_ChaveAcesso->text()).isFile()) {
            d.error(QStringLiteral("Arquivo Inexistente !"));
            edt_ChaveAcesso->setFocus();
            ui::Abort();
        }
    }

    if (!cte) {
        importaNFe();
        return;
    }
    QString texto;
    if (pasta) {
        // The folder's own files, in name order: the last match wins.
        const QString folder = edt_ChaveAcesso->text().trimmed();
        const QString backup = edtCaminhoBackup->text().trimmed();
        const QString chave = edtChaveAcesso->text();
        const QStringList nomes = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        bool achou = false;
        for (const QString& nome : nomes) {
            // The key may stand anywhere in the name, so prefixes and suffixes around it do no
            // harm, and the extension matches in any case.
            if (!nome.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) || !nome.contains(chave))
                continue;
            QFile f(QDir(folder).filePath(nome));
            // A file that cannot be opened is passed over; if no other one matches, the user is
            // told that none was found.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            if (f.size() > xml_import::kTamanhoMaximoXml) {
                d.warning(xml_import::MensagemXmlGrande(f.size()));
                ui::Abort();
            }
            // The raw bytes are kept, not the decoded text, because moverXML writes them to the
            // backup unchanged. They are replaced together with m_nomeArquivo, so both belong to
            // the same file when several match.
            sXML = f.readAll();
            // Created with its parents now, so that the folder exists by the time moverXML writes
            // into it; an existing folder is no error.
            QDir().mkpath(backup);
            CaminhoChaveAcesso = folder;
            CaminhoChaveAcessoBackup = backup;
            m_nomeArquivo = nome;
            achou = true;
        }
        if (!achou) {
            d.warning(S("Arquivo xml não encontrado!"));
            ui::Abort();
        }
        // Runs after the loop, so the encoding is checked for the chosen file only and not for
        // earlier matches.
        if (const std::optional<QString> recusa = xml_import::RecusaBytesXml(sXML)) {
            d.warning(*recusa);
            ui::Abort();
        }
        texto = xml_import::TextoArquivoXml(sXML);
    }
    try {
        if (!pasta) {
            QFile f(edt_ChaveAcesso->text());
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                             .arg(edt_ChaveAcesso->text(), f.errorString())
                                             .toStdString());
            texto = textoXml(leArquivoXml(f));
        }
        inicializaDePara(texto, QStringLiteral("CTE"));
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // The box appears only for a single file and only if nothing was told yet. In folder mode
        // the exception simply goes on to the caller.
        if (!pasta && !semMensagem(e))
            d.message(ui::exceptionText(e), ui::MsgType::Error, ui::Ok, S("Erro ao Recuperar XML do Cte! "));
        throw;
    }
}

// Gives the NF-e as decoded text, from the manager or, in developer mode, from a local file. A
// reply is not necessarily an XML: an error text passes through here as well and is recognised
// later by trataRetornoServidor.
QString TF_Dados_XML_Novo::buscaXmlNFe()
{
    if (vAtivaModoDesenvolvedor) {
        QFile f(comExtensao(edt_ChaveAcesso->text()));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                         .arg(f.fileName(), f.errorString())
                                         .toStdString());
        return textoXml(leArquivoXml(f));
    }
    net::HttpRequest r;
    r.url = ServerURL + QStringLiteral("/ManagerAPIWeb/nfe/xml");
    // Every value encoded: a typed "&" stays in the key.
    r.query = {{QStringLiteral("ChaveNota"), edt_ChaveAcesso->text()},
               {QStringLiteral("encode"), QStringLiteral("true")},
               {QStringLiteral("grupo"), m_grupo},
               {QStringLiteral("cnpj"), m_cnpj}};
    r.headers = {{"encode", "true"}, {"cnpj", m_cnpj.toUtf8()}, {"grupo", m_grupo.toUtf8()}};
    r.user = m_usuario;
    r.password = m_senha;
    r.api = QStringLiteral("gerenciador de documentos");
    const net::HttpResponse resposta = IdHTTP1->get(r);
    return textoXml(resposta.body);
}

// Fetch, test, choose, fill and run the screen, then verify and show it. Failures up to ExecutaWS
// get a message box here; verificaNFe tells its own refusals and they end the import quietly.
void TF_Dados_XML_Novo::importaNFe()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    std::unique_ptr<QDialog> tela;
    try {
        QString texto = buscaXmlNFe();
        // Done before any other step looks at the text, so neither the error test nor the screen
        // sees a pipe.
        texto.remove(QLatin1Char('|'));
        // Has to come before the version is looked up, or an error reply would be judged by its
        // layout and the manager's message lost.
        trataRetornoServidor(texto);
        const QString versao = retornaVersao(QString(), texto);
        if (versao != QLatin1String("2.00") && versao != QLatin1String("3.10") && versao != QLatin1String("4.00")) {
            d.warning(S("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"));
            ui::Abort();
        }
        tela.reset(criaTela(QStringLiteral("NFE"), versao));
        // The compiler cannot check this cast from QDialog: a new screen in criaTela must derive
        // from the V3_Novo class, as the existing ones do.
        auto* v3 = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(tela.get());
        v3->CodigoEmpresa = codEmpresa.toDouble();
        v3->UfEmpresa = m_ufEmpresa;
        v3->nChaveAcesso = edt_ChaveAcesso->text();
        v3->nEspecie = QStringLiteral("NFE");
        v3->contextoLista = contextoLista;
        v3->XMLDocument1.ativo = false;
        v3->XMLDocument1.texto = texto;
        // The oldest screen has its own ExecutaWS without arguments and wants the key separately.
        // In both branches the fields above must be set before the call.
        if (auto* antiga = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos*>(v3)) {
            antiga->setChaveNFe(edt_ChaveAcesso->text().trimmed());
            antiga->ExecutaWS();
        } else
            v3->ExecutaWS(QStringLiteral("NFE"));
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        if (!semMensagem(e))
            d.message(ui::exceptionText(e), ui::MsgType::Error, ui::Ok, QStringLiteral("Erro ao importar XML"));
        throw;
    }
    // Comes after ExecutaWS because it needs the issuer and recipient, which this dialog does not
    // set itself. On false the unique_ptr destroys the screen before it was ever shown.
    if (!verificaNFe(*static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(tela.get())))
        return;
    mostraTela(tela.release());
}

// Checks in turn that the note is not yet entered, that it is addressed to this company and that
// its issuer is a known supplier. The first failure shows its message and returns false; on
// success the supplier's code is written into the screen.
bool TF_Dados_XML_Novo::verificaNFe(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& n = *Q_ConsultaNota;
    n.close();
    n.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codEmpresa.toDouble());
    n.paramByName(QStringLiteral("CHAVE_ACESSO")).setAsString(edt_ChaveAcesso->text());
    n.open();
    if (!n.isEmpty()) {
        const QDateTime entrada = n.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime();
        d.error(S("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ")
                + n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QStringLiteral("\r")
                + QStringLiteral("Data de Entrada: ") + entrada.date().toString(QStringLiteral("dd/MM/yyyy")));
        n.close();
        return false;
    }
    n.close();

    db::Query& e = *Q_CNPJDestinatario;
    e.close();
    e.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codEmpresa.toDouble());
    e.open();
    setCNPJDestinatario(tela.CNPJDestinatario);
    // The company's CGC is stored as typed: its digits are what the document carries.
    const QString cgc = e.isEmpty() ? QString() : SomenteNumeros(e.fieldByName(QStringLiteral("CGC")).asString());
    e.close();
    // A company's CGC of "12.345.678/0001-95" compares as "12345678000195". A company that was not
    // found gives an empty text and so does not match. A mismatch refuses the note only in
    // environment "1"; in the others it goes on.
    if (SomenteNumeros(CNPJDestinatario()) != cgc && m_ambiente == QLatin1String("1")) {
        d.message(S("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."), ui::MsgType::Error, ui::Ok,
                  QStringLiteral("Erro"));
        return false;
    }

    db::Query f;
    f.setSql(kSqlFornecedor);
    f.paramByName(QStringLiteral("CPF_CNPJ")).setAsString(tela.CNPJEmitente);
    f.open();
    if (f.isEmpty()) {
        d.message(S("Fornecedor não cadastrado"), ui::MsgType::Information, ui::Ok, S("Importação XML"));
        return false;
    }
    tela.codigo_fornecedor = f.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    return true;
}

// Takes ownership of the screen, shows it modally and destroys it when it closes. Callers must
// have released their own pointer before.
void TF_Dados_XML_Novo::mostraTela(QDialog* tela)
{
    std::unique_ptr<QDialog> dono(tela);
    if (auto* v3 = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(tela)) {
        // The older screen moves a folder's file itself, after its save.
        if (auto* v2 = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*>(tela)) {
            if (auto* antiga = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos*>(tela))
                F_Nota_Entrada_DE_PARA_Produtos = antiga;
            else
                F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = v2;
            // Taken afresh right before showing, also for the oldest screen, which already got one
            // in criaTela.
            v2->contextoDialogo = contextoDialogo();
        } else
            F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = v3;
        v3->setWindowState(v3->windowState() | Qt::WindowMaximized);
    }
    ui::Dialogs::instance().showModal(tela);
    dono.reset();
    edt_ChaveAcesso->setFocus();
}

// Maps a document's layout to one of three screens. The result has this dialog as parent, but the
// callers hold it in a unique_ptr and delete it earlier, which Qt allows: a deleted child leaves
// its parent's list.
QDialog* TF_Dados_XML_Novo::criaTela(const QString& especie, const QString& versao)
{
    const bool nfe = especie == QLatin1String("NFE");
    const xml_import::GeracaoMapeamento* geracao = xml_import::GeracaoDoLayout(nfe, versao);
    // Generations are compared by address, so GeracaoDoLayout has to return these very objects and
    // not copies. Any other result, a null pointer included, ends at the V2 screen below.
    if (geracao == &xml_import::GeracaoAtual())
        return new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this);
    if (geracao == &xml_import::GeracaoNFe200CTe104()) {
        // The oldest screen reads the document type and company from what the dialog lends.
        auto* antiga = new TF_Nota_Entrada_DE_PARA_Produtos(this);
        antiga->contextoDialogo = contextoDialogo();
        return antiga;
    }
    // NF-e 3.10, and a CT-e of any other version.
    return new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(this);
}

// The CT-e counterpart of importaNFe, without verificaNFe. Errors are not caught here but in
// B_ImportaClick. The parameter hides the member of the same name: this one is decoded text, the
// member holds the raw bytes of a folder's file.
void TF_Dados_XML_Novo::inicializaDePara(const QString& sXML, const QString& sEspecie)
{
    const QString versao = retornaVersao(sXML, QString());
    std::unique_ptr<QDialog> tela(criaTela(QStringLiteral("CTE"), versao));
    auto* v3 = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(tela.get());
    v3->CodigoEmpresa = codEmpresa.toDouble();
    v3->UfEmpresa = m_ufEmpresa;
    v3->nEspecie = sEspecie;
    // Only a folder import asks for a key; for a single file the screen gets an empty one.
    v3->nChaveAcesso = RGTipoImportacao->itemIndex() == 1 ? edtChaveAcesso->text() : QString();
    v3->contextoLista = contextoLista;
    v3->XMLDocument1.ativo = false;
    v3->XMLDocument1.texto = sXML;
    if (auto* antiga = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos*>(v3))
        antiga->ExecutaWS();
    else
        v3->ExecutaWS(sEspecie);
    mostraTela(tela.release());
}

// The two kinds use different arguments: a CT-e is parsed from sfile, an NF-e is searched for in
// retorno, and the other argument is passed empty.
QString TF_Dados_XML_Novo::retornaVersao(const QString& sfile, const QString& retorno)
{
    if (RGPTIPO->itemIndex() == 1) {
        // The text has already been decoded but may still declare its old encoding, so the bytes
        // are rebuilt with a matching declaration before parsing.
        const xml_import::VersaoLida v = xml_import::VersaoXml(xml_import::XmlEmUtf8(sfile), QStringLiteral("CTE"));
        if (!v.erro.isEmpty())
            throw std::runtime_error(v.erro.toStdString());
        return v.versao;
    }
    // The reply as text: a document the binding will refuse still has its version.
    if (retorno.contains(QLatin1String("versao=\"2.00\"")))
        m_versao = QStringLiteral("2.00");
    else {
        // Not an else chain: a text that contains both 3.10 and 4.00 ends as 4.00, because the
        // later test overwrites the earlier one.
        if (retorno.contains(QLatin1String("versao=\"3.10\"")))
            m_versao = QStringLiteral("3.10");
        if (retorno.contains(QLatin1String("versao=\"4.00\"")))
            m_versao = QStringLiteral("4.00");
    }
    return m_versao;
}

QString TF_Dados_XML_Novo::retiraCaracteres(const QString& retorno)
{
    return xml_import::RetiraCaracteres(retorno);
}

// Returns only when the reply carries no error marker.
void TF_Dados_XML_Novo::trataRetornoServidor(const QString& retorno)
{
    const std::optional<xml_import::FalhaRetornoXml> falha = xml_import::TrataRetornoServidor(retorno, delimitador);
    if (!falha)
        return;
    if (falha->naoEncontrada)
        ui::Dialogs::instance().warning(falha->texto);
    // Thrown in both cases, after the warning too, because this is what keeps importaNFe from
    // treating the error text as a document.
    throw std::runtime_error(falha->texto.toStdString());
}

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo)
{
    QSettings s(arquivoPreferencias(), QSettings::IniFormat);
    s.beginGroup(kGrupoPreferencias);
    s.setValue(campo, dir);
    s.endGroup();
    // QSettings writes lazily; without sync the status below would not yet show that the file
    // could not be written.
    s.sync();
    if (s.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("Não foi possível gravar as preferências em %1.")
                                     .arg(arquivoPreferencias())
                                     .toStdString());
}

QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo)
{
    QSettings s(arquivoPreferencias(), QSettings::IniFormat);
    // Unlike saving, a failed read raises nothing: the user just gets an empty path, the same as
    // when none was ever saved.
    if (s.status() != QSettings::NoError)
        return {};
    return s.value(kGrupoPreferencias + QLatin1Char('/') + campo).toString();
}

// Offered to the mapping screen through contextoDialogo, to be called once its work is saved. It
// uses the bytes, name and folders remembered by the last folder import, not what the edits show
// now.
void TF_Dados_XML_Novo::moverXML()
{
    if (RGPTIPO->itemIndex() != 1 || RGTipoImportacao->itemIndex() != 1)
        return;
    const QString origem = QDir(CaminhoChaveAcesso).filePath(m_nomeArquivo);
    // Makes a second call harmless: after the first one the source is gone and nothing happens.
    if (m_nomeArquivo.isEmpty() || !QFileInfo(origem).isFile())
        return;
    const QString destino = QDir(CaminhoChaveAcessoBackup).filePath(m_nomeArquivo);
    // The bytes as read; the source goes only once its copy is whole.
    QSaveFile f(destino);
    // The tests run in this order and stop at the first failure. QSaveFile writes to a temporary
    // file and puts it under the final name only on commit, so a failed write leaves no partial
    // copy; a file of that name already in the backup is replaced.
    if (!f.open(QIODevice::WriteOnly) || f.write(sXML) != sXML.size() || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Não foi possível mover o arquivo %1 para %2: %3").arg(origem, destino, f.errorString()).toStdString());
    // If this fails the document exists in both folders, which is why the message says that it was
    // copied.
    if (!QFile::remove(origem))
        throw std::runtime_error(
            QStringLiteral("O arquivo %1 foi copiado para %2, mas não pôde ser removido.").arg(origem, destino).toStdString());
}

// Knows only file and folder mode. For an NF-e the caller passes false and must then hide
// b_arquivo itself, as this method shows it.
void TF_Dados_XML_Novo::mostraControlesPasta(bool pasta)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup,
                                                      btnCaminhoBackup, btnImportacaoPasta})
        w->setVisible(pasta);
    b_arquivo->setVisible(!pasta);
}

void TF_Dados_XML_Novo::rdgTipoDocumentoClick(QObject*)
{
    if (RGPTIPO->itemIndex() == 1) {
        lblComando->setText(QStringLiteral("Arquivo XML"));
        b_arquivo->setVisible(true);
        RGTipoImportacao->setEnabled(true);
        // A path is longer than a key.
        edt_ChaveAcesso->setMaxLength(32767);
        if (RGTipoImportacao->itemIndex() == 1) {
            mostraControlesPasta(true);
            edt_ChaveAcesso->setText(carregarRegistro(QStringLiteral("caminho")));
            edtCaminhoBackup->setText(carregarRegistro(QStringLiteral("caminhoBackup")));
        } else {
            mostraControlesPasta(false);
            edt_ChaveAcesso->clear();
        }
    } else {
        lblComando->setText(QStringLiteral("Chave de Acesso"));
        RGTipoImportacao->setEnabled(false);
        mostraControlesPasta(false);
        // Must follow mostraControlesPasta(false), which has just made this button visible.
        b_arquivo->setVisible(false);
        // Cleared before the limit drops to 44, so no shortened path is left behind looking like a
        // key.
        edt_ChaveAcesso->clear();
        edt_ChaveAcesso->setMaxLength(44);
    }
    edtChaveAcesso->clear();
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick(QObject* Sender)
{
    if (RGTipoImportacao->itemIndex() == 1) {
        lblComando->setText(QStringLiteral("Caminho"));
        mostraControlesPasta(true);
        edt_ChaveAcesso->setText(carregarRegistro(QStringLiteral("caminho")));
        edtCaminhoBackup->setText(carregarRegistro(QStringLiteral("caminhoBackup")));
    } else {
        // Brings back the label and limit that fit the document type; the lines after it settle
        // the file mode.
        rdgTipoDocumentoClick(Sender);
        mostraControlesPasta(false);
        edt_ChaveAcesso->clear();
    }
    edtChaveAcesso->clear();
}

void TF_Dados_XML_Novo::b_arquivoClick(QObject*)
{
    const QString arquivo = ui::Dialogs::instance().openFileName(QStringLiteral("Arquivo XML"), QStringLiteral("xml|*.xml"));
    // An empty name means the user cancelled, and the edit then keeps its text.
    if (!arquivo.isEmpty() && RGTipoImportacao->itemIndex() == 0)
        edt_ChaveAcesso->setText(comExtensao(arquivo));
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(QObject*)
{
    const QString pasta =
        ui::Dialogs::instance().directory(QStringLiteral("Selecione uma pasta"), carregarRegistro(QStringLiteral("caminho")));
    if (pasta.isEmpty())
        return;
    // Set before saving, because salvarRegistro throws when the preferences cannot be written; the
    // chosen folder is then still in the edit.
    edt_ChaveAcesso->setText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(QObject*)
{
    const QString pasta = ui::Dialogs::instance().directory(QStringLiteral("Selecione uma pasta"),
                                                            carregarRegistro(QStringLiteral("caminhoBackup")));
    if (pasta.isEmpty())
        return;
    edtCaminhoBackup->setText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::edt_ChaveAcessoExit(QObject*)
{
    // An NF-e leaves here, so an access key is never saved as a path.
    if (RGPTIPO->itemIndex() != 1 || edt_ChaveAcesso->text().isEmpty())
        return;
    // Only a file name is completed; a folder must stay as typed.
    if (RGTipoImportacao->itemIndex() == 0)
        edt_ChaveAcesso->setText(comExtensao(edt_ChaveAcesso->text()));
    salvarRegistro(edt_ChaveAcesso->text(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(QObject*)
{
    if (RGPTIPO->itemIndex() == 1 && !edtCaminhoBackup->text().isEmpty())
        salvarRegistro(edtCaminhoBackup->text(), QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    if (edt_ChaveAcesso->isEnabled() && edt_ChaveAcesso->isVisible())
        edt_ChaveAcesso->setFocus();
    // Developer mode never outlasts a showing: it has to be switched on again each time the dialog
    // opens, and the limit below goes back to that of a key.
    vAtivaModoDesenvolvedor = false;
    if (RGPTIPO->itemIndex() != 1)
        edt_ChaveAcesso->setMaxLength(44);
    setWindowTitle(QStringLiteral("Dados XML"));
}

// Switches developer mode on and off. While it is on, B_ImportaClick skips the key check and
// buscaXmlNFe reads the path in the edit instead of calling the manager.
void TF_Dados_XML_Novo::FormKeyDown()
{
    // Only where the installation allows it may a local file pass as a fetched NF-e.
    if (!LeConfiguracao(QStringLiteral("importacao_xml/modo_desenvolvedor"), false).toBool())
        return;
    vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
    // The NF-e's edit takes a file path then.
    if (RGPTIPO->itemIndex() != 1)
        edt_ChaveAcesso->setMaxLength(vAtivaModoDesenvolvedor ? 32767 : 44);
    setWindowTitle(vAtivaModoDesenvolvedor ? QStringLiteral("Dados XML - Modo Desenvolvedor Ativado")
                                           : QStringLiteral("Dados XML"));
}

} // namespace korva
