/*
 * Builds a fixed-size modal warning and fills it from the invoice header and item rows. The
 * constructor creates every widget once and copies most row values into read-only boxes, so later
 * changes to the rows don't reach them. ChamaTela then picks the groups to show, reads nature and
 * regime from the header at that moment, and has arruma stack what is visible before the dialog
 * opens. The header query is kept by reference and must outlive the dialog; the item query is read
 * in the constructor alone.
 */
#include "inbound/item/rules/U_MsgRegraNaoLocalizada.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace korva {

TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada = nullptr;

namespace {

constexpr int kLargura = 618;
constexpr int kTopo = 164;   // the white band and the item group
constexpr int kBotoes = 32;  // the button strip
constexpr int kEspaco = 5;

// x and y place the caption; the edit sits 15 below it and is 21 tall, so a box takes 36 in
// height. An empty caption still takes its 15, which keeps uncaptioned boxes level with their
// neighbours. Both widgets belong to pai.
QLineEdit* caixa(QWidget* pai, const QString& rotulo, const QString& texto, int x, int y, int w)
{
    auto* l = new QLabel(rotulo, pai);
    l->setGeometry(x, y, w, 15);
    auto* e = new QLineEdit(texto, pai);
    e->setGeometry(x, y + 15, w, 21);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// A column the query lacks gives an empty text, and so a blank box; the reads made directly
// through fieldByName don't have this check.
QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

} // namespace

// A code outside 1 to 4 gives an empty text, which leaves the box blank.
QString TF_MsgRegraNaoLocalizada::TextoNatureza(int natureza)
{
    switch (natureza) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return {};
    }
}

