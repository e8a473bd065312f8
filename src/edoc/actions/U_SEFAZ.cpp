/*
 * Asks the document manager for a company's taxpayer registration by CNPJ and UF, and turns the
 * XML reply into fields and a numeric result. A caller either runs ConsultaCNPJ on a hidden
 * instance and reads XMLCadastro afterwards, or calls ConsultaNovoCNPJ, which shows the dialog. In
 * both cases ConsultaCadastro takes the reply from the cache or over HTTP, and ConsultaCNPJ judges
 * it by its cStat. The dialog then looks up the CEP, lets the user pick one of two addresses and
 * writes the choice back into XMLCadastro. The next query overwrites XMLCadastro, so a caller must
 * copy what it wants to keep.
 */
#include "edoc/actions/U_SEFAZ.h"

#include "core/Configuracao.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "db/Session.h"
#include "net/HttpClient.h"
#include "sales/U_CEP.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace korva {

// The destructor resets this pointer, but only when it points at the instance being destroyed, so
// another dialog can go away without dropping it.
TF_SEFAZ* F_SEFAZ = nullptr;

namespace {

const QString kCaption = QStringLiteral("Consulta Cadastro");
const QString kProgressoInicial =
    QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".");
const QString kSemParametros = QStringLiteral("Parametros NFE não configurado para a empresa");

// Connection data of the session's current company. The password comes from korva.segredo and not
// from the table; a company without a row makes ConsultaCadastro stop with kSemParametros.
const QString kSqlParametros = QStringLiteral(R"sql(SELECT P.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,
       P.EDOC_USUARIO, korva.segredo('EDOC_SENHA') EDOC_SENHA
  FROM KORVA_NFE.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = korva.pkg_korva__get_empresa())sql");

// Newest first, because ConsultaCadastro reads just the first row. The CNPJ is compared with the
// text the caller passed; nothing here strips its punctuation.
const QString kSqlCache = QStringLiteral(R"sql(SELECT C.XML
  FROM KORVA.CACHE_CADASTRO C
 WHERE C.CNPJ = :CNPJ
   AND C.UF = :UF
   AND C.DATA >= korva.sysdate() - INTERVAL '1 day'
 ORDER BY C.DATA DESC)sql");

// Its owner routine dates the row and purges the old ones: users cannot write the cache.
const QString kSqlGravaCache = QStringLiteral("SELECT korva.grava_cache_cadastro(:CNPJ, :UF, :XML)");

const QString kSqlCidade = QStringLiteral(R"sql(SELECT DESCRICAO
  FROM KORVA_FIN.CIDADE
 WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE
   AND UF = :UF)sql");

// Both the stored CGC and the returned IE are reduced to digits, so the CGC parameter must be
// digits too; ConsultaCNPJ passes it through apenasDigitos.
const QString kSqlInscricaoCliente = QStringLiteral(R"sql(SELECT regexp_replace(C.INSCRICAO_ESTADUAL, '[^0-9]', '', 'g') IE
  FROM KORVA_FIN.CLIENTE C
 WHERE regexp_replace(C.CGC, '[^0-9]', '', 'g') = :CGC)sql");

// The entries of cmbUF, whose text goes unchanged into the request as the UF. The array size has
// to follow the list.
const std::array<const char*, 27> kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                          "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                          "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QString apenasDigitos(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c.isDigit())
            out += c;
    return out;
}

// "12345678" as "12345-678".
QString cepComHifen(const QString& cep)
{
    // Takes bare digits: a CEP that already has its hyphen would get a second one. An empty CEP
    // stays empty, so btnProsseguirClick can still tell that there is none to look up.
    return cep.isEmpty() ? cep : cep.left(5) + QLatin1Char('-') + cep.mid(5);
}

} // namespace

// setupUi must come first, since FormCreate measures the finished layout.
TF_SEFAZ::TF_SEFAZ(QWidget* parent) : Form(parent), IdHTTP1(std::make_unique<net::HttpClient>())
{
    setupUi();
    FormCreate(this);
}

