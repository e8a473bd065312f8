// The inbound-invoice list as `korva --tela notas-entrada` opens it: the
// configuration switch, the situations' captions and colours, the company
// refusal, the export, the e-document centre and the connection's mark.
#include "inbound/Lista.h"

#include "edoc/U_eDoc.h"
#include "db/Query.h"
#include "inbound/manifesto/U_HistoricoManifesto.h"
#include "support/FakeDocumentManager.h"
#include "support/XlsxReader.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSet>

namespace korva::lista_entrada {
namespace {

// Adds nothing to ListaTest, whose default invoices and helpers the tests share. A test that
// alters the configuration or one of those invoices therefore puts it back at its end.
class TelaNotasEntradaTest : public ListaTest {};

// The refusal comes while the list is opening, so its message is queued before abreLista.
TEST_F(TelaNotasEntradaTest, TheSwitchOffRefusesTheScreenAndClosesIt)
{
    exec(u"UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 0"_s);
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro "
                          u"\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "_s,
                          ui::Ok, ui::MsgType::Error);
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        EXPECT_FALSE(l.vAtivaCadNotaEntrada);
        EXPECT_FALSE(l.Q_Nota_Entrada->active());
        // Pending events run first, so that a close requested during the opening has taken effect
        // before visibility is checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(l.isVisible());
    });
    dialogs.verify();
    // The second argument of current_setting gives NULL instead of an error for an unknown
    // setting, and coalesce makes it empty. Empty means the refused list never set its mark; a
    // list that opened and closed leaves 0.
    EXPECT_EQ(naConexao(u"SELECT coalesce(current_setting('korva_mat.nota_suprimento', true), '')"_s), u""_s);
    // The other tests here need the switch on to open the list.
    exec(u"UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1"_s);
}

TEST_F(TelaNotasEntradaTest, BoxesTakeTheRoutinesCaptionsAndColoursAndRowsTheirBoxes)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // Pairs each situation code with its check box. The expected caption and colour are read
        // from the database routine, so only these codes are fixed here.
        const std::pair<const char*, QCheckBox*> caixas[] = {{"D", l.CkbAbertas},    {"I", l.CkbDivergentes},
                                                             {"V", l.CkbAdvertencia}, {"C", l.CkbCanceladas},
                                                             {"R", l.CkbDenegadas},   {"F", l.CkbFechadas},
                                                             {"O", l.ChkAgAnalise},   {"L", l.ChkAnalisado}};
        for (const auto& [codigo, c] : caixas) {
            SCOPED_TRACE(codigo);
            // Caption and colour name travel as one text, split again at the bar: the part before
            // it is the caption, the part after it the colour.
            const QString r = naConexao(
                QStringLiteral("SELECT situacao || '|' || cor_label FROM korva_nfe.descricao_situacao_telas('%1')")
                    .arg(QLatin1String(codigo)));
            EXPECT_EQ(c->text(), r.section(u'|', 0, 0));
            EXPECT_EQ(c->palette().color(QPalette::WindowText), TF_Nota_Entrada_Novo::CorPorNome(r.section(u'|', 1)));
        }
        EXPECT_EQ(TF_Nota_Entrada_Novo::CorPorNome(u"clRed"_s), QColor(Qt::red));
        // A name the conversion does not know falls back to the application's normal text colour.
        EXPECT_EQ(TF_Nota_Entrada_Novo::CorPorNome(u"clNenhuma"_s),
                  QApplication::palette().color(QPalette::WindowText));

        // The default rows in five situations, each in its box's colour.
        ui::DatasetModel* m = l.grd_NotasEntrada->datasetModel();
        // A set, so rows in the same colour count once.
        QSet<QRgb> cores;
        for (int linha = 0; linha < m->rowCount(); ++linha) {
            const QString s = l.Q_Nota_Entrada->fieldByName(u"SITUACAO"_s).valueAt(linha).toString();
            const QColor cor = m->data(m->index(linha, 4), Qt::ForegroundRole).value<QColor>();
            cores.insert(cor.rgb());
            if (s == u"D"_s) {
                EXPECT_EQ(cor, QColor(Qt::red));
            }
        }
        // Five situations must give five different colours; two sharing one would leave four. Only
        // the red of situation D is fixed by name.
        EXPECT_EQ(cores.size(), 5);
        const QImage tela = l.grab().toImage();
        EXPECT_TRUE(tela.save(QDir::tempPath() + u"/notas-entrada.png"_s));
        // The whole form has to fit a screen of 1366 by 768. The picture stays in the temporary
        // directory for a look by eye.
        EXPECT_LE(tela.width(), 1366);
        EXPECT_LE(tela.height(), 768);
        l.close();
    });
    dialogs.verify();
}

