/*
 * Presses the MDF-e tab's buttons for adding a driver, exporting XML, printing, previewing and
 * editing observations, and checks what reaches the document manager, the database, the log and
 * the disk. The fixture replaces the desktop shell with a recorder and supplies the global search
 * form, so no test opens a real program. A test writes its manifests with manifesto(), registers
 * the dialogs it expects, and only then clicks, because the dialogs appear during the click.
 * Results that outlast the form are checked after abreMDFe() has returned.
 */
#include "MDFe.h"

#include "core/Shell.h"
#include "edoc/actions/U_eDocObservacao.h"
#include "edoc/mdfe/U_eDoc_MDFe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/Pdf.h"
#include "ui/Abort.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korva {
namespace mdfe_acoes {

using test::FakeDocumentManager;

const QColor kVermelho(Qt::red);

// The desktop's open, recorded.
class ShellMDFe : public Shell {
public:
    // Returns true so that the caller takes the file as opened and goes on as it would on a
    // desktop.
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    bool print(const QString&) override { return true; }
    QStringList abertos;
};

class MDFeAcoesTest : public test::MDFeFixture {
protected:
    void SetUp() override
    {
        MDFeFixture::SetUp();
        Shell::setInstance(&m_shell);
        // The form is owned here, while the global only points to it. The tests drive the search
        // through busca, the same object the global names.
        busca = std::make_unique<TF_PesquisaGlobal5>();
        F_PesquisaGlobal5 = busca.get();
        // Driver 710 (function 5, the installation's drivers).
        exec(u"DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 710"_s);
        // The employee refers to this entity through id_entidade, so it is deleted before the
        // entity and inserted after it.
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade = 3010"_s);
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, uf) VALUES (3010, 'PEDRO CONDUTOR', "
             "'39053344705', 'SP')"_s);
        exec(u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES "
             "('PEDRO.CONDUTOR', 710, 'PEDRO CONDUTOR', 3010, 5)"_s);
        // Adds a configuration row only when the table is empty. The update that follows covers a
        // row that was already there, so either way function 5 is the drivers' function.
        exec(u"INSERT INTO korva.config_korva (codigo_funcao_motorista) SELECT 5 "
             "WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)"_s);
        exec(u"UPDATE korva.config_korva SET codigo_funcao_motorista = 5"_s);
    }
    void TearDown() override
    {
        // The global is cleared before the form is destroyed, so it never points to a dead object.
        // The shell is likewise unset while m_shell, a member, still exists.
        F_PesquisaGlobal5 = nullptr;
        busca.reset();
        Shell::setInstance(nullptr);
        MDFeFixture::TearDown();
    }

    // MDF-e n in the state, as the manager holds it once sent.
    void manifesto(int n, const QString& situacao, int forma = 1)
    {
        // A manifest in typing has no protocol yet, hence the bare NULL; the other states get a
        // quoted literal, since mdfe() expects SQL literals.
        mdfe(n, {{u"situacao_mdfe"_s, u"'"_s + situacao + u"'"_s},
                 {u"forma_emissao"_s, QString::number(forma)},
                 {u"numero_protocolo"_s, situacao == u"D"_s ? u"NULL"_s : u"'958260000000005'"_s}});
        // The manager knows a manifest once it was sent or was issued in another form. Thus 'D'
        // with form 1 stays unknown to it, while 'D' with form 2 is stored, but with an empty
        // protocol.
        if (situacao != u"D"_s || forma != 1)
            m_manager->storeDocument(test::chaveMDFe(n),
                                     {{u"chave"_s, test::chaveMDFe(n)},
                                      {u"nprotenvio"_s, situacao == u"D"_s ? QString() : u"958260000000005"_s},
                                      {u"xml"_s, FakeDocumentManager::procXmlMDFe(test::chaveMDFe(n))},
                                      {u"nmdf"_s, QString::number(n)}});
    }

    ShellMDFe m_shell;
    std::unique_ptr<TF_PesquisaGlobal5> busca;
};

