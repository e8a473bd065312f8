/*
 * Asks for the range and options of a print and hands them to the caller through Metodo_Impressao,
 * Banco, Confirmado and the fields themselves. Each time the dialog is opened, FormShow clears the
 * number fields and Confirmado, then applies the print type to the boleto number fields. Leaving
 * the final load list decides whether the base date can be entered. OK checks the input and sets
 * Confirmado only when it passes, so a caller must test that flag before using the values.
 */
#include "billing/impressao/U_Faturamento_Impressao_Parametros.h"

#include "billing/impressao/BancoImpressao.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/NumEdit.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace korva {

TF_Faturamento_Impressao_Parametros* F_Faturamento_Impressao_Parametros = nullptr;

namespace {

const QString kTodos = u"<Todos>"_s;

// Load lists and banks are codes and go without the thousands separator; the boleto numbers use
// it.
TNumEdit* inteiro(QWidget* dono, const char* nome, bool separador)
{
    auto* e = new TNumEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetDecimals(0);
    e->SetShowSeparator(separador);
    return e;
}

// The window colour for an edit that takes input, the menu's for one that does not.
void habilita(TNumEdit* e, bool sim)
{
    e->setEnabled(sim);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, sim ? QColor(Qt::white) : QColor(0xf0, 0xf0, 0xf0));
    e->setPalette(p);
}

} // namespace

TF_Faturamento_Impressao_Parametros::TF_Faturamento_Impressao_Parametros(QWidget* parent) : TFilter(parent)
{
    setObjectName(u"F_Faturamento_Impressao_Parametros"_s);
    setWindowTitle(u"Impressão"_s);
    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    const auto rotulo = [painel](const QString& t) { return new QLabel(t, painel); };

    lblRomaneioInicial = rotulo(u"Romaneio Inicial"_s);
    Romaneio_Inicial = inteiro(painel, "Romaneio_Inicial", false);
    lblRomaneioFinal = rotulo(u"Romaneio Final"_s);
    Romaneio_Final = inteiro(painel, "Romaneio_Final", false);
    Romaneio_Final->onExit = [this](QObject* s) { Romaneio_FinalExit(s); };
    lblBoleto1 = rotulo(u"Nro. 1º Boleto"_s);
    boleto_1 = inteiro(painel, "boleto_1", true);
    lblBoleto2 = rotulo(u"Confirma Nro. 1º Boleto"_s);
    boleto_2 = inteiro(painel, "boleto_2", true);
    lblBanco = rotulo(u"Banco"_s);
    CurrencyEdit1 = inteiro(painel, "CurrencyEdit1", false);
    CurrencyEdit1->onExit = [this](QObject* s) { CurrencyEdit1Exit(s); };
    CurrencyEdit1->installEventFilter(this);
    b_banco = new ui::SpeedButton(u"..."_s, painel);
    b_banco->setObjectName(u"b_banco"_s);
    b_banco->setToolTip(u"Pesquisa Bancos"_s);
    ui::on(b_banco, &QAbstractButton::clicked, this, [this] { b_bancoClick(b_banco); });
    // Ties the search key to the button, so the button has to exist by this point.
    ui::ligaTeclaBusca(CurrencyEdit1, b_banco);
    Label5 = rotulo(kTodos);
    Label5->setObjectName(u"Label5"_s);
    rgTipoImpressao = new ui::RadioGroup(u"Tipo de Impressão"_s, painel);
    rgTipoImpressao->setObjectName(u"rgTipoImpressao"_s);
    rgTipoImpressao->setItems({u"&Matricial"_s, u"&Laser"_s});
    rgTipoImpressao->setItemIndex(0);
    rgTipoImpressao->onClick = [this](QObject* s) { rgTipoImpressaoClick(s); };
    lblDataBase = rotulo(u"Data Base"_s);
    AdrockDateTimeEdit1 = new QDateEdit(painel);
    AdrockDateTimeEdit1->setObjectName(u"AdrockDateTimeEdit1"_s);
    AdrockDateTimeEdit1->setDisplayFormat(u"dd/MM/yyyy"_s);
    // Stays disabled until Romaneio_FinalExit finds an order in the range that needs the date.
    AdrockDateTimeEdit1->setEnabled(false);

    g->addWidget(lblRomaneioInicial, 0, 0);
    g->addWidget(Romaneio_Inicial, 0, 1);
    g->addWidget(lblRomaneioFinal, 0, 2);
    g->addWidget(Romaneio_Final, 0, 3);
    g->addWidget(lblBoleto1, 1, 0);
    g->addWidget(boleto_1, 1, 1);
    g->addWidget(lblBoleto2, 1, 2);
    g->addWidget(boleto_2, 1, 3);
    g->addWidget(lblBanco, 2, 0);
    g->addWidget(CurrencyEdit1, 2, 1);
    g->addWidget(b_banco, 2, 2);
    g->addWidget(Label5, 2, 3);
    g->addWidget(rgTipoImpressao, 3, 0, 1, 4);
    g->addWidget(lblDataBase, 4, 0);
    g->addWidget(AdrockDateTimeEdit1, 4, 1);
    mainLayout()->addWidget(painel);
}

// The module's unload may free it before the invoicing screen does.
TF_Faturamento_Impressao_Parametros::~TF_Faturamento_Impressao_Parametros()
{
    if (F_Faturamento_Impressao_Parametros == this)
        F_Faturamento_Impressao_Parametros = nullptr;
}

