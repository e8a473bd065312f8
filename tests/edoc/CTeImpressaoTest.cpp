/*
 * Checks printing and previewing of company 3's CT-e list against a fake manager, a recorded
 * desktop and a fixed clock. Printing is checked by the requests that reach the manager. A preview
 * can split the selection into three outputs: a merged PDF opened by the desktop, the conference
 * report and the rct report. The two reports come up in modal preview windows, whose pages
 * previewEsperado copies so that they can be compared after the screen has closed.
 */
#include "CTe.h"
#include "ModeloPaginas.h"

#include "core/RelogioLocal.h"
#include "core/Shell.h"
#include "core/U_KORVA_Tela.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportViewer.h"
#include "support/Pdf.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_impressao {

using test::FakeDocumentManager;

// The desktop's open, recorded.
class ShellCTe : public Shell {
public:
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    bool print(const QString& file) override
    {
        abertos << file;
        return true;
    }
    // open() and print() add to the same list, so a size of 1 also rules out a stray print.
    QStringList abertos;
};

// "Imprime" and "Preview" of company 3's CT-e list: the manager's DACTE of
// those with an outcome, the conference copy of the others.
class CTeImpressaoTest : public test::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // The old value is kept for TearDown and for the comparisons with the page models.
        // Temporary files now land in m_pasta and vanish with it.
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_pasta.path().toLocal8Bit());
        Shell::setInstance(&m_shell);
        // Makes the name of the merged file predictable: 17/12/2026 at 10:30:15 gives
        // Dactes17122026103015.pdf.
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 30, 15)); });
    }
    void TearDown() override
    {
        RelogioLocal::Define({});
        // The instance points to a member of this fixture and must not outlive it.
        Shell::setInstance(nullptr);
        qputenv("TMPDIR", m_tmpdir);
        CTeFixture::TearDown();
    }

    // CT-e n in the state and form given, known to the manager, with a
    // driver and one NF-e it carries.
    double comMotorista(int n, const QString& situacao, int forma = 1, int categoria = 1)
    {
        // The form of emission is part of the key, so the same n with another form has another
        // key. The row and the manager must both get this one.
        const QString chave = test::chaveCTe(n, forma);
        // The column cct repeats characters 35 to 42 of the key, counted from 0: the eight before
        // its last one.
        const double id = cte(n, {{u"situacao"_s, u"'%1'"_s.arg(situacao)},
                                  {u"forma_emissao"_s, QString::number(forma)},
                                  {u"id_categoria_cte"_s, QString::number(categoria)},
                                  {u"chave_acesso"_s, u"'%1'"_s.arg(chave)},
                                  {u"cct"_s, u"'%1'"_s.arg(chave.mid(35, 8))}});
        exec(u"INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (%1, %1, "
             "'JOAO MOTORISTA', '52998224725')"_s.arg(id));
        // The note's number is 700 + n, so CT-e 2 carries NF-e 702, which the conference report
        // shows as 000000702.
        const QString nfe = test::chaveAcesso(35, QDate(2026, 12, 16), u"33444555000181"_s, 55, 1, 700 + n, 1,
                                              30000000 + n);
        exec(u"INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso, serie, "
             "numero_documento) VALUES (%1, %1, 55, '%2', '1', '%3')"_s.arg(id).arg(nfe).arg(700 + n));
        exec(u"INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, "
             "numero_apolice) VALUES (%1, %1, 4, 'SEGURADORA UM', 'AP-%1')"_s.arg(id));
        m_manager->storeDocument(test::chaveCTe(n, forma), {{u"chave"_s, test::chaveCTe(n, forma)},
                                                            {u"situacao"_s, u"Autorizada"_s}});
        return id;
    }
    static void marcaTodos(db::Query& q)
    {
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
        }
    }
    // To be called once per expected preview, in the order they open. The handler runs while the
    // window is up and copies its pages. Handler and m_paginas share the list, because it is
    // filled only after this method has returned.
    void previewEsperado()
    {
        auto paginas = std::make_shared<QList<print::ReportPage>>();
        m_dialogos->expectModal([paginas](QWidget* w) {
            if (auto* p = qobject_cast<TF_Preview*>(w))
                *paginas = p->ppViewer1->pages();
            return 0;
        });
        m_paginas.push_back(paginas);
    }
    static QStringList textos(const QList<print::ReportPage>& paginas, const QString& nome)
    {
        return test::textosDe(paginas, nome);
    }

    QTemporaryDir m_pasta;
    QByteArray m_tmpdir;
    ShellCTe m_shell;
    QList<std::shared_ptr<QList<print::ReportPage>>> m_paginas;
};