// The hidden "Inserir Condutor", pressed: the search, the driver's data, the
// first manifest's state, then one event and one driver row per manifest.
TEST_F(MDFeAcoesTest, AFurtherDriverIsAddedOnlyToAnAuthorisedManifestTheManagerAccepted)
{
    struct Caso {
        const char* nome;
        QVariant codigo; // null: the search is cancelled
        QString primeira; // state of MDF-e 1 (MDF-e 2 is authorised)
        int eventos;
        QString linha; // a red line of the log
        bool aviso;
        bool removido = false; // the employee is removed while the search is open
    };
    const QList<Caso> casos = {
        {"search cancelled", QVariant(), u"A"_s, 0, {}, false},
        {"employee removed meanwhile", 710, u"A"_s, 0, u"Condutor 710não localizado..."_s, false, true},
        {"first not authorised", 710, u"D"_s, 0, {}, true},
        {"accepted", 710, u"A"_s, 2, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case writes manifests 1 and 2 again under the same ids, so the earlier rows have to
        // go. Emptying mdfe_motorista also makes the driver count below that of this case alone.
        for (const char* t : {"korva_fis.mdfe_documento", "korva_fis.mdfe_local_carregamento",
                              "korva_fis.mdfe_motorista", "korva_fis.mdfe"})
            exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        // Brings back the employee that the "removed meanwhile" case deletes, so that the cases
        // after it find driver 710 again.
        exec(u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade, codigo_funcao) "
             "VALUES ('PEDRO.CONDUTOR', 710, 'PEDRO CONDUTOR', 3010, 5) ON CONFLICT DO NOTHING"_s);
        manifesto(1, c.primeira);
        manifesto(2, u"A"_s);
        // The manager's request list keeps growing over the cases. The difference from this count
        // gives the case's own events, and the count is also the index of its first one.
        const qsizetype antes = m_manager->requestsTo(u"mdfe/inccond"_s).size();
        abreMDFe({9101, 9102}, [&](TF_eDoc& centro) {
            // The button is hidden but enabled, and click() works on a hidden button, so the
            // action can be run without showing it.
            EXPECT_FALSE(centro.btnInserirCondutor->isVisibleTo(&centro));
            ASSERT_TRUE(centro.btnInserirCondutor->isEnabled());
            // The search opens during the click below, so its steps are registered first. They
            // close the form themselves through accept() or reject(), instead of returning a
            // result.
            m_dialogos->expectModalDriven([&](QWidget*) {
                if (c.codigo.isNull()) {
                    busca->reject();
                    return;
                }
                ASSERT_TRUE(busca->Query->locate(u"Código"_s, c.codigo));
                // The row is deleted after locate() has found it: the search still returns 710,
                // but the employee's data can no longer be read. This separates a vanished
                // employee from a cancelled search.
                if (c.removido)
                    exec(u"DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 710"_s);
                busca->accept();
            });
            // Only the first manifest's state decides: here it is in typing, and although manifest
            // 2 is authorised, neither gets an event.
            if (c.aviso)
                m_dialogos->expectMessage(u"Atenção! Somente é permitido inserir um novo condutor para uma MDFe na "
                                          "situação \"Autorizada\"!"_s,
                                          ui::Ok, ui::MsgType::Warning);
            centro.btnInserirCondutor->click();
            if (!c.linha.isEmpty()) {
                EXPECT_TRUE(temLinha(logCTe(centro), c.linha, kVermelho));
            }
            // Checked with the form still open, right after the click: the new driver is already
            // stored and goes into the text built next.
            if (c.eventos > 0) {
                // The next text of the manifest carries the driver.
                TMDFe registro;
                registro.id_mdfe = 9101;
                centro.montarMDFe(registro, 1);
                EXPECT_TRUE(registro.MDFe.contains(u"XNOME_RODO_13=PEDRO CONDUTOR"_s));
                EXPECT_TRUE(registro.MDFe.contains(u"CPF_RODO_14=39053344705"_s));
            }
        });
        const QList<FakeDocumentManager::ManagerRequest> eventos = m_manager->requestsTo(u"mdfe/inccond"_s);
        ASSERT_EQ(eventos.size() - antes, c.eventos);
        // Entity 3010 singles out the added driver, because mdfe() has already given each manifest
        // a driver with entity 3001.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mdfe_motorista WHERE id_entidade = 3010"_s),
                  QString::number(c.eventos));
        // Without a new event there is no element at index antes, so the checks below must not
        // run.
        if (c.eventos == 0)
            continue;
        // The first event of this case belongs to manifest 1, whose id comes first in the list
        // given to abreMDFe().
        const FakeDocumentManager::ManagerRequest& e = eventos.at(antes);
        EXPECT_EQ(e.form.value(u"ChaveNota"_s), test::chaveMDFe(1));
        EXPECT_EQ(e.form.value(u"NumProtocolo"_s), u"958260000000005"_s);
        EXPECT_EQ(e.form.value(u"SequenciaEvento"_s), u"1"_s);
        EXPECT_EQ(e.form.value(u"Documento"_s), u"ICO"_s);
        EXPECT_EQ(e.form.value(u"NomeCondutor"_s), u"PEDRO CONDUTOR"_s);
        EXPECT_EQ(e.form.value(u"CPFCondutor"_s), u"39053344705"_s);
        // Only the beginning is compared, which leaves open what follows the seconds, such as a
        // zone offset.
        EXPECT_TRUE(e.form.value(u"DHEvento"_s).startsWith(u"2026-12-17T10:00:00"_s)) << e.form.value(u"DHEvento"_s).toStdString();
        // The ordering by id_mdfe makes the joined text predictable. It proves one row for each
        // manifest, where the count alone would also accept two rows on the same one.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat(id_mdfe, ':', nome, ':', cpf), ' ' ORDER BY id_mdfe) FROM "
                         "korva_fis.mdfe_motorista WHERE id_entidade = 3010"_s),
                  u"9101:PEDRO CONDUTOR:39053344705 9102:PEDRO CONDUTOR:39053344705"_s);
    }
}