// Defined here, where TF_CEP and net::HttpClient are complete types, because the unique_ptr
// members need them complete to delete them.
TF_SEFAZ::~TF_SEFAZ()
{
    FormDestroy(this);
    if (F_SEFAZ == this)
        F_SEFAZ = nullptr;
}

void TF_SEFAZ::setupUi()
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(kCaption);
    // The selector matches the object name set above, so the white background applies to this
    // dialog and is not set as a rule for its child widgets.
    setStyleSheet(QStringLiteral("QDialog#F_SEFAZ { background: white; }"));

    auto* topo = new QWidget(this);
    auto* form = new QFormLayout(topo);
    cmbUF = new QComboBox(topo);
    cmbUF->setObjectName(QStringLiteral("cmbUF"));
    for (const char* uf : kUFs)
        cmbUF->addItem(QLatin1String(uf));
    cmbUF->setEditable(false);
    form->addRow(QStringLiteral("UF:"), cmbUF);
    LTipoDocumento = new QLabel(topo);
    LTipoDocumento->setObjectName(QStringLiteral("LTipoDocumento"));
    edDocumento = new QLineEdit(topo);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    // The document is given by the caller through ConsultaNovoCNPJ and FormShow; the user chooses
    // only the UF.
    edDocumento->setReadOnly(true);
    form->addRow(LTipoDocumento, edDocumento);
    LProgresso = new QLabel(kProgressoInicial, topo);
    LProgresso->setObjectName(QStringLiteral("LProgresso"));
    LProgresso->setWordWrap(true);
    form->addRow(QStringLiteral("Progresso da Consulta:"), LProgresso);
    btnProsseguir = new QPushButton(QStringLiteral("&Prosseguir"), topo);
    btnProsseguir->setObjectName(QStringLiteral("btnProsseguir"));
    form->addRow(QString(), btnProsseguir);
    mainLayout()->addWidget(topo);

    pnlInferior = new QFrame(this);
    pnlInferior->setObjectName(QStringLiteral("pnlInferior"));
    auto* baixo = new QFormLayout(pnlInferior);
    L_nome = new QLabel(pnlInferior);
    L_nome->setObjectName(QStringLiteral("L_nome"));
    baixo->addRow(QStringLiteral("Nome:"), L_nome);
    // The two radio buttons share this parent, which makes them exclude each other;
    // btnConfirmarClick therefore needs to test only the second.
    auto* enderecos = new QWidget(pnlInferior);
    auto* col = new QVBoxLayout(enderecos);
    col->setContentsMargins(0, 0, 0, 0);
    R_endereco1 = new QRadioButton(enderecos);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    R_endereco1->setChecked(true);
    R_endereco2 = new QRadioButton(enderecos);
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    col->addWidget(R_endereco1);
    col->addWidget(R_endereco2);
    baixo->addRow(QStringLiteral("Endereço:"), enderecos);
    L_cep = new QLabel(pnlInferior);
    L_cep->setObjectName(QStringLiteral("L_cep"));
    baixo->addRow(QStringLiteral("Endereço referente ao CEP:"), L_cep);
    btnConfirmar = new QPushButton(QStringLiteral("C&onfirmar"), pnlInferior);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    baixo->addRow(QString(), btnConfirmar);
    // Hidden before FormCreate runs, so that the height it records is that of the short dialog
    // without the result panel.
    pnlInferior->setVisible(false);
    mainLayout()->addWidget(pnlInferior);

    ui::on(btnProsseguir, &QAbstractButton::clicked, this, [this] { btnProsseguirClick(btnProsseguir); });
    ui::on(btnConfirmar, &QAbstractButton::clicked, this, [this] { btnConfirmarClick(btnConfirmar); });
}

void TF_SEFAZ::FormCreate(QObject*)
{
    _F_CEP = std::make_unique<TF_CEP>();
    v_Height = sizeHint().height();
}