// CT-e 1 goes to the printer, while CT-e 2, still at 'D', is only named in the warning; here a
// mixed selection isn't refused as a whole. Comparing the exact query also catches an added
// parameter.
TEST_F(CTeImpressaoTest, ImprimeAsksTheManagersPrinterForTheAuthorisedAndNamesTheOthers)
{
    const double autorizado = comMotorista(1, u"A"_s);
    const double digitado = comMotorista(2, u"D"_s);
    abreCTe({autorizado, digitado}, [&](TF_eDoc& centro) {
        marcaTodos(*centro.Q_Cte);
        m_dialogos->expectMessage(u"Os Documentos 2 não serão impressos pois não se encontram Autorizados, Cancelados "
                                  "ou Denegados!\rOS outros Documentos Selecionados foram impressos!"_s,
                                  ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(centro.btnImprime->isEnabled());
        centro.btnImprime->click();
        EXPECT_TRUE(centro.btnImprime->isEnabled());
    });
    const auto pedidos = m_manager->requestsTo(u"cte/imprime"_s);
    ASSERT_EQ(pedidos.size(), 1);
    const QMap<QString, QString> esperado{{u"chavenota"_s, test::chaveCTe(1)},
                                          {u"url"_s, u"2"_s},
                                          {u"impressora"_s, QString()},
                                          {u"modoimpressao"_s, u"impressora"_s},
                                          {u"quantidade"_s, u"1"_s}};
    EXPECT_EQ(pedidos.front().query, esperado);
}

// The five CT-e take different routes: 1, 3 and 5 are asked of the manager, 2 becomes the
// conference copy and 4, of category 2, the rct report. As the manager has no PDF of 5, the merged
// file has two pages and the log gets a red line.
TEST_F(CTeImpressaoTest, PreviewMergesTheManagersDactesAndShowsTheConferenceCopies)
{
    const double autorizado = comMotorista(1, u"A"_s);
    const double digitado = comMotorista(2, u"D"_s);
    const double fsda = comMotorista(3, u"D"_s, 5); // contingency: the manager's copy before authorisation
    const double manual = comMotorista(4, u"D"_s, 1, 2);
    const double semPdf = comMotorista(5, u"A"_s); // the manager has no PDF of it
    m_manager->servePrintPdf(test::chaveCTe(1), FakeDocumentManager::pdf(u"DACTE 1"_s));
    m_manager->servePrintPdf(test::chaveCTe(3, 5), FakeDocumentManager::pdf(u"DACTE 3"_s));
    QList<test::LinhaLogCTe> log;
    abreCTe({autorizado, digitado, fsda, manual, semPdf}, [&](TF_eDoc& centro) {
        marcaTodos(*centro.Q_Cte);
        previewEsperado(); // DacteConferencia
        previewEsperado(); // ppRCT
        centro.btnPreview->click();
        EXPECT_TRUE(centro.btnPreview->isEnabled());
        log = logCTe(centro);
    });
    int urls = 0;
    // The comparison adds 1 or 0. A preview sends "1" here, where printing sends "2".
    for (const auto& r : m_manager->requestsTo(u"cte/imprime"_s))
        urls += r.query.value(u"url"_s) == u"1"_s;
    EXPECT_EQ(urls, 3);
    ASSERT_EQ(m_shell.abertos.size(), 1);
    EXPECT_TRUE(m_shell.abertos.front().endsWith(u"Dactes17122026103015.pdf"_s)) << m_shell.abertos.front().toStdString();
    EXPECT_EQ(test::paginasPdf(m_shell.abertos.front()), 2);
    EXPECT_TRUE(temLinha(log, u"Falha no download do CT-e 5"_s, Qt::red));
    ASSERT_EQ(m_paginas.size(), 2);
    const QList<print::ReportPage>& conferencia = *m_paginas[0];
    ASSERT_EQ(conferencia.size(), 1);
    {
        // The output to review goes to the run's folder, not the test's.
        const QByteArray pasta = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_tmpdir);
        test::expectModeloPaginas(u"dacte_conferencia.txt"_s, conferencia);
        qputenv("TMPDIR", pasta);
    }
    EXPECT_EQ(textos(conferencia, u"lblPagina"_s), QStringList{u"1/1"_s});
    EXPECT_EQ(textos(conferencia, u"NUMERO_DOCUMENTO"_s), QStringList{u"2"_s});
    // The 4 that comMotorista stores as responsavel_seguro comes out as this text.
    EXPECT_EQ(textos(conferencia, u"RESPONSAVEL_SEGURO"_s), QStringList{u"Emitente do CT-e"_s});
    EXPECT_EQ(textos(conferencia, u"VALOR_TOTAL_CARGA"_s), QStringList{u"85.000,00"_s});
    const QStringList documento = textos(conferencia, u"DESCRICAO"_s);
    ASSERT_EQ(documento.size(), 1);
    EXPECT_TRUE(documento.front().startsWith(u"CHAVE: "_s));
    EXPECT_TRUE(documento.front().endsWith(u" NF 000000702"_s)) << documento.front().toStdString();
    const QList<print::ReportPage>& rct = *m_paginas[1];
    EXPECT_EQ(textos(rct, u"NUMERO_DOCUMENTO"_s), QStringList{u"4"_s});
    EXPECT_EQ(textos(rct, u"lblTitulo"_s), QStringList{u"CONHECIMENTO DE TRANSPORTE"_s});
    // Not switched back this time: nothing after it in the test needs m_pasta, and TearDown sets
    // this same value.
    qputenv("TMPDIR", m_tmpdir);
    test::expectModeloPaginas(u"rct.txt"_s, rct);
}

} // namespace cte_impressao
} // namespace korva
