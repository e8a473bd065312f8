// The freight's origin and destination cities on the transport tab.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

namespace korva {

namespace {

// The city register's key is CODIGO_CIDADE, which the XML import also writes.
const char* const kSqlCidades = R"sql(SELECT /*PRG #1754*/ C.CODIGO_CIDADE "Código", C.DESCRICAO "Cidade", C.UF
  FROM KORVA_FIN.CIDADE C)sql";

} // namespace

// Adds one row holding both cities to the layout PnlTransporte already has, so the panel and its
// layout must exist before the call; montaTela therefore calls this after montaTransporte.
void TF_Nota_Entrada_Detalhe_Novo::montaCidades()
{
    auto* linha = new QWidget(PnlTransporte);
    linha->setObjectName(QStringLiteral("pnCidades"));
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    // Builds the label, edit, button and name text of one city. The last three parameters are
    // references to the member pointers, so DBEdit19, DBEdit22, their buttons and their texts are
    // assigned by these calls and may be used only below them.
    auto cidade = [this, linha, h](const char* rotulo, const char* nomeRotulo, const char* nome, const char* campo,
                                   const char* nomeBotao, const char* nomeTexto, ui::DBEdit*& edit,
                                   ui::SpeedButton*& botao, QLabel*& texto) {
        auto* l = new QLabel(QString::fromUtf8(rotulo), linha);
        l->setObjectName(QLatin1String(nomeRotulo));
        edit = new ui::DBEdit(linha);
        edit->setObjectName(QLatin1String(nome));
        edit->setDataSource(Lista->DS_Nota_Entrada);
        edit->setDataField(QLatin1String(campo));
        edit->setFixedWidth(70);
        botao = new ui::SpeedButton(QStringLiteral("..."), linha);
        botao->setObjectName(QLatin1String(nomeBotao));
        botao->setToolTip(QStringLiteral("Pesquisar Cidade"));
        botao->setFixedWidth(24);
        texto = new QLabel(linha);
        texto->setObjectName(QLatin1String(nomeTexto));
        texto->setMinimumWidth(160);
        for (QWidget* w : std::initializer_list<QWidget*>{l, edit, botao, texto})
            h->addWidget(w);
    };
    cidade("Cidade Origem", "lblCidadeOrigem", "DBEdit19", "ORIGEM_FRETE", "btnCidadeOrigem", "DBText3", DBEdit19,
           btnCidadeOrigem, DBText3);
    cidade("Cidade Destino", "lblCidadeDestino", "DBEdit22", "DESTINO_FRETE", "btnCidadeDestino", "DBText20",
           DBEdit22, btnCidadeDestino, DBText20);
    h->addStretch(1);
    PnlTransporte->layout()->addWidget(linha);

    DBEdit19->onExit = [this](QObject* s) { DBEdit19Exit(s); };
    DBEdit22->onExit = [this](QObject* s) { DBEdit22Exit(s); };
    ui::on(btnCidadeOrigem, &QAbstractButton::clicked, this, [this] { btnCidadeOrigemClick(btnCidadeOrigem); });
    ui::on(btnCidadeDestino, &QAbstractButton::clicked, this, [this] { btnCidadeDestinoClick(btnCidadeDestino); });
    ui::ligaTeclaBusca(DBEdit19, btnCidadeOrigem);
    ui::ligaTeclaBusca(DBEdit22, btnCidadeDestino);
    // The names follow the row as it is shown, reread or typed.
    const auto mostra = [this](db::Field*) {
        db::Query& n = Nota();
        // Uses findField, so a closed query or a row source without the joined column gives an
        // empty label instead of an error.
        const auto texto = [&n](const char* campo) {
            db::Field* f = n.active() ? n.findField(QLatin1String(campo)) : nullptr;
            return f ? f->asString() : QString();
        };
        DBText3->setText(texto("CID_ORIG_DESC"));
        DBText20->setText(texto("CID_DEST_DESC"));
    };
    // This is where the two name labels get their text. The exit handlers change only the
    // description fields, and the labels pick that up through dataChange.
    ui::on(Lista->DS_Nota_Entrada, &ui::DataSource::dataChange, this, mostra);
}

// Shared by both search buttons. The edit tells which field receives the code, and saida is that
// edit's exit handler, so a picked city goes through the same name lookup as a typed one.
void TF_Nota_Entrada_Detalhe_Novo::cidadeEscolhida(ui::DBEdit* edit, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(QObject*))
{
    db::Query& n = Nota();
    edit->setFocus();
    // One search window serves the whole program: it is created at the first search and reused
    // afterwards.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhida = F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlCidades), 1, 2, 1, pgWordSearch);
    // A null result means that no city was chosen. The dataset state is tested as well, so on a
    // row that is only being viewed the search can be used but its result is dropped.
    if (escolhida.isNull() || (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert))
        return;
    // The code has to be in the row before saida runs, because descreveCidade reads it from the
    // field and not from the edit's text.
    n.fieldByName(edit->dataField()).setValue(escolhida);
    (this->*saida)(edit);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(QObject*)
{
    cidadeEscolhida(DBEdit19, &TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(QObject*)
{
    cidadeEscolhida(DBEdit22, &TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit);
}

// A city that does not exist leaves the name empty, without a message.
void TF_Nota_Entrada_Detalhe_Novo::descreveCidade(const char* campo, const char* descricao)
{
    db::Query& n = Nota();
    if (!n.active() || (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert))
        return;
    const db::Field& codigo = n.fieldByName(QLatin1String(campo));
    // An empty code gives a null name without a database lookup, so clearing the code also clears
    // the name stored in the row.
    const QVariant nome = codigo.isNull() ? QVariant()
                                          : BuscaValor(QStringLiteral("KORVA_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("CODIGO_CIDADE"), QString(), codigo.value());
    db::Field& d = n.fieldByName(QLatin1String(descricao));
    // Value and nullness are both compared, so the field is written when either differs. Leaving
    // the edit with nothing changed writes nothing to the row.
    if (d.value() != nome || d.isNull() != nome.isNull())
        d.setValue(nome);
}

// Runs when the user leaves the edit and also straight after a pick in cidadeEscolhida.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(QObject*)
{
    descreveCidade("ORIGEM_FRETE", "CID_ORIG_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(QObject*)
{
    descreveCidade("DESTINO_FRETE", "CID_DEST_DESC");
}

} // namespace korva