void TF_SEFAZ::FormDestroy(QObject*)
{
    _F_CEP.reset();
}

void TF_SEFAZ::showEvent(QShowEvent* e)
{
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Running FormShow then would hide a result the user is still looking at.
    Form::showEvent(e);
    if (!e->spontaneous())
        ui::guard([this] { FormShow(this); });
}

int TF_SEFAZ::TempoLimite()
{
    return TempoConfiguracao(QStringLiteral("sefaz/tempo_limite_ms"), 12000);
}

// The query blocks the interface thread, so pending events are processed here to let the label
// repaint. User input is held back meanwhile, otherwise a second click on the button could start a
// query inside the running one.
void TF_SEFAZ::Progresso(const QString& texto)
{
    LProgresso->setText(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Drops the previous reply, so that a failed query cannot leave another taxpayer's name or address
// in XMLCadastro.
void TF_SEFAZ::Inicializa(double /*CodigoEmpresa*/)
{
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString)
{
    return sString.contains(sSubString);
}

QString TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case tdIE:
        return QStringLiteral("IE");
    case tdCPF:
        return QStringLiteral("CPF");
    case tdCNPJ:
        break;
    }
    return QStringLiteral("CNPJ");
}

// Copies one infCad element into Cadastro; a missing tag empties its field. With cepDoRetorno true
// (the 112 list) an element without an address keeps the address read before it, and the CEP gets
// its hyphen here. With false (ConsultaCadastro) the address is read in any case and the CEP is
// left as digits, "12345678", for ConsultaCNPJ to hyphenate.
void TF_SEFAZ::PreencheCadastro(const QString& infCad, TXMLCadastro& Cadastro, bool cepDoRetorno)
{
    Cadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), infCad);
    Cadastro.Nome = DecodificaHTML(GetValueTag(QStringLiteral("xNome"), infCad));
    Cadastro.Fantasia = DecodificaHTML(GetValueTag(QStringLiteral("xFant"), infCad));
    Cadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), infCad);
    Cadastro.IE = GetValueTag(QStringLiteral("IE"), infCad);
    Cadastro.UF = GetValueTag(QStringLiteral("UF"), infCad);
    Cadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), infCad);
    Cadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), infCad);
    // In a list of registrations only an element with an address changes it.
    if (cepDoRetorno && !infCad.contains(QStringLiteral("<ender>")))
        return;
    Cadastro.Endereco = DecodificaHTML(GetValueTag(QStringLiteral("xLgr"), infCad));
    const QString complemento = DecodificaHTML(GetValueTag(QStringLiteral("xCpl"), infCad));
    // "RUA A" with complement "SALA 2" becomes "RUA A, SALA 2"; without a complement no comma is
    // added.
    if (!complemento.isEmpty())
        Cadastro.Endereco += QStringLiteral(", ") + complemento;
    Cadastro.Numero = GetValueTag(QStringLiteral("nro"), infCad);
    Cadastro.Bairro = DecodificaHTML(GetValueTag(QStringLiteral("xBairro"), infCad));
    // Cleared first because in a list the same Cadastro is filled repeatedly, and the city of the
    // element before would pass for this one's.
    Cadastro.Cidade.clear();
    if (infCad.contains(QStringLiteral("<xMun>")))
        Cadastro.Cidade = DecodificaHTML(GetValueTag(QStringLiteral("xMun"), infCad));
    // A city given as "-" counts as absent. The name is then looked up by the municipality code
    // together with the UF read above; if the table has no such row, the value from the reply
    // stays.
    if ((Cadastro.Cidade.isEmpty() || Cadastro.Cidade == QStringLiteral("-")) &&
        infCad.contains(QStringLiteral("<cMun>"))) {
        db::Query q;
        q.setSql(kSqlCidade);
        q.paramByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).setAsString(GetValueTag(QStringLiteral("cMun"), infCad));
        q.paramByName(QStringLiteral("UF")).setAsString(Cadastro.UF);
        q.open();
        if (!q.isEmpty())
            Cadastro.Cidade = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    }
    const QString cep = GetValueTag(QStringLiteral("CEP"), infCad);
    Cadastro.CEP = cepDoRetorno ? cepComHifen(cep) : apenasDigitos(cep);
}