QString TF_MsgRegraNaoLocalizada::TextoEnquadramento(int enquadramento)
{
    switch (enquadramento) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return {};
    }
}

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(QWidget* owner, db::Query& Nota, db::Query& Item)
    : QDialog(owner), m_nota(Nota)
{
    setObjectName(QStringLiteral("F_MsgRegraNaoLocalizada"));
    setWindowTitle(QStringLiteral("ATENÇÃO"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing hides the dialog without deleting it, so ChamaTela can run again on the same object.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* faixa = new QWidget(this);
    faixa->setGeometry(0, 0, kLargura, 60);
    faixa->setAutoFillBackground(true);
    QPalette p = faixa->palette();
    p.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(p);
    auto* icone = new QLabel(faixa);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icone->setGeometry(12, 14, 32, 32);
    auto* aviso = new QLabel(QStringLiteral("Não foram localizadas todas as Regras de Impostos necessárias para "
                                            "realizar a entrada desse produto."),
                             faixa);
    aviso->setObjectName(QStringLiteral("lblAviso"));
    aviso->setWordWrap(true);
    aviso->setGeometry(56, 8, kLargura - 64, 44);

    const QString ncm = campo(Item, "CODIGO_NCM");
    const QString fornecedor = campo(Nota, "CODIGO_FORNECEDOR");
    const QString razao = campo(Nota, "RAZAO_SOCIAL_FORNECEDOR");
    gbItem = new QGroupBox(QStringLiteral(" Ítem da Nota Entrada "), this);
    // The item group starts at 64 and is 164 - 64 - 5 = 95 tall, so it ends at 159 and leaves one
    // gap of 5 before the first tax group.
    gbItem->setGeometry(5, 64, kLargura - 10, kTopo - 64 - kEspaco);
    caixa(gbItem, QStringLiteral("Data Entrada"), Nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")), 8, 16, 90);
    caixa(gbItem, QStringLiteral("Categoria"), campo(Nota, "SEQUENCIAL_CATEGORIA"), 104, 16, 60);
    caixa(gbItem, QString(), campo(Nota, "NOME_CATEGORIA"), 168, 16, 430);
    caixa(gbItem, QStringLiteral("Produto"), campo(Item, "CODIGO_MATERIAL"), 8, 54, 90);
    caixa(gbItem, QString(), campo(Item, "NOME_MATERIAL"), 104, 54, 494);

    gbICMS = new QGroupBox(QStringLiteral(" Regra de ICMS não localizada "), this);
    gbICMS->setObjectName(QStringLiteral("gbICMS"));
    gbICMS->resize(kLargura - 10, 125);
    caixa(gbICMS, QStringLiteral("UF Origem"), campo(Nota, "UF_CLIENTE_FORNECEDOR"), 8, 16, 70);
    caixa(gbICMS, QStringLiteral("UF Destino"), campo(Nota, "UF_EMPRESA"), 84, 16, 70);
    caixa(gbICMS, QStringLiteral("NCM"), ncm, 160, 16, 120);
    DBEdit6 = caixa(gbICMS, QStringLiteral("Natureza"), QString(), 8, 62, 200);
    DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
    DBEdit7 = caixa(gbICMS, QStringLiteral("Enquadramento"), QString(), 214, 62, 200);
    DBEdit7->setObjectName(QStringLiteral("DBEdit7"));

    // The NCM and the supplier, a row of the IPI and PIS/COFINS groups.
    auto linhaFornecedor = [&](QGroupBox* g, int y) {
        caixa(g, QStringLiteral("NCM"), ncm, 8, y, 120);
        caixa(g, QStringLiteral("Fornecedor"), fornecedor, 134, y, 70);
        caixa(g, QString(), razao, 210, y, 388);
    };
    gbIPI = new QGroupBox(QStringLiteral(" Regra de IPI não localizada "), this);
    gbIPI->setObjectName(QStringLiteral("gbIPI"));
    gbIPI->resize(kLargura - 10, 70);
    linhaFornecedor(gbIPI, 16);

    gbPISCOFINS = new QGroupBox(QStringLiteral(" Regra de PIS/COFINS não localizada "), this);
    gbPISCOFINS->setObjectName(QStringLiteral("gbPISCOFINS"));
    gbPISCOFINS->resize(kLargura - 10, 88);
    linhaFornecedor(gbPISCOFINS, 14);
    DBEdit15 = caixa(gbPISCOFINS, QStringLiteral("Enquadramento"), QString(), 8, 50, 200);
    DBEdit15->setObjectName(QStringLiteral("DBEdit15"));

    cxButton1 = new QPushButton(QStringLiteral("OK"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setDefault(true);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::accept);
    arruma();
}

// The visible groups stacked under the item group; the window as tall as they need.
void TF_MsgRegraNaoLocalizada::arruma()
{
    // With ICMS and PIS/COFINS missing, ICMS goes at 164, PIS/COFINS at 164 + 125 + 5 = 294, and y
    // ends at 294 + 88 + 5 = 387; the window is then 387 + 32 = 419 tall.
    int y = kTopo;
    for (QGroupBox* g : {gbICMS, gbIPI, gbPISCOFINS}) {
        // isHidden reads the group's own flag. isVisible would be false for every group while the
        // dialog itself is not yet shown, and nothing would be stacked.
        if (g->isHidden())
            continue;
        g->move(5, y);
        y += g->height() + kEspaco;
    }
    cxButton1->setGeometry(kLargura - 90, y + 3, 80, 25);
    setFixedSize(kLargura, y + kBotoes);
    // Centred after the resize, because rect() must already have the new height.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS)
{
    // Visibility has to be set before arruma runs, since it skips hidden groups.
    gbICMS->setVisible(FaltaICMS);
    gbIPI->setVisible(FaltaIPI);
    gbPISCOFINS->setVisible(FaltaPISCOFINS);
    DBEdit6->setText(TextoNatureza(m_nota.fieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO")).asInteger()));
    const QString enquadramento = TextoEnquadramento(m_nota.fieldByName(QStringLiteral("ENQUADRAMENTO")).asInteger());
    DBEdit7->setText(enquadramento);
    DBEdit15->setText(enquadramento);
    arruma();
    cxButton1->setFocus();
    ui::Dialogs::instance().showModal(this);
}

} // namespace korva
