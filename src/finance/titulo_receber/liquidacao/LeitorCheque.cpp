/*
 * Reads the serial port settings stored for a workstation, merges them into a configuration and
 * offers a dialog to edit one. LeParametroLeitor fetches the raw texts, AplicaParametroLeitor
 * translates them into QSerialPort values, and TF_ConfiguraPorta shows a configuration and builds
 * a new one from its controls. The same tables of captions and values serve both the translation
 * and the dialog.
 */
#include "finance/titulo_receber/liquidacao/LeitorCheque.h"

#include "db/Params.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace korva {

namespace {

// The rates offered in the dialog and also the only ones accepted from the stored settings.
const qint32 kVelocidades[] = {2400, 4800, 9600, 14400, 19200, 38400};

// A caption paired with its QSerialPort value. The parity and flow captions are also compared with
// the stored text, so rewording one stops existing settings from matching.
struct Nome {
    const char* texto;
    int valor;
};
const Nome kParidades[] = {{"Nenhum", QSerialPort::NoParity}, {"Par", QSerialPort::EvenParity},
                           {"Ímpar", QSerialPort::OddParity}, {"Marca", QSerialPort::MarkParity},
                           {"Espaço", QSerialPort::SpaceParity}};
const Nome kFluxos[] = {{"Nenhum", QSerialPort::NoFlowControl}, {"Hardware", QSerialPort::HardwareControl},
                        {"Software", QSerialPort::SoftwareControl}};
const Nome kParadas[] = {{"1", QSerialPort::OneStop}, {"1.5", QSerialPort::OneAndHalfStop}, {"2", QSerialPort::TwoStop}};

} // namespace

// Returns false and leaves l untouched when the company and station have no row.
bool LeParametroLeitor(double Empresa, const QString& Estacao, ParametroLeitor& l)
{
    db::Params p;
    p.add(QStringLiteral("empresa")).setAsFloat(Empresa);
    p.add(QStringLiteral("estacao"), db::DataType::String).setAsString(Estacao);
    const db::Result r = titulo_receber::sessao().exec(
        QStringLiteral("SELECT /*PRG #6018*/ tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor,"
                       " bits_parada_leitor, paridade_leitor, controle_fluxo_leitor FROM korva_pcp.parametro_balanca"
                       " WHERE codigo_empresa = :empresa AND nome_estacao = :estacao"),
        p);
    if (!r.rows())
        return false;
    // Keeps a null column as an invalid QVariant. AplicaParametroLeitor reads that as empty text,
    // which fails the numeric conversion like any unreadable value.
    const auto valor = [&](int c) { return r.isNull(0, c) ? QVariant() : QVariant(r.text(0, c)); };
    l = {r.text(0, 0), r.text(0, 1), valor(2), valor(3), valor(4), r.text(0, 5), r.text(0, 6)};
    return true;
}

// Works on its own copy of c. A rate, data bits or flow control that cannot be used keeps the
// value c came with, whereas stop bits and parity fall back to fixed values.
ConfiguracaoSerial AplicaParametroLeitor(ConfiguracaoSerial c, const ParametroLeitor& l)
{
    c.porta = l.porta;
    bool ok = false;
    const int velocidade = l.velocidade.toString().toInt(&ok);
    // Only a listed rate is taken: "9600" is applied, "57600" leaves the rate as it was.
    for (qint32 v : kVelocidades)
        if (ok && v == velocidade)
            c.velocidade = v;
    const int dados = l.dados.toString().toInt(&ok);
    if (ok && dados >= 5 && dados <= 8)
        c.dados = QSerialPort::DataBits(dados);
    const double parada = l.parada.toString().toDouble(&ok);
    // "1" gives one stop bit and "1.5" one and a half; everything else, including blank text,
    // gives two.
    c.parada = ok && parada == 1 ? QSerialPort::OneStop : ok && parada == 1.5 ? QSerialPort::OneAndHalfStop
                                                                            : QSerialPort::TwoStop;
    // Space parity is the fallback for unknown text, which is why the loop skips that entry.
    c.paridade = QSerialPort::SpaceParity;
    for (const Nome& n : kParidades)
        if (n.valor != QSerialPort::SpaceParity && l.paridade == QString::fromUtf8(n.texto))
            c.paridade = QSerialPort::Parity(n.valor);
    for (const Nome& n : kFluxos)
        if (l.fluxo == QString::fromUtf8(n.texto))
            c.fluxo = QSerialPort::FlowControl(n.valor);
    return c;
}

