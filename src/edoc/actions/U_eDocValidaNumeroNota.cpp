/*
 * Asks for an invoice number and goes on to the base class's confirmation only when the typed
 * value equals v_numero_nota, which the caller sets beforehand; a mismatch leaves by exception.
 */
#include "edoc/actions/U_eDocValidaNumeroNota.h"

#include "core/EConvertError.h"
#include "core/Excecao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korva {

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_eDocValidaNumeroNota"));
    setWindowTitle(QStringLiteral("Formulário de Confirmação"));
    GroupBox1 = new QGroupBox(QStringLiteral("Informe o Número da Nota"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* linha = new QHBoxLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("Número"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    linha->addWidget(Label1);
    linha->addWidget(Edit1, 1);
    mainLayout()->addWidget(GroupBox1);
    resize(300, 110);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(QObject* Sender)
{
    const QString texto = Edit1->text();
    if (texto.isEmpty()) {
        Edit1->setFocus();
        throw Exception(QStringLiteral("É necessário informar o número da Nota!"));
    }
    // Spaces alone pass the empty test above but fail here. The comparison below is by value, so
    // with 1234 expected both "001234" and " 1234 " are accepted, while "12a" raises the
    // conversion error.
    bool ok = false;
    const double numero = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw EConvertError::invalidFloat(texto);
    // Fifteen significant digits keep an expected 12345678 in plain notation; the default six
    // would show 1.23457e+07.
    if (numero != v_numero_nota)
        throw Exception(QStringLiteral("O Número de Documento informado (") + texto +
                        QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                        QString::number(v_numero_nota, 'g', 15) + QStringLiteral("). Por favor, verifique!"));
    TFilter5::SpeedButton2Click(Sender);
}

} // namespace korva