// A refused event leaves no driver row behind.
TEST_F(MDFeAcoesTest, ARefusedDriverEventStoresNothing)
{
    manifesto(1, u"A"_s);
    // The refusal comes with HTTP status 200, so only the body of the reply tells it from an
    // accepted event.
    m_manager->script(u"mdfe/inccond"_s, {200, m_manager->errorReply(u"EspdManMDFeException"_s, u"Rejeição: CPF do condutor inválido"_s), 0});
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        m_dialogos->expectModalDriven([&](QWidget*) {
            ASSERT_TRUE(busca->Query->locate(u"Código"_s, 710));
            busca->accept();
        });
        // The refusal reaches the application's error handler.
        QString erro;
        // The handler is global and the replacement writes to the local erro, so the previous one
        // has to be back before erro goes out of scope.
        const ui::ExceptionHandler antes = ui::exceptionHandler();
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        centro.btnInserirCondutor->click();
        ui::setExceptionHandler(antes);
        EXPECT_TRUE(erro.contains(u"Rejeição: CPF do condutor inválido"_s)) << erro.toStdString();
    });
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mdfe_motorista WHERE id_entidade = 3010"_s), u"0"_s);
}

// Authorised and cancelled manifests are exported under their keys; one in
// typing refuses the whole export by its number.
TEST_F(MDFeAcoesTest, TheXmlOfAuthorisedAndCancelledManifestsIsExported)
{
    manifesto(1, u"A"_s);
    manifesto(2, u"C"_s);
    manifesto(3, u"D"_s);
    QTemporaryDir pasta;
    abreMDFe({9101, 9102, 9103}, [&](TF_eDoc& centro) {
        // The message names manifest 3 alone, yet nothing is exported: the state of all selected
        // manifests is checked before the first XML is requested, which the empty request list
        // confirms.
        m_dialogos->expectMessage(u"O(s) MDFe(s) 3 selecionado(s) não podem ser exportados! Somente é permitido "
                                  "exportar XML de MDFes Autorizados ou Cancelados! "_s,
                                  ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(centro.btnExportaXML->isVisibleTo(&centro));
        centro.btnExportaXML->click();
        EXPECT_TRUE(m_manager->requestsTo(u"mdfe/xml"_s).isEmpty());

        // Setting SEL to 0 takes manifest 3 out of the selection while it stays in the grid.
        // Manifests 1 and 2 remain selected, so the second click passes the check.
        ASSERT_TRUE(centro.Q_MDFe->locate(u"ID_MDFE"_s, 9103.0));
        centro.Q_MDFe->edit();
        centro.Q_MDFe->fieldByName(u"SEL"_s).setAsInteger(0);
        centro.Q_MDFe->post();
        // On the accepted path the confirmation comes first and the choice of directory second.
        m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
        m_dialogos->expectDirectory(pasta.path());
        centro.btnExportaXML->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"Xml gerado com Sucesso no caminho: "_s + pasta.path(), Qt::darkGreen));
    });
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        QFile f(pasta.filePath(test::chaveMDFe(n) + u".xml"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file holds the manager's XML followed by one CR LF, so a comparison with the bare
        // XML would fail.
        EXPECT_EQ(QString::fromUtf8(f.readAll()), FakeDocumentManager::procXmlMDFe(test::chaveMDFe(n)) + u"\r\n"_s);
    }
    // Two files in all, so nothing was written for manifest 3 or by the refused first click.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
}

