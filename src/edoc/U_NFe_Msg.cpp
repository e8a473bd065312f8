/*
 * Builds and drives a small modal notice that lists the invoices for which no NF-e file came out,
 * with a collapsible hint on what to check. The constructor makes the widgets, preencher_grid
 * copies the failure rows in, and showing the form folds the hint away. The hint button changes
 * the panel, its own caption and the window height together, so those three have to stay in step.
 */
#include "edoc/U_NFe_Msg.h"

#include "edoc/U_NFe.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korva {

// Points at the form in use; the destructor resets it so that it does not dangle.
TF_NFe_Msg* F_NFe_Msg = nullptr;

namespace {

// Window heights with the hint folded and unfolded.
constexpr int kAlturaFechada = 233;
constexpr int kAlturaAberta = 370;

} // namespace

TF_NFe_Msg::TF_NFe_Msg(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_NFe_Msg"));
    setWindowTitle(QStringLiteral("Atenção"));
    Label1 = new QLabel(QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    mainLayout()->addWidget(Label1);

    StringGrid1 = new QTableWidget(0, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mainLayout()->addWidget(StringGrid1);

    auto* botoes = new QHBoxLayout;
    BitBtn_Dica = new QPushButton(QStringLiteral("Dica >>"), this);
    BitBtn_Dica->setObjectName(QStringLiteral("BitBtn_Dica"));
    BitBtn_Ok = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    botoes->addWidget(BitBtn_Dica);
    botoes->addStretch();
    botoes->addWidget(BitBtn_Ok);
    mainLayout()->addLayout(botoes);

    Panel_Dica = new QWidget(this);
    Panel_Dica->setObjectName(QStringLiteral("Panel_Dica"));
    auto* dica = new QVBoxLayout(Panel_Dica);
    dica->setContentsMargins(0, 0, 0, 0);
    Memo_Dica = new QPlainTextEdit(Panel_Dica);
    Memo_Dica->setObjectName(QStringLiteral("Memo_Dica"));
    Memo_Dica->setReadOnly(true);
    Memo_Dica->setPlainText(
        QStringLiteral("Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota "
                       "Fiscal. Verifique:\n"
                       "- O CEP da empresa, do cliente ou do fornecedor deve ser um CEP cadastrado, e a cidade do CEP "
                       "cadastrado deve estar preenchida."));
    dica->addWidget(Memo_Dica);
    mainLayout()->addWidget(Panel_Dica);

    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { BitBtn_OkClick(BitBtn_Ok); });
    connect(BitBtn_Dica, &QPushButton::clicked, this, [this] { BitBtn_DicaClick(BitBtn_Dica); });
    resize(500, kAlturaFechada);
}

TF_NFe_Msg::~TF_NFe_Msg()
{
    // Another instance may have taken the pointer meanwhile, so it is cleared only if it is this
    // one.
    if (F_NFe_Msg == this)
        F_NFe_Msg = nullptr;
}

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, int mtx_linha)
{
    StringGrid1->setRowCount(mtx_linha);
    StringGrid1->setColumnWidth(0, 100);
    StringGrid1->setColumnWidth(1, 60);
    StringGrid1->setColumnWidth(2, 326);
    // The matrix counts its rows from 1 and the listed data starts at its column 2, while the
    // table counts from 0: r = 1, c = 0 puts mtx_nota(1, 2) in cell (0, 0). The table takes
    // ownership of the items.
    for (int r = 1; r <= mtx_linha; ++r)
        for (int c = 0; c < 3; ++c)
            StringGrid1->setItem(r - 1, c, new QTableWidgetItem(mtx_nota(r, c + 2)));
}

void TF_NFe_Msg::FormShow(QObject*)
{
    Panel_Dica->hide();
    BitBtn_Dica->setText(QStringLiteral("Dica >>"));
    resize(width(), kAlturaFechada);
    BitBtn_Dica->setFocus();
}

void TF_NFe_Msg::showEvent(QShowEvent* event)
{
    // Runs on showing, so a notice opened again starts folded whatever state it was left in.
    Form::showEvent(event);
    FormShow(this);
}

void TF_NFe_Msg::BitBtn_OkClick(QObject*) { setModalResult(Accepted); }

void TF_NFe_Msg::BitBtn_DicaClick(QObject*)
{
    // isHidden reads the panel's own flag, so the answer does not depend on whether the form
    // itself is on screen.
    const bool mostrar = Panel_Dica->isHidden();
    Panel_Dica->setVisible(mostrar);
    BitBtn_Dica->setText(mostrar ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    resize(width(), mostrar ? kAlturaAberta : kAlturaFechada);
}

} // namespace korva