TEST_F(TelaNotasEntradaTest, NewRefusesAllCompaniesNewAndAlterOpenTheDetailAndHistoryShowsTheKeysEvents)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // With all companies chosen, a new invoice would have no company of its own: the button
        // warns, opens no detail and puts the box back on 301, which lets the next press succeed.
        escolhe(l.Combo_Empresa, l.Combo_Empresa->findText(u"<Todas>"_s));
        dialogs.expectMessage(u"Empresa não foi selecionada."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(l.B_Novo));
        EXPECT_EQ(l.Combo_Empresa->keyValue().toInt(), 301);
        // Both open the detail, on a new row and on the current one.
        QStringList titulos;
        // Notes the title of each detail opened and closes it with result 0, so the list of titles
        // also proves that both buttons opened one.
        const auto detalhe = [&](QWidget* w) {
            titulos << w->windowTitle();
            return 0;
        };
        dialogs.expectModal(detalhe);
        ASSERT_TRUE(test::UiDriver::pressButton(l.B_Novo));
        dialogs.expectModal(detalhe);
        ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
        EXPECT_EQ(titulos, QStringList({u"Detalhes Nota Entrada"_s, u"Detalhes Nota Entrada"_s}));
        // "MDe": the history button on the confirmed invoice only.
        const auto botao = [&](int nota) -> QAbstractButton* {
            // Takes record i of the dataset as row i of the grid and looks for a button in the
            // widget at column index 18. The null result stands both for an invoice not listed and
            // for a row without a button.
            db::Query& q = *l.Q_Nota_Entrada;
            for (int i = 0; i < q.recordCount(); ++i)
                if (q.fieldByName(u"NOTA_ENTRADA"_s).valueAt(i).toInt() == nota) {
                    QWidget* w = l.grd_NotasEntrada->indexWidget(l.grd_NotasEntrada->model()->index(i, 18));
                    return w ? w->findChild<QAbstractButton*>() : nullptr;
                }
            return nullptr;
        };
        EXPECT_EQ(botao(5003), nullptr);
        QAbstractButton* historico = botao(5001);
        ASSERT_NE(historico, nullptr);
        l.grd_NotasEntrada->scrollTo(l.grd_NotasEntrada->model()->index(0, 18));
        // The key's events, newest first; "&Sincronizar" reads them again.
        dialogs.expectModal([&](QWidget* w) {
            auto* h = qobject_cast<TF_HistoricoManifesto*>(w);
            EXPECT_TRUE(h);
            // A plain check instead of ASSERT, which cannot be used in a lambda that returns a
            // value.
            if (!h)
                return 0;
            EXPECT_EQ(h->chave, chave(5001));
            EXPECT_EQ(h->empresa, u"301"_s);
            EXPECT_EQ(h->Q_Historico->recordCount(), 2);
            // Added while the history is open, so the count goes from 2 to 3 only if the button
            // really reads the events again.
            exec(u"INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento)"
                 " VALUES (90, '%1', '2')"_s.arg(chave(5001)));
            EXPECT_TRUE(test::UiDriver::pressButton(h->B_Grava));
            EXPECT_EQ(h->Q_Historico->recordCount(), 3);
            exec(u"DELETE FROM korva_nfe.historico_manifesto WHERE id_historico_manifesto = 90"_s);
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(historico));
        l.close();
    });
    dialogs.verify();
}