// "Imprime" asks the manager's printer for each printable manifest; the
// closing message names those left out.
TEST_F(MDFeAcoesTest, APrintAsksTheManagerOnlyForPrintableManifests)
{
    struct Caso {
        const char* nome;
        // The position gives the manifest: entry 0 is MDF-e 1 with id 9101, entry 1 is MDF-e 2
        // with id 9102.
        QList<std::pair<QString, int>> estados; // state and emission form of MDF-e 1, 2...
        QStringList impressos;                   // keys asked for
        QString mensagem;
        ui::MsgType tipo;
    };
    const QString fora = u"Os Documentos 2 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                         "Denegados!"_s;
    // The state alone does not decide. In the first case manifest 2 is 'D' with form 1 and is left
    // out; in the second it is 'D' with form 2, in contingency, and is printed. The closing
    // message is a warning as soon as one is left out.
    const QList<Caso> casos = {
        {"authorised and in typing", {{u"A"_s, 1}, {u"D"_s, 1}}, {test::chaveMDFe(1)},
         fora + u"\rOS outros Documentos Selecionados foram impressos!"_s, ui::MsgType::Warning},
        {"closed and in contingency", {{u"E"_s, 1}, {u"D"_s, 2}}, {test::chaveMDFe(1), test::chaveMDFe(2)},
         u"Documentos impressos na impressora padrão!"_s, ui::MsgType::Information},
        {"cancelled skipped none", {{u"C"_s, 1}}, {test::chaveMDFe(1)}, u"Documentos impressos na impressora padrão!"_s,
         ui::MsgType::Information},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* t : {"korva_fis.mdfe_documento", "korva_fis.mdfe_local_carregamento",
                              "korva_fis.mdfe_motorista", "korva_fis.mdfe"})
            exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        QList<double> ids;
        for (int i = 0; i < c.estados.size(); ++i) {
            manifesto(i + 1, c.estados[i].first, c.estados[i].second);
            ids << 9101 + i;
        }
        const qsizetype antes = m_manager->requestsTo(u"mdfe/imprime"_s).size();
        abreMDFe(ids, [&](TF_eDoc& centro) {
            m_dialogos->expectMessage(c.mensagem, ui::Ok, c.tipo);
            centro.btnImprime->click();
            // The button has to be usable again once the run is over, also after a run that left
            // manifests out.
            EXPECT_TRUE(centro.btnImprime->isEnabled());
        });
        // Skips the requests of the earlier cases, as the manager's list is not emptied between
        // them.
        const QList<FakeDocumentManager::ManagerRequest> pedidos = m_manager->requestsTo(u"mdfe/imprime"_s).mid(antes);
        QStringList chaves;
        for (const auto& p : pedidos) {
            chaves << p.query.value(u"chavenota"_s);
            EXPECT_EQ(p.query.value(u"modoimpressao"_s), u"Impressora"_s);
            // The same address serves printing and preview; url is 0 for the manager's printer and
            // 1 when the PDF is to be downloaded.
            EXPECT_EQ(p.query.value(u"url"_s), u"0"_s);
            EXPECT_EQ(p.query.value(u"quantidade"_s), u"1"_s);
            EXPECT_TRUE(p.query.contains(u"impressora"_s));
        }
        // Compares the order as well as the keys: the requests follow the order of the manifests.
        EXPECT_EQ(chaves, c.impressos);
    }
}