void TF_Faturamento_Impressao_Parametros::MostraCamposBoleto(bool Mostra)
{
    // The choice is kept in its own flag because Qt's isVisible() is false for a child while its
    // window is hidden, so asking the widgets before the dialog is shown would give the wrong
    // answer.
    m_camposBoleto = Mostra;
    for (QWidget* w : std::initializer_list<QWidget*>{lblBoleto1, boleto_1, lblBoleto2, boleto_2, lblBanco, CurrencyEdit1,
                                                      b_banco, Label5, rgTipoImpressao})
        w->setVisible(Mostra);
}

bool TF_Faturamento_Impressao_Parametros::CamposBoletoVisiveis() const { return m_camposBoleto; }

void TF_Faturamento_Impressao_Parametros::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow on those would erase what the user has already typed.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Faturamento_Impressao_Parametros::FormShow(QObject*)
{
    Confirmado = false;
    for (TNumEdit* e : {Romaneio_Inicial, Romaneio_Final, boleto_1, boleto_2, CurrencyEdit1})
        e->clear();
    Label5->setText(kTodos);
    Romaneio_Inicial->setFocus();
    // The print type chosen last time is kept across shows, so its effect on Metodo_Impressao and
    // the boleto fields is applied again here.
    rgTipoImpressaoClick(rgTipoImpressao);
}

void TF_Faturamento_Impressao_Parametros::rgTipoImpressaoClick(QObject*)
{
    // The first item is dot matrix, which needs the number of the first boleto; for laser both
    // number fields are disabled.
    const bool matricial = rgTipoImpressao->itemIndex() == 0;
    Metodo_Impressao = matricial ? u"M"_s : u"L"_s;
    habilita(boleto_1, matricial);
    habilita(boleto_2, matricial);
}

void TF_Faturamento_Impressao_Parametros::CurrencyEdit1Exit(QObject*)
{
    Label5->setText(banco_impressao::Nome(CurrencyEdit1->Value()));
}

void TF_Faturamento_Impressao_Parametros::b_bancoClick(QObject*)
{
    // The label is refreshed only after a choice; a cancelled search leaves code and label as they
    // were.
    if (banco_impressao::Pesquisa(CurrencyEdit1, u"4405"_s))
        CurrencyEdit1Exit(CurrencyEdit1);
}

// The base date counts only when an order of the range is priced by an index.
void TF_Faturamento_Impressao_Parametros::Romaneio_FinalExit(QObject*)
{
    db::Params p;
    p.add(u"inicial"_s).setAsFloat(Romaneio_Inicial->Value());
    p.add(u"final"_s).setAsFloat(Romaneio_Final->Value());
    // Only the existence of a row matters, hence LIMIT 1. NVL counts a price table without an
    // index as index 1, so neither a null nor a 1 enables the date, while an index of 2 does.
    // BETWEEN includes both ends of the range.
    const db::Result r = db::Session::defaultSession()->exec(
        uR"sql(SELECT /*PRG# 4405*/ 1
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
 WHERE P.SEQUENCIAL_ROMANEIO BETWEEN :inicial AND :final
   AND NVL(T.CODIGO_INDICE, 1) <> 1
 LIMIT 1)sql"_s,
        p);
    if (r.rows() > 0) {
        AdrockDateTimeEdit1->setEnabled(true);
        // The default is the server's date, so it does not depend on the workstation's clock.
        AdrockDateTimeEdit1->setDate(DataServidor().date());
    } else {
        // The date itself is not cleared, so the enabled state tells whether it applies.
        AdrockDateTimeEdit1->setEnabled(false);
    }
}

void TF_Faturamento_Impressao_Parametros::B_OKClick(QObject* Sender)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const double inicial = Romaneio_Inicial->Value();
    const double final_ = Romaneio_Final->Value();
    // The failed checks return before the base class sees the click, with Confirmado still false
    // from FormShow.
    if (inicial <= 0 || final_ <= 0) {
        d.error(u"Romaneio inicial e/ou final deve ser maior que ZERO !"_s);
        Romaneio_Inicial->setFocus();
        return;
    }
    // Equal numbers pass: 120 to 120 prints a single load list.
    if (inicial > final_) {
        d.error(u"Romaneio inicial não pode ser maior que o final !"_s);
        Romaneio_Inicial->setFocus();
        return;
    }
    // Prints without boletos must skip these checks. Their number fields are hidden and cleared at
    // show, so with "M" selected the first check would stop the user over a field that is not on
    // the screen.
    if (m_camposBoleto) {
        if (Metodo_Impressao == u"M" && boleto_1->Value() == 0) {
            d.error(u"Digite o número do primeiro boleto!"_s);
            boleto_1->setFocus();
            return;
        }
        // The number is typed twice to catch slips: 1500 against 1050 clears both fields, and both
        // must be typed again.
        if (boleto_1->Value() != boleto_2->Value()) {
            d.warning(u"Número do boleto não confere! Digite novamente!"_s);
            boleto_1->clear();
            boleto_2->clear();
            boleto_1->setFocus();
            return;
        }
        if (Metodo_Impressao == u"L" && CurrencyEdit1->Value() == 0) {
            d.error(u"Na Impressão a Laser não é permitido o banco 0!"_s);
            CurrencyEdit1->setFocus();
            return;
        }
    }
    // The results are stored before the base class handles OK, so they are in place once it ends
    // the dialog.
    Banco = CurrencyEdit1->Value();
    Confirmado = true;
    TFilter::B_OKClick(Sender);
}

void TF_Faturamento_Impressao_Parametros::B_CancelaClick(QObject* Sender)
{
    // Banco is not reset here and may still hold the bank of an earlier confirmation; Confirmado
    // tells whether it counts.
    Confirmado = false;
    TFilter::B_CancelaClick(Sender);
}

} // namespace korva
