// The NFS-e key dialog and its one update of the manager's NFS-e table.
#include "edoc/nfse/U_eDocSetaChaveNFSe.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "ui/Abort.h"
#include "ui/CharCase.h"
#include "ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <libpq-fe.h>

#include <array>

namespace korva {

namespace {

// Only rejected rows change: a second OK for the same number finds none.
const char* const kSetaChave =
    "UPDATE /*PRG# 8696*/ TspdNFSe SET nprotocolo = $1, dtautorizacao = $2, nnota = $3, codverificacao = '', "
    "situacao = 'ENVIADA' WHERE nrps = $4 AND situacao = 'REJEITADA'";

class RepositorioLibpq : public RepositorioChaveNFSe {
public:
    int aplicarChave(const QString& chave, const QString& numero, const QDate& hoje) override
    {
        const QByteArray servico =
            LeConfiguracao(QStringLiteral("edoc/servico_nfse"), QStringLiteral("EdocNFSe")).toString().toUtf8();
        // The manager's own connection wait, in whole seconds.
        const int ms = TempoConfiguracao(QStringLiteral("edoc/tempo_conexao_ms"), 10000);
        const QByteArray espera = QByteArray::number((ms + 999) / 1000);
        const std::array<const char*, 4> k{"service", "connect_timeout", "application_name", nullptr};
        const std::array<const char*, 4> v{servico.constData(), espera.constData(), "korva", nullptr};
        std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdbParams(k.data(), v.data(), 0), &PQfinish);
        if (PQstatus(conn.get()) != CONNECTION_OK)
            throw Exception(QStringLiteral("Não foi possível conectar ao banco do Manager e-Doc (serviço ") +
                            QString::fromUtf8(servico) + QStringLiteral("): ") +
                            QString::fromUtf8(PQerrorMessage(conn.get())).trimmed());
        const QByteArray data = hoje.toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
        const QByteArray protocolo = chave.toUtf8() + '_' + data + " 00:00:00_1_2705101";
        const QByteArray dataIso = hoje.toString(Qt::ISODate).toUtf8();
        const QByteArray nnota = numero.toUtf8();
        const std::array<const char*, 4> valores{protocolo.constData(), dataIso.constData(), nnota.constData(),
                                                 nnota.constData()};
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(conn.get(), kSetaChave, 4, nullptr, valores.data(), nullptr, nullptr, 0), &PQclear);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            throw Exception(QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed());
        return QByteArray(PQcmdTuples(r.get())).toInt();
    }
};

} // namespace

std::unique_ptr<RepositorioChaveNFSe> RepositorioChaveNFSeManager()
{
    return std::make_unique<RepositorioLibpq>();
}

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(QWidget* parent, std::unique_ptr<RepositorioChaveNFSe> repositorio)
    : TFilter(parent), m_repositorio(std::move(repositorio))
{
    setObjectName(QStringLiteral("F_eDocSetaChaveNFSe"));
    setWindowTitle(QStringLiteral("Informe Chave NFSe"));
    Label1 = new QLabel(QStringLiteral("Informe Chave Consultada na Prefeitura"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    edChave = new QLineEdit(this);
    edChave->setObjectName(QStringLiteral("edChave"));
    ui::CharCaseValidator::install(edChave, ui::CharCase::Upper);
    Label2 = new QLabel(QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. "
                                       "Porque por algum motivo a prefeitura não retornou essa chave da nota que é "
                                       "composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label3 = new QLabel(QStringLiteral("NFSe"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    edNFSe = new QLineEdit(this);
    edNFSe->setObjectName(QStringLiteral("edNFSe"));
    edNFSe->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, edChave, Label2, Label3, edNFSe})
        mainLayout()->addWidget(w);
    resize(420, 230);
}

TF_eDocSetaChaveNFSe::~TF_eDocSetaChaveNFSe() = default;

void TF_eDocSetaChaveNFSe::B_OKClick(QObject* Sender)
{
    if (edChave->text().trimmed().isEmpty() || edNFSe->text().isEmpty()) {
        ui::Dialogs::instance().information(QStringLiteral("Informe a chave!"));
        ui::Abort();
    }
    // The city's key: four and four letters or digits around a hyphen.
    static const QRegularExpression formato(QStringLiteral("^[A-Z0-9]{4}-[A-Z0-9]{4}$"));
    if (!formato.match(edChave->text().trimmed()).hasMatch()) {
        ui::Dialogs::instance().information(
            QStringLiteral("A chave é composta por 8 letras separadas por um hífen, por exemplo: ABCD-XYZW."));
        ui::Abort();
    }
    m_repositorio->aplicarChave(edChave->text(), edNFSe->text(), DataServidor().date());
    ui::Dialogs::instance().information(QStringLiteral("Ok, chave aplicada!"));
    TFilter::B_OKClick(Sender);
}

} // namespace korva