TEST_F(TelaNotasEntradaTest, TheGridExportsToASpreadsheet)
{
    const QString arquivo = QDir::tempPath() + u"/notas-entrada-exportadas.xlsx"_s;
    // Removes the file of an earlier run, which could otherwise pass for this export.
    QFile::remove(arquivo);
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // Queued in the order the export asks: first the file name, then the closing message.
        dialogs.expectSaveFile(arquivo);
        dialogs.expectMessage(u"Exportação do grid concluída."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(l.btn_ExportaExcelNotaEntrada));
        l.close();
    });
    dialogs.verify();
    const test::XlsxReader x(arquivo);
    EXPECT_EQ(x.cell(u"E1"_s).value.toString(), u"Documento"_s);
    QStringList documentos;
    // Row 1 holds the headings, so the invoices start at row 2.
    for (int r = 2; r <= x.rowCount(); ++r)
        documentos << QString::number(x.cell(u"E%1"_s.arg(r)).value.toDouble());
    // Makes the check independent of the grid's order. Sorting as text equals sorting by number
    // here because all the numbers have four digits.
    documentos.sort();
    EXPECT_EQ(documentos.join(u' '), u"5001 5002 5003 5004 5005 5009 5014 5017 5018 5019"_s);
}

TEST_F(TelaNotasEntradaTest, EDocNeedsAnNFeAndReopensTheListAfterTheCentre)
{
    // Company 301 issues NF-e through a fake manager.
    test::FakeDocumentManager manager({u"grupo 301"_s, u"12.345.678/0001-95"_s, u"lista"_s, u"s3nh@"_s});
    // Started before the parameters are written, because they take the port it listens on. The
    // group, user, password and company registration stored below repeat those given to the fake
    // manager.
    manager.start();
    manager.setCertificateExpiry(u"17/12/2027 10:00:00"_s);
    exec(u"UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 301;"
         "INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
         " edoc_senha, edoc_delimitador) VALUES (301, 'http://127.0.0.1', %1, 'grupo 301', 'lista', 's3nh@', '|')"_s
             .arg(manager.port()));
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // Invoice 5001 has no NF-e behind it, so the button only warns and no centre opens.
        clicaLinha(l, 5001);
        dialogs.expectMessage(u"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(l.BtneDoc));

        clicaLinha(l, 5019);
        ASSERT_EQ(l.Q_Nota_Entrada->fieldByName(u"NOTA_ENTRADA"_s).asFloat(), 5019);
        // The invoice changed meanwhile: the list shows it after the centre.
        exec(u"UPDATE korva_mat.nota_entrada SET valor_total = 777 WHERE sequencial_nota_entrada = 5019"_s);
        // The centre must open positioned on the NF-e of the selected invoice, 5019.
        dialogs.expectModal([](QWidget* w) {
            auto* centro = qobject_cast<TF_eDoc*>(w);
            EXPECT_TRUE(centro);
            if (centro) {
                EXPECT_EQ(centro->Q_NFe->fieldByName(u"ID_NOTA_FISCAL"_s).asFloat(), 5019);
            }
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(l.BtneDoc));
        // The list was loaded with 501.9, so 777 appears only if it was read again after the
        // centre closed.
        EXPECT_EQ(coluna(l, 5019, "VALOR_TOTAL"), u"777"_s);
        l.close();
    });
    dialogs.verify();
    // The shared invoice gets its total back, and company 301 loses the manager's parameters.
    exec(u"UPDATE korva_mat.nota_entrada SET valor_total = 501.9 WHERE sequencial_nota_entrada = 5019;"
         "DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 301"_s);
}

TEST_F(TelaNotasEntradaTest, TheListsMarkIsItsConnectionsOnlyAndGoesWithIt)
{
    const QString marca = u"SELECT coalesce(current_setting('korva_mat.nota_suprimento', true), '')"_s;
    test::ConnPtr outra = database().connect();
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        EXPECT_EQ(naConexao(marca), u"1"_s);
        // The mark is a session setting: a second connection to the same database sees nothing
        // while the list is open.
        EXPECT_EQ(naConexao(outra.get(), marca), u""_s);
        l.close();
    });
    dialogs.verify();
    // Closing the list sets the mark to 0 and does not erase it, hence not the empty text of a
    // connection that never had it.
    EXPECT_EQ(naConexao(marca), u"0"_s);
}

} // namespace
} // namespace korva::lista_entrada