void TF_SEFAZ::GravaCache(const QString& CNPJ, const QString& UF, const QString& XML)
{
    db::Session* s = db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("CNPJ"), db::DataType::String).setAsString(CNPJ);
    p.add(QStringLiteral("UF"), db::DataType::String).setAsString(UF);
    p.add(QStringLiteral("XML"), db::DataType::String).setAsString(XML);
    // Under a savepoint inside the caller's transaction, so that a failure
    // the caller swallows leaves it usable.
    s->savepointCall([&] { s->exec(kSqlGravaCache, p); });
}

// Fills Cadastro with the reply's status and fields. From the try block on, errors do not leave
// this method: they end as an empty SituacaoRetorno with the text in MotivoRetorno. The parameter
// and cache queries run before that block, so their errors reach ConsultaCNPJ, which catches them
// itself.
void TF_SEFAZ::ConsultaCadastro(const QString& CNPJ, const QString& UF, TXMLCadastro& Cadastro)
{
    // Belongs to this call only: a cache hit or missing parameters must not inherit the failure of
    // an earlier request, or ConsultaCNPJ would answer 9 for it.
    _FalhaConexao = false;
    db::Query parametros;
    parametros.setSql(kSqlParametros);
    parametros.open();
    if (parametros.isEmpty()) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = kSemParametros;
        return;
    }
    const QString cnpjEmpresa = parametros.fieldByName(QStringLiteral("CGC")).asString();
    const QString host = parametros.fieldByName(QStringLiteral("EDOC_HOST")).asString().trimmed();
    const QString porta = QString::number(parametros.fieldByName(QStringLiteral("EDOC_PORTA")).asInteger());
    const QString grupo = parametros.fieldByName(QStringLiteral("EDOC_GRUPO")).asString();
    const QString base = ManagerEDoc::urlServidor(host, porta);

    QString cacheXML;
    {
        db::Query cache;
        cache.setSql(kSqlCache);
        cache.paramByName(QStringLiteral("CNPJ")).setAsString(CNPJ);
        cache.paramByName(QStringLiteral("UF")).setAsString(UF);
        cache.open();
        if (!cache.isEmpty()) {
            const QString xml = cache.fieldByName(QStringLiteral("XML")).asString();
            // A cached text without a cStat is ignored and the registry is asked again.
            if (!GetValueTag(QStringLiteral("cStat"), xml).isEmpty())
                cacheXML = xml;
        }
    }

    try {
        net::HttpRequest pedido;
        pedido.headers = {{"encode", "true"}, {"cnpj", cnpjEmpresa.toUtf8()}, {"grupo", grupo.toUtf8()}};
        pedido.user = parametros.fieldByName(QStringLiteral("EDOC_USUARIO")).asString();
        pedido.password = parametros.fieldByName(QStringLiteral("EDOC_SENHA")).asString();
        pedido.timeoutMs = TempoLimite();
        pedido.connectTimeoutMs = TempoLimite();

        // A cached reply takes the same path through the parsing below as a fresh one, so both
        // fill Cadastro alike.
        if (!cacheXML.isEmpty()) {
            Cadastro.XML = cacheXML;
        } else {
            pedido.url = base + QStringLiteral("/ManagerAPIWeb/nfe/conscad");
            pedido.query = {{QStringLiteral("grupo"), grupo},
                            {QStringLiteral("cnpj"), cnpjEmpresa},
                            {QStringLiteral("CNPJConsCad"), CNPJ},
                            {QStringLiteral("UF"), UF}};
            // Only a transport error sets the flag. Other errors go to the outer handler with it
            // still false, and ConsultaCNPJ then answers -1 instead of 9.
            try {
                Cadastro.XML = QString::fromUtf8(IdHTTP1->get(pedido).body);
            } catch (const net::HttpError&) {
                _FalhaConexao = true;
                throw;
            }
            // A reply without a cStat, such as an error text from the manager, is not cached, so a
            // passing failure is not repeated from the cache. Replies longer than 4000 characters
            // are not cached either.
            if (Cadastro.XML.size() <= 4000 && !GetValueTag(QStringLiteral("cStat"), Cadastro.XML).isEmpty())
                GravaCache(CNPJ, UF, Cadastro.XML);
        }

        // The manager reports its own failures as text instead of XML. The longer name has to be
        // removed first, since taking out "EXCEPTION" alone would leave "EspdManNFe" behind.
        // "EXCEPTION|EspdManNFeException;Erro" ends as "Erro".
        if (Cadastro.XML.contains(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive)) {
            Cadastro.SituacaoCadastro.clear();
            Cadastro.SituacaoRetorno.clear();
            QString motivo = Cadastro.XML;
            for (const char* tira : {"EspdManNFeException", "EXCEPTION", "|", ";"})
                motivo.remove(QLatin1String(tira), Qt::CaseInsensitive);
            Cadastro.MotivoRetorno = motivo;
            return;
        }
        // GetValueTag finds the first infCad, so a reply with several registrations yields just
        // the first here. ConsultaCNPJ walks the whole list itself from Cadastro.XML.
        const QString infCad = GetValueTag(QStringLiteral("infCad"), Cadastro.XML);
        Cadastro.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), Cadastro.XML);
        Cadastro.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), Cadastro.XML);
        PreencheCadastro(infCad, Cadastro, false);
    } catch (...) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = ui::exceptionText(std::current_exception());
    }
}

