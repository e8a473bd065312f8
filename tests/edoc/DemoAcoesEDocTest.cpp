/*
 * Takes load list 1085 through the centre: it sends the list, mails and exports one invoice, then
 * voids a range of numbers. All clicks happen inside the callback given to expectModal, which is
 * registered before gerenciarRomaneio is called. Each dialog a button raises is queued ahead of
 * the click that raises it. The outcome is read afterwards from the requests the fake manager
 * recorded, the files in a temporary folder and the voiding table.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_Inutilizacao_eDoc.h"
#include "support/FakeDocumentManager.h"
#include "support/GerenciadorDemo.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "DemoEDoc.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korva {
namespace demo_acoes_b {

// Company 3 of the demo, as scripts/run shows it with "--company 3".
class DemoAcoesEDocTest : public test::DemoEDocBase {
protected:
    void SetUp() override
    {
        DemoEDocBase::SetUp();
        // Needs the base set up first, since the demo data and the connection come from there.
        exec(u"SELECT korva.pkg_korva__set_empresa(3)"_s);
    }

    static void digitaDemo(QWidget* tela, ui::DBEdit* edit, const QString& texto)
    {
        // A failed assertion returns from this helper only; the caller goes on to its next field.
        ASSERT_TRUE(ui::setActiveControl(tela, edit));
        // With everything selected, the typed text replaces the old content instead of joining it.
        edit->selectAll();
        test::UiDriver::type(texto, edit);
    }

};

TEST_F(DemoAcoesEDocTest, TheSentLoadListIsMailedExportedAndARangeVoided)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    InsereClausulaIn(14, 1085);
    dialogs.expectModal([&](QWidget*) {
        centro.btnEnvia->click();
        // 8501 is authorised: tick only it.
        db::Query& q = *centro.Q_Romaneio;
        // Every row is written, not just the wanted one, so a tick set earlier is cleared: 8501
        // gets 1 and the others 0.
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(q.fieldByName(u"ID_NOTA_FISCAL"_s).asInteger() == 8501 ? 1 : 0);
            q.post();
        }
        dialogs.expectMessage(u"Deseja reenviar o email da nota Fiscal eletrônica?"_s, ui::Yes);
        centro.btnReenviaEmail->click();
        dialogs.expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
        dialogs.expectDirectory(pasta.path());
        centro.btnExportaXML->click();

        dialogs.expectModal([&](QWidget* w) {
            auto& t = *qobject_cast<TF_Inutilizacao_eDoc*>(w);
            EXPECT_EQ(t.Q_Inutilizacoes->recordCount(), 2);
            digitaDemo(&t, t.edtSerie, u"1"_s);
            digitaDemo(&t, t.edtFaixaInicial, u"8496"_s);
            digitaDemo(&t, t.edtFaixaFinal, u"8499"_s);
            digitaDemo(&t, t.edtMotivo, u"Numeros reservados e nao emitidos"_s);
            dialogs.expectMessage(u"Deseja realmente Inutilizar essa faixa de numeração?"_s, ui::Yes);
            dialogs.expectMessage(u"Inutilizacao de numero homologado"_s, ui::Ok);
            t.B_Grava->click();
            // Counted while the dialog is still open, so its list must show the new row (2 before,
            // 3 now) without being reopened.
            EXPECT_EQ(t.Q_Inutilizacoes->recordCount(), 3);
            return 0;
        });
        centro.btnInutiliza->click();
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();

    QStringList enderecos;
    for (const auto& r : m_manager->requestsTo(u"nfe/email"_s))
        enderecos.append(r.text.value(0));
    EXPECT_EQ(enderecos, (QStringList{u"EmailDestinatario=fiscal@supermercadoexemplo.com.br"_s,
                                      u"EmailDestinatario=nfe@supermercadoexemplo.com.br"_s}));
    // The whole listing is compared, so an extra file fails too. The day is the one the base gave
    // the manager, which lets the name be computed.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{test::chaveDemo(8501, diaDemo()) + u".xml"_s});
    EXPECT_EQ(scalar(u"SELECT concat_ws(' ', serie, numero_inicial, numero_final, numero_protocolo) "
                     "FROM korva_mat.inutilizacao_nfe WHERE numero_inicial = 8496"_s),
              u"1 8496 8499 135260000000777"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

} // namespace demo_acoes_b
} // namespace korva
