/*
 * Checks how the emission mode of coupons is read, shown and changed. The first two tests need no
 * fixture: one parses a status text into a TStatusNFCe, the other sends a progress tape from a
 * QTextDocument to RTF and back. The two fixture tests call configura() first, then drive the
 * centre against a fake manager and the test database, and read the outcome from the recorded
 * requests, the tape or SQL.
 */
#include "NFCe.h"

#include "ui/FitaRtf.h"

#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

// The status reply read by its markers; a missing one counts from the start.
TEST(NFCeStatusTest, StatusRepliesByTheirMarkers)
{
    // modoAntes is the mode held before the reply is read, so a case shows whether the text
    // replaces it: FSDA turns 0 into 1, SCAN turns 0 into 3 and Normal turns 3 into 0, while a
    // text without markers keeps 1 and an empty one keeps 3.
    struct Caso {
        QString texto;
        int modoAntes;
        int modo;
        QString ambiente;
    } casos[] = {
        {u"[Status]\r\nAMBIENTE=Produção|\r\nMODOATUAL=FSDA\r\nNORMAL=x SCAN=Sit Inativo;\r\nNORMAL=Situ Em operação\r\n"
         "[Estatística]"_s, 0, 1, u"Produção"_s},
        {u"AMBIENTE=Homologação MODOATUAL=SCAN NORMAL=xxxx ok [Estatística]"_s, 0, 3, u"Homologação"_s},
        {u"AMBIENTE=Produção MODOATUAL=EPEC NORMAL=xxxx ok [Estatística]"_s, 2, 2, u"Produção"_s},
        {u"AMBIENTE=Produção MODOATUAL=Normal NORMAL=xxxx ok [Estatística]"_s, 3, 0, u"Produção"_s},
        {u"sem marcadores"_s, 1, 1, QString()},
        {QString(), 3, 3, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        TStatusNFCe antes;
        antes.Modo = c.modoAntes;
        const TStatusNFCe s = ValidarStatusNFCe(c.texto, antes);
        EXPECT_EQ(s.Modo, c.modo);
        EXPECT_EQ(s.Ambiente, c.ambiente);
    }
    // The first text has NORMAL= twice. SitScan must come out without the leading "Sit" and the
    // semicolon, SitSefaz without "Situ" and the line break that precedes [Estatística].
    const TStatusNFCe s = ValidarStatusNFCe(casos[0].texto);
    EXPECT_EQ(s.SitScan, u"Inativo"_s);
    EXPECT_EQ(s.SitSefaz, u"Em operação"_s);
}

// The tape as RTF: colours, bold and accents survive the writer and reader.
TEST(NFCeFitaTest, TheTapeReadsBackAsItWasWritten)
{
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat verde;
    verde.setForeground(Qt::darkGreen);
    verde.setFontWeight(QFont::Bold);
    // Braces and the backslash are control characters in RTF: written unescaped they would open
    // groups or start control words, and the plain texts compared below would differ.
    c.insertText(u"Início do Envio {NFCe} \\ ção"_s);
    c.insertBlock();
    c.insertText(u"   Autorizado o uso da NFCe"_s, verde);
    const QString rtf = ui::FitaParaRtf(d);
    EXPECT_TRUE(rtf.startsWith(u"{\\rtf1"_s));
    EXPECT_TRUE(rtf.contains(u"\\par"_s));
    QTextDocument lido;
    ui::RtfParaFita(rtf, lido);
    EXPECT_EQ(lido.toPlainText(), d.toPlainText());
    // insertBlock() closed the first line, so next() is the green one, and its first fragment
    // carries the format of the whole insertion.
    const QTextBlock segunda = lido.begin().next();
    const QTextCharFormat f = segunda.begin().fragment().charFormat();
    EXPECT_EQ(f.foreground().color(), QColor(Qt::darkGreen));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    // Text that is not RTF goes in as it stands.
    QTextDocument plano;
    ui::RtfParaFita(u"   "_s, plano);
    EXPECT_EQ(plano.toPlainText(), u"   "_s);
}

class NFCeModosTest : public test::NFCeTest {};

// The emission code asks the manager for its mode; a failure is shown.
TEST_F(NFCeModosTest, ModeSwitchAsksTheManagersWord)
{
    configura();
    // Pairs of emission code and the modo value the request must carry: 9 goes as 10, 5 as FSDA, 1
    // unchanged. For 6 the parameter is sent but empty, which the "(none)" default tells apart
    // from a missing one.
    for (const auto& [codigo, modo] : {std::pair{"9", "10"}, {"6", ""}, {"5", "FSDA"}, {"1", "1"}}) {
        m_centro->SetarModoManagerNFCe(QLatin1String(codigo));
        const auto pedidos = m_manager->requestsTo(u"nfce/modo"_s);
        ASSERT_FALSE(pedidos.isEmpty());
        EXPECT_EQ(pedidos.last().query.value(u"modo"_s, u"(none)"_s), QLatin1String(modo)) << codigo;
    }
    FakeDocumentManager::Reply cai;
    cai.closeConnection = true;
    m_manager->script(u"nfce/modo"_s, cai);
    m_dialogos->expectMessage(u"Problemas ao alterar Modo!\rO Manager eDoc em http://127.0.0.1:%1 não responde."_s
                                  .arg(m_manager->port()));
    m_centro->SetarModoManagerNFCe(u"9"_s);
    m_dialogos->verify();
    EXPECT_TRUE(m_centro->verificarManagerAtivoNFCe());
    EXPECT_TRUE(m_centro->ConsultaFormaEmissaoNFCE().contains(u"NumeroAutomatico=0"_s));
    const TStatusNFCe s = m_centro->ConsultarStatusNFCe(m_fita.get());
    EXPECT_EQ(s.Ambiente, u"Produção"_s);
    EXPECT_TRUE(m_fita->toPlainText().startsWith(u"   Consultando Status do Serviço..."_s));
}

// The points of sale's emission type, its log per on-line point of sale and
// the configured reasons.
TEST_F(NFCeModosTest, EmissionTypeOfThePointsOfSaleAndItsLog)
{
    configura();
    m_centro->AtualizarTipoEmissaoPDVs(u"9"_s, tcDBE, 3, u"Sem internet"_s, QDateTime(QDate(2026, 12, 18), QTime(7, 45, 10)));
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_pdv, ':', tipo_emissao, ':', contingencia_data, ':', "
                     "contingencia_motivo), ',' ORDER BY sequencial_pdv) FROM korva_pdv.pdv"_s),
              u"1:9:2026-12-18 07:45:10:Sem internet,2:9:2026-12-18 07:45:10:Sem internet,"
              "3:9:2026-12-18 07:45:10:Sem internet,4:9:2026-11-02 08:00:00:,5:9:2026-12-18 07:45:10:Sem internet"_s);
    // Point of sale 2 makes the change, so its row has the bare reason while 1 and 3 name it in
    // theirs. Number 5 was updated above but gets no log row.
    m_centro->InserirLogTipoEmissao(2, 9, 7, 3, u"Sem internet"_s, u"DEMO"_s, u"O"_s, tcDBE);
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_pdv, '|', data, '|', motivo, '|', tipo_emissao, '|', usuario, "
                     "'|', id_usuario, '|', contingencia_forma), ',' ORDER BY sequencial_pdv) "
                     "FROM korva_pdv.pdv_log_tipo_emissao"_s),
              u"1|2026-12-18 07:45:10|Tipo Emissão Alterado pelo PDV:  2 Motivo: Sem internet|9|DEMO|7|O,"
              "2|2026-12-18 07:45:10|Sem internet|9|DEMO|7|O,"
              "3|2026-12-18 07:45:10|Tipo Emissão Alterado pelo PDV:  2 Motivo: Sem internet|9|DEMO|7|O"_s);
    // Back to normal with a zero date, on the session database.
    m_centro->AtualizarTipoEmissaoPDVs(u"1"_s, tcBDE, 3, QString(), QDateTime());
    // concat() writes NULL as nothing, so "1:1:" means the null QDateTime cleared the date. Number
    // 4 was skipped both times and still has type 9 with its own date.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_pdv, ':', tipo_emissao, ':', contingencia_data), ',' "
                     "ORDER BY sequencial_pdv) FROM korva_pdv.pdv"_s),
              u"1:1:,2:1:,3:1:,4:9:2026-11-02 08:00:00,5:1:"_s);

    QComboBox motivos;
    // The item put in beforehand shows that loading appends instead of clearing. Qt selects the
    // first item added to an empty box, so the index of -1 below has to be set on purpose.
    motivos.addItem(u"Já estava"_s);
    m_centro->CarregarMotivosContingenciaNFCe(&motivos);
    EXPECT_EQ(motivos.count(), 3);
    EXPECT_EQ(motivos.itemText(1), u"Falha na SEFAZ"_s);
    EXPECT_EQ(motivos.itemText(2), u"Sem internet"_s);
    EXPECT_EQ(motivos.currentIndex(), -1);
}

} // namespace
} // namespace korva
