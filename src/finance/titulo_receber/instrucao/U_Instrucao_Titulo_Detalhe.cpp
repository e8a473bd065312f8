/*
 * Builds the dialog that fills in one instruction row through controls bound to the caller's
 * DataSource. Showing it stamps the date, and OK copies complement and observation to the row and
 * then checks the complement against the type registered for the instruction code typed on the
 * main screen. That code is read through the global F_Instrucao_Titulo, so the main screen must
 * exist before OK is pressed. Only a complement that passes reaches the accepted result.
 */
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo_Detalhe.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "framework/FormKeyboard.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditMask.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QDate>
#include <QFormLayout>
#include <QLocale>
#include <QMenu>

#include <tuple>

namespace korva {

// Starts null and the constructor does not fill it in, so whoever creates the dialog must assign
// it before using it through this pointer.
TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe = nullptr;

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(ui::DataSource* Instrucao, QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    resize(460, 300);
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(this);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDataSource(Instrucao);
    AdrockDBDateTimeEdit1->setDataField(QStringLiteral("DATA"));
    DBEdit1 = new ui::DBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setDataSource(Instrucao);
    DBEdit1->setDataField(QStringLiteral("COMPLEMENTO"));
    DBEdit1->setMaxLength(30);
    DBMemo1 = new ui::DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(Instrucao);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Data"), AdrockDBDateTimeEdit1);
    campos->addRow(QStringLiteral("Complemento"), DBEdit1);
    campos->addRow(QStringLiteral("Observação"), DBMemo1);
    mainLayout()->addLayout(campos);
    // Insert and Esc press the buttons while they are enabled.
    auto* menu = new QMenu(this);
    for (auto [nome, legenda, tecla, botao] :
         {std::tuple{"OK1", QStringLiteral("&OK"), QKeySequence(Qt::Key_Insert), B_OK},
          std::tuple{"Cancela1", QStringLiteral("&Cancela"), QKeySequence(Qt::Key_Escape), B_Cancela}}) {
        QAction* item = menu->addAction(legenda);
        item->setObjectName(QString::fromLatin1(nome));
        item->setShortcut(tecla);
        // A plain copy of the pointer, because a structured binding cannot be captured by a lambda
        // before C++20.
        ui::SpeedButton* b = botao;
        ui::on(item, &QAction::triggered, this, [b] {
            if (b->isEnabled())
                b->click();
        });
    }
    FormKeyboard::setPopupMenu(this, menu);
}

void TF_Instrucao_Titulo_Detalhe::setMascaraComplemento(const QString& Mascara)
{
    // An empty mask skips the parser and clears the previous one, so a mask set for one
    // instruction does not linger for the next.
    DBEdit1->setInputMask(Mascara.isEmpty() ? QString() : ui::EditMask::parse(Mascara).inputMask);
}

void TF_Instrucao_Titulo_Detalhe::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    FormShow(this);
}

// A dialog-entered instruction carries the server's date.
void TF_Instrucao_Titulo_Detalhe::FormShow(QObject*)
{
    // The field may have been disabled from outside, and a disabled widget cannot take the focus.
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    db::Field& data = DBEdit1->dataSource()->dataset()->fieldByName(QStringLiteral("DATA"));
    // Only the day is kept: a null QTime makes QDateTime start at midnight. This runs at every
    // show, so reopening the dialog on a row replaces the date it had.
    data.setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    AdrockDBDateTimeEdit1->setEnabled(false);
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Dataset& linha = *DBEdit1->dataSource()->dataset();
    const QString complemento = DBEdit1->text();
    linha.fieldByName(QStringLiteral("COMPLEMENTO")).setAsString(complemento);
    linha.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(DBMemo1->text());
    db::Params p;
    // Blank or non-numeric text becomes 0 here and is then looked up like any other code.
    p.add(QStringLiteral("codigo")).setAsFloat(F_Instrucao_Titulo->Edit_Instrucao->text().trimmed().toDouble());
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG# 4075*/ TIPO_COMPLEMENTO FROM KORVA_FIN.instrucao_cobranca"
                       " WHERE codigo_instrucao_cobranca = :codigo"),
        p);
    // An unknown code gives an empty type. Empty, or anything but D and N, means the complement is
    // accepted as typed.
    const QString tipo = r.rows() ? r.text(0, 0) : QString();
    if (tipo == QLatin1String("D")) {
        // The calendar is checked as well as the layout: 29/02/2024 passes, 29/02/2023 does not.
        if (!QDate::fromString(complemento.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            d.error(QStringLiteral("Data inválida. Por favor, verifique!"));
            DBEdit1->setFocus();
            // The checks rely on Abort leaving the method; if it returned, control would run on to
            // the accepted result below.
            ui::Abort();
        }
    } else if (tipo == QLatin1String("N")) {
        bool ok = false;
        // Read with Brazilian separators, so "1.234,50" is 1234.5. Blank text fails the conversion
        // and is refused, while a typed 0 passes both this test and the next.
        const double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(complemento.trimmed(), &ok);
        if (!ok) {
            d.error(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(complemento.trimmed()));
            DBEdit1->setFocus();
            ui::Abort();
        }
        if (valor < 0) {
            d.error(QStringLiteral("Não são permitidos valores negativos!"));
            DBEdit1->setFocus();
            ui::Abort();
        }
    }
    setModalResult(Accepted);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(QObject*)
{
    setModalResult(Rejected);
}

} // namespace korva