TF_ConfiguraPorta::TF_ConfiguraPorta(const ConfiguracaoSerial& a, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ConfiguraPorta"));
    setWindowTitle(QStringLiteral("Configuração da Porta"));
    auto* f = new QFormLayout(this);
    const auto combo = [&](const char* nome, std::initializer_list<std::pair<QString, int>> itens, int atual) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        for (const auto& [t, v] : itens)
            c->addItem(t, v);
        // findData returns -1 for a value not in the list, and qMax turns that into the first
        // entry. The speed list below does the same, so a rate of 57600 would be shown as 2400.
        c->setCurrentIndex(qMax(0, c->findData(atual)));
        return c;
    };
    Porta = new QLineEdit(a.porta, this);
    Porta->setObjectName(QStringLiteral("Porta"));
    // Created empty because its entries come from a table; the selection can only be made after
    // the loop has filled it. Parity, stop bits and flow control follow the same steps.
    Velocidade = combo("Velocidade", {}, 0);
    for (qint32 v : kVelocidades)
        Velocidade->addItem(QString::number(v), v);
    Velocidade->setCurrentIndex(qMax(0, Velocidade->findData(a.velocidade)));
    Dados = combo("Dados", {{QStringLiteral("5"), 5}, {QStringLiteral("6"), 6}, {QStringLiteral("7"), 7}, {QStringLiteral("8"), 8}}, a.dados);
    Paridade = combo("Paridade", {}, 0);
    for (const Nome& n : kParidades)
        Paridade->addItem(QString::fromUtf8(n.texto), n.valor);
    Paridade->setCurrentIndex(qMax(0, Paridade->findData(int(a.paridade))));
    Parada = combo("Parada", {}, 0);
    for (const Nome& n : kParadas)
        Parada->addItem(QString::fromUtf8(n.texto), n.valor);
    Parada->setCurrentIndex(qMax(0, Parada->findData(int(a.parada))));
    Fluxo = combo("Fluxo", {}, 0);
    for (const Nome& n : kFluxos)
        Fluxo->addItem(QString::fromUtf8(n.texto), n.valor);
    Fluxo->setCurrentIndex(qMax(0, Fluxo->findData(int(a.fluxo))));
    f->addRow(QStringLiteral("Porta"), Porta);
    f->addRow(QStringLiteral("Bits por segundo"), Velocidade);
    f->addRow(QStringLiteral("Bits de dados"), Dados);
    f->addRow(QStringLiteral("Paridade"), Paridade);
    f->addRow(QStringLiteral("Bits de parada"), Parada);
    f->addRow(QStringLiteral("Controle de fluxo"), Fluxo);
    auto* botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    f->addRow(botoes);
}

// Reads the value stored with each selected entry, not its caption, so the casts give back the
// QSerialPort values the lists were filled with. The port name is trimmed but not checked, and may
// be empty.
ConfiguracaoSerial TF_ConfiguraPorta::configuracao() const
{
    ConfiguracaoSerial c;
    c.porta = Porta->text().trimmed();
    c.velocidade = Velocidade->currentData().toInt();
    c.dados = QSerialPort::DataBits(Dados->currentData().toInt());
    c.paridade = QSerialPort::Parity(Paridade->currentData().toInt());
    c.parada = QSerialPort::StopBits(Parada->currentData().toInt());
    c.fluxo = QSerialPort::FlowControl(Fluxo->currentData().toInt());
    return c;
}

} // namespace korva