// The preview downloads the DAMDFE of the printable manifests, warns about the
// others and opens the merged file once.
TEST_F(MDFeAcoesTest, ThePreviewOpensTheMergedDamdfeOfThePrintableManifests)
{
    manifesto(1, u"A"_s);
    manifesto(2, u"E"_s);
    manifesto(3, u"D"_s);
    // Only the two printable manifests get a PDF; manifest 3 must not be asked for at all, as the
    // count of two requests shows.
    for (int n : {1, 2})
        m_manager->servePrintPdf(test::chaveMDFe(n), FakeDocumentManager::pdf(u"DAMDFE %1"_s.arg(n)));
    abreMDFe({9101, 9102, 9103}, [&](TF_eDoc& centro) {
        ASSERT_TRUE(centro.btnPreview->isVisibleTo(&centro));
        m_dialogos->expectMessage(u"Os Documentos 3 não serão impressos pois não se encontram Autorizados, Cancelados "
                                  "ou Denegados!\rOS outros Documentos Selecionados foram impressos!"_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnPreview->click();
        EXPECT_TRUE(centro.btnPreview->isEnabled());
    });
    EXPECT_EQ(m_manager->requestsTo(u"mdfe/imprime"_s).size(), 2);
    for (const auto& p : m_manager->requestsTo(u"mdfe/imprime"_s))
        EXPECT_EQ(p.query.value(u"url"_s), u"1"_s);
    // Two downloads but a single open, so the PDFs were merged before the shell was called. The
    // file is read after the form has closed and therefore has to outlive it.
    ASSERT_EQ(m_shell.abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(m_shell.abertos.front()).fileName().contains(QRegularExpression(u"^MDFe\\d{14}\\.pdf$"_s)));
    // One page from each of the two PDFs served above.
    EXPECT_EQ(test::paginasPdf(m_shell.abertos.front()), 2);
}

// A download the manager refuses is a red line; nothing opens.
TEST_F(MDFeAcoesTest, APreviewWithoutAnyPdfOpensNothing)
{
    // No PDF is served for this manifest, so its download fails although its state allows
    // printing.
    manifesto(1, u"A"_s);
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        centro.btnPreview->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"Falha no download do MDFe 1: "_s, kVermelho));
    });
    EXPECT_TRUE(m_shell.abertos.isEmpty());
}

// "Observações" of the tab: two manifests in typing edit the first one's only.
TEST_F(MDFeAcoesTest, TheObservationsOfManifestsInTypingEditTheFirstOne)
{
    manifesto(1, u"D"_s);
    manifesto(2, u"D"_s);
    manifesto(3, u"A"_s);
    exec(u"UPDATE korva_fis.mdfe SET informacao_complementar = 'CARGA REFRIGERADA' WHERE id_mdfe = 9101"_s);
    abreMDFe({9101, 9102, 9103}, [&](TF_eDoc& centro) {
        ASSERT_TRUE(centro.btnObservacaoMDFe->isVisibleTo(&centro));
        // With authorised manifest 3 still selected the click ends in this warning and no editor
        // opens.
        m_dialogos->expectMessage(u"Somente é permitido alterar observações de MDFe em digitaçao!"_s, ui::Ok,
                                  ui::MsgType::Warning);
        centro.btnObservacaoMDFe->click();

        ASSERT_TRUE(centro.Q_MDFe->locate(u"ID_MDFE"_s, 9103.0));
        centro.Q_MDFe->edit();
        centro.Q_MDFe->fieldByName(u"SEL"_s).setAsInteger(0);
        centro.Q_MDFe->post();
        // Manifests 1 and 2 are left, both in typing. The editor shows the text of the first, and
        // its save button is enabled because the text may be changed.
        m_dialogos->expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_eDocObservacao*>(w);
            EXPECT_EQ(d.DBMemo1->text(), u"CARGA REFRIGERADA"_s);
            EXPECT_TRUE(d.B_Grava->isEnabled());
            d.DBMemo1->setPlainText(u"CARGA REFRIGERADA -18 C"_s);
            d.B_Grava->click();
            return 0;
        });
        centro.btnObservacaoMDFe->click();
    });
    // concat() treats NULL as empty text, so the manifests without observations appear as "9102:"
    // and "9103:". This shows that the new text went to manifest 1 alone, although 2 was selected
    // too.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(id_mdfe, ':', informacao_complementar), ' ' ORDER BY id_mdfe) FROM "
                     "korva_fis.mdfe"_s),
              u"9101:CARGA REFRIGERADA -18 C 9102: 9103:"_s);
}

} // namespace mdfe_acoes
} // namespace korva