void TF_SEFAZ::AtualizaRotulos()
{
    L_nome->setText(XMLCadastro.Nome);
    R_endereco1->setText(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero + QLatin1Char(' ') +
                         XMLCadastro.Bairro + QLatin1Char(' ') + XMLCadastro.Cidade + QLatin1Char('-') +
                         XMLCadastro.UF);
    L_cep->setText(XMLCadastro.CEP);
}

// Turns the reply's cStat into the result: 111 is one registration, 112 a list to choose from, and
// others give -1 or, after a transport failure, 9. cSit "1" means 0 and another value means 1.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF)
{
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));

    // The query fills a work copy. Only the XML and the status go to XMLCadastro at first; the
    // registration's fields follow just for 111, so a refused query leaves name and address empty.
    TXMLCadastro trabalho;
    try {
        ConsultaCadastro(CNPJ, UF, trabalho);
        XMLCadastro.XML = trabalho.XML;
        XMLCadastro.SituacaoRetorno = trabalho.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = trabalho.MotivoRetorno;
        Progresso(QStringLiteral("Analisando retorno"));
        Progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") +
                  XMLCadastro.MotivoRetorno);
    } catch (...) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
    }

    if (XMLCadastro.SituacaoRetorno == QStringLiteral("111")) {
        const QString xml = XMLCadastro.XML, situacao = XMLCadastro.SituacaoRetorno,
                      motivo = XMLCadastro.MotivoRetorno;
        XMLCadastro = trabalho;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = situacao;
        XMLCadastro.MotivoRetorno = motivo;
        // ConsultaCadastro left the CEP as bare digits; the 112 branch gets it already hyphenated.
        XMLCadastro.CEP = cepComHifen(XMLCadastro.CEP);
        AtualizaRotulos();
        return XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
    }

    // Goes through the list until it meets the registration number stored for this customer or an
    // enabled registration, whichever comes first. With cSit 0, 1, 1 and no matching number it
    // stops at the second and answers 0. If nothing stops it, XMLCadastro holds the last element
    // and the answer is 1.
    if (XMLCadastro.SituacaoRetorno == QStringLiteral("112")) {
        QString inscricao;
        {
            db::Query q;
            q.setSql(kSqlInscricaoCliente);
            q.paramByName(QStringLiteral("CGC")).setAsString(apenasDigitos(CNPJ));
            q.open();
            if (!q.isEmpty())
                inscricao = q.fieldByName(QStringLiteral("IE")).asString();
        }
        // No registration in the list: none is usable.
        int resultado = -1;
        QString resto = XMLCadastro.XML;
        for (;;) {
            const qsizetype inicio = resto.indexOf(QStringLiteral("<infCad>"));
            const qsizetype fim = resto.indexOf(QStringLiteral("</infCad>"));
            if (inicio < 0 || fim < 0)
                break;
            // The cut falls just past the closing tag, which is 9 characters long: one found at 40
            // gives 49. The remaining text shrinks on each turn, so the loop ends even when the
            // tags are out of order.
            const qsizetype corte = fim + int(QStringLiteral("</infCad>").size());
            const QString elemento = inicio < corte ? resto.mid(inicio, corte - inicio) : QString();
            resto = resto.mid(corte);
            PreencheCadastro(elemento, XMLCadastro, true);
            AtualizaRotulos();
            resultado = XMLCadastro.SituacaoCadastro == QStringLiteral("1") ? 0 : 1;
            if (XMLCadastro.IE == inscricao || resultado == 0)
                break;
        }
        return resultado;
    }

    // The manager could not be reached: not consulted.
    if (_FalhaConexao && XMLCadastro.SituacaoRetorno.isEmpty())
        return 9;
    return -1;
}

