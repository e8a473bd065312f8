/*
 * Copies a bar-code type and its field rows to a bank that the user types or searches for. Leaving
 * the bank field only shows the bank's name; the check that counts is made in B_OKClick, which
 * then hands the code to CopiaTipo. The source is known by idTipoCodBarOrigem alone, which starts
 * at 0 and has to be set before OK is pressed. The search window is a shared global, so it is set
 * up anew for each search.
 */
#include "banking/banco/U_Copia_Config_Boleto.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>

namespace korva {

namespace {

// The new type takes the source's description but never its default mark.
const QString kCopiaTipo = QStringLiteral(R"sql(INSERT /*PRG #3564*/ INTO KORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)
SELECT :ID_NOVO, :CODIGO_BANCO_DESTINO, DESCRICAO FROM KORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR_ORIGEM)sql");
// Runs after kCopiaTipo, because its rows carry the :ID_NOVO stored there. Each copy draws its own
// key from the sequence and takes the target bank; order, name, position, size and kind come over
// unchanged.
const QString kCopiaCampos = QStringLiteral(R"sql(INSERT /*PRG #3564*/ INTO KORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,
       CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)
SELECT nextval('korva_fin.sq_config_boleto'), :ID_NOVO, :CODIGO_BANCO_DESTINO, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO,
       TAMANHO, TIPO
  FROM KORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR_ORIGEM ORDER BY SEQUENCIAL_CONFIG_BOLETO)sql");

} // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Copia_Config_Boleto"));
    setWindowTitle(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    auto* corpo = new QWidget(this);
    auto* f = new QFormLayout(corpo);
    L_BancoOrigem = new QLabel(corpo);
    L_BancoOrigem->setObjectName(QStringLiteral("L_BancoOrigem"));
    f->addRow(QStringLiteral("Banco Origem"), L_BancoOrigem);
    L_TipoCodBarOrigem = new QLabel(corpo);
    L_TipoCodBarOrigem->setObjectName(QStringLiteral("L_TipoCodBarOrigem"));
    f->addRow(QStringLiteral("Tipo de CodBar"), L_TipoCodBarOrigem);
    edtBanco = new ui::Edit(corpo);
    edtBanco->setObjectName(QStringLiteral("edtBanco"));
    // Limits typing to 0 to 99999, but an empty field still gets through, which is why B_OKClick
    // tests for it.
    edtBanco->setValidator(new QIntValidator(0, 99999, edtBanco));
    edtBanco->setFixedWidth(70);
    edtBanco->onExit = [this](QObject*) { edtBancoExit(); };
    btnPesquisaBanco = new ui::SpeedButton(QStringLiteral("..."), corpo);
    btnPesquisaBanco->setObjectName(QStringLiteral("btnPesquisaBanco"));
    ui::on(btnPesquisaBanco, &QAbstractButton::clicked, this, [this] { btnPesquisaBancoClick(); });
    ui::ligaTeclaBusca(edtBanco, btnPesquisaBanco);
    L_NomeBanco = new QLabel(corpo);
    L_NomeBanco->setObjectName(QStringLiteral("L_NomeBanco"));
    auto* h = new QHBoxLayout;
    h->addWidget(edtBanco);
    h->addWidget(btnPesquisaBanco);
    h->addWidget(L_NomeBanco, 1);
    f->addRow(QStringLiteral("Banco Destino"), h);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 180);
}

// Refreshes the name label only. An empty field converts to 0 and clears the label without a
// query; an unknown code leaves it blank with no message, as the refusal waits for OK.
void TF_Copia_Config_Boleto::edtBancoExit()
{
    const int codigo = edtBanco->text().toInt();
    L_NomeBanco->setText(codigo == 0 ? QString()
                                     : BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                  QStringLiteral("CODIGO_BANCO"), QString(), codigo)
                                           .toString());
}

void TF_Copia_Config_Boleto::btnPesquisaBancoClick()
{
    ui::setActiveControl(this, edtBanco);
    // Created at the first search and then kept for later ones, so the query and both settings
    // below are replaced before each Open.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT /*PRG #3564*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KORVA_FIN.BANCO"
                                   " WHERE NOME LIKE :WordSearch ORDER BY NOME"));
    // Second column of the SELECT, the bank's code; the name in the first is what the search runs
    // on.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    // Null means nothing was chosen, and the code typed before is kept.
    if (escolhido.isNull())
        return;
    edtBanco->setText(escolhido.toString());
    // Setting the text does not leave the field, so the name is refreshed by hand.
    edtBancoExit();
}

// Copies the type row, then its fields, under one new id. If the source type no longer exists,
// nothing is inserted and the result is still true. Any standard exception gives a warning and
// false.
bool TF_Copia_Config_Boleto::CopiaTipo(double CodigoBancoDestino)
{
    db::Session& s = *db::Session::defaultSession();
    // Only a transaction opened here is committed or rolled back here; one already running stays
    // in the hands of whoever started it.
    const bool minha = !s.inTransaction();
    if (minha)
        s.startTransaction();
    try {
        db::Query existe;
        existe.setSql(QStringLiteral("SELECT /*PRG #3564*/ 1 FROM KORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID"));
        existe.paramByName(QStringLiteral("ID")).setAsFloat(idTipoCodBarOrigem);
        existe.open();
        if (!existe.isEmpty()) {
            // Drawn once, before the loop, because both statements need the same id to tie the
            // fields to the new type.
            const double novo = ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TIPO_CODBAR"));
            // The order matters: type first, fields second. Both texts use the same three
            // parameters, so one loop body serves them.
            for (const QString& sql : {kCopiaTipo, kCopiaCampos}) {
                db::Query q;
                q.setSql(sql);
                q.paramByName(QStringLiteral("ID_NOVO")).setAsFloat(novo);
                q.paramByName(QStringLiteral("CODIGO_BANCO_DESTINO")).setAsFloat(CodigoBancoDestino);
                q.paramByName(QStringLiteral("ID_TIPO_CODBAR_ORIGEM")).setAsFloat(idTipoCodBarOrigem);
                q.execSQL();
            }
        }
        // Inside the try, so a commit that fails also ends in the rollback and the warning.
        if (minha)
            s.commit();
        return true;
    } catch (const std::exception& e) {
        if (minha)
            s.rollback();
        ui::Dialogs::instance().warning(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\n\r\n") +
                                        QString::fromUtf8(e.what()));
        return false;
    }
}

void TF_Copia_Config_Boleto::B_OKClick(QObject* Sender)
{
    // Taking the focus away makes the field's exit run before the code is read.
    ui::setActiveControl(this, nullptr);
    TFilter::B_OKClick(Sender);
    const QString codigo = edtBanco->text().trimmed();
    // Asks for the code itself and not the name, so null means the bank is missing and never just
    // a bank without a name. The empty test comes first and spares the query.
    if (codigo.isEmpty() || BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                                       QStringLiteral("CODIGO_BANCO"), QString(), codigo.toDouble())
                                .isNull()) {
        ui::Dialogs::instance().warning(QStringLiteral("Banco Destino informado (") + codigo +
                                            QStringLiteral(") não encontrado !\r\nInforme um Banco válido!"),
                                        QStringLiteral(".:: Advertência ::."));
        return;
    }
    // The result can be dropped, since CopiaTipo has already told the user about a failure.
    CopiaTipo(codigo.toDouble());
}

} // namespace korva
