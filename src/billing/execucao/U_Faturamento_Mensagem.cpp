/*
 * Shows a frameless box of fixed size and keeps the reply in confirma. The two buttons lead to
 * BitBtn3Click and BitBtn2Click, which store true or false before closing, so the reply can be
 * read once the box is closed. With BitBtn3 hidden, FormKeyPress sends Enter down the same path as
 * BitBtn2.
 */
#include "billing/execucao/U_Faturamento_Mensagem.h"

#include "ui/Connect.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

TF_Faturamento_Mensagem* F_Faturamento_Mensagem = nullptr;

namespace {

QLabel* linha(QWidget* pai, const char* nome, int topo)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(13, topo, 566, 20);
    return l;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, int esquerda)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(esquerda, 96, 75, 25);
    return b;
}

} // namespace

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Mensagem"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(592, 146);
    setKeyPreview(true);
    // Placed by hand, as designed: the buttons move when the box changes mode.
    Label1 = linha(this, "Label1", 24);
    Label2 = linha(this, "Label2", 52);
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("&Sim"), 200);
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral("&Não"), 320);
    ui::on(BitBtn3, &QAbstractButton::clicked, this, [this] { BitBtn3Click(BitBtn3); });
    ui::on(BitBtn2, &QAbstractButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
}

TF_Faturamento_Mensagem::~TF_Faturamento_Mensagem()
{
    // The global may point to another instance by now, so it is reset only when it still points to
    // this one.
    if (F_Faturamento_Mensagem == this)
        F_Faturamento_Mensagem = nullptr;
}

void TF_Faturamento_Mensagem::BitBtn3Click(QObject*)
{
    confirma = true;
    close();
}

void TF_Faturamento_Mensagem::BitBtn2Click(QObject*)
{
    confirma = false;
    close();
}

// isHidden tells whether the button itself was hidden; isVisible would also be false while the
// whole box is not yet shown.
void TF_Faturamento_Mensagem::FormKeyPress(QObject*, QChar& Key)
{
    // With only the leave button, Enter leaves.
    if (Key == QChar(u'\r') && BitBtn3->isHidden()) {
        // Key is a reference, so the caller gets a null character back.
        Key = QChar();
        BitBtn2Click(this);
    }
}

} // namespace korva