// The document has to be stored before showModal, because FormShow reads it to fill the labels.
int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ)
{
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    ui::Dialogs::instance().showModal(this);
    return _Resultado;
}

void TF_SEFAZ::FormShow(QObject*)
{
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(_Documento);
    pnlInferior->setVisible(false);
    // Shrinks the dialog back to the height without the result panel, which an earlier query may
    // have enlarged.
    resize(width(), v_Height);
}

void TF_SEFAZ::btnProsseguirClick(QObject*)
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->currentText());
    // Lets -1, 0 and 1 through but not 9. With -1 the CEP is still empty from Inicializa, so the
    // test below skips the lookup.
    if (_Resultado < 2) {
        Progresso(QStringLiteral("Validando CEP..."));
        if (!XMLCadastro.CEP.isEmpty()) {
            switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
            case -1:
                LProgresso->setText(QStringLiteral("CEP não encontrado!"));
                R_endereco2->setText(QStringLiteral("CEP não encontrado!"));
                R_endereco2->setEnabled(false);
                // 3 means that the registry answered but the CEP is unknown: the panel still
                // opens, with the second address disabled.
                _Resultado = 3;
                break;
            case 0: {
                LProgresso->setText(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
                const TDadosCEP& d = _F_CEP->Dados;
                R_endereco2->setText(d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio +
                                     QLatin1Char('-') + d.UF);
                _Resultado = 0;
                break;
            }
            case 9:
                LProgresso->setText(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua "
                                                   "conexão com a Internet e tente consultar novamente."));
                // Without the CEP service the panel stays closed, and the user is asked whether to
                // query again.
                _Resultado = 9;
                break;
            default:
                break;
            }
        }
    }
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        pnlInferior->setVisible(true);
        adjustSize();
        btnConfirmar->setEnabled(true);
        return;
    }
    // Reached with -1 or 9. "Yes" keeps the dialog open for another UF; "no" ends the modal run.
    if (ui::Dialogs::instance().question(QStringLiteral("Deseja efetuar nova consulta?"))) {
        cmbUF->setFocus();
        return;
    }
    setModalResult(QDialog::Rejected);
}

void TF_SEFAZ::btnConfirmarClick(QObject*)
{
    // The first address is already in XMLCadastro, so only the second needs copying. The CEP data
    // has no house number, and the registry's number belongs to the other address, so it is
    // cleared.
    if (R_endereco2->isChecked()) {
        const TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        XMLCadastro.Numero.clear();
    }
    setModalResult(QDialog::Accepted);
}

} // namespace korva
