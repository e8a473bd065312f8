/*
 * Checks how mode and status replies of the document manager become fields, list positions and
 * messages, and how the TF_eDoc window acts on them. The first three tests feed literal replies
 * straight to the parsing functions. The ModosCentroTest ones prepare company 4 in the database,
 * start a fake manager and drive the window from inside a scripted modal. Order matters there:
 * rows and manager state are set before the window opens, and an expected message is queued before
 * the signal or call that raises it.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"

#include "edoc/U_eDoc_Modos.h"
#include "edoc/U_eDoc_Status.h"
#include "support/FakeDocumentManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

// The manager's status text with the captions it puts after each marker.
QString status(const QString& modo, const QString& scan = u"Situação SCAN Inativo"_s,
               const QString& sefaz = u"Situação SEF: Em operação"_s)
{
    // The NORMAL value is the last one ahead of the [Estatística] section, so a reader that does
    // not stop at the line end would carry the section into the sefaz text.
    return u"[Status]\r\nAMBIENTE=Homologação\r\nMODOATUAL="_s + modo + u"\r\nSCAN="_s + scan + u"\r\nNORMAL="_s + sefaz +
           u"\r\n[Estatística]\r\nEnviados=3"_s;
}

TEST(ModosStatusTest, StatusRepliesAreReadByTheirMarkers)
{
    struct Caso {
        const char* nome;
        QString retorno;
        QString ambiente, modo, scan, sefaz;
        int item;      // NF-e list item; -1 leaves the list
        int modoNFCe;  // TStatusNFCe::Modo, starting from 9
        QString scanNFCe, sefazNFCe;
    };
    // The labels skip four characters of the manager's thirteen-character captions.
    const QString scan = u"ação SCAN Inativo"_s, sefaz = u"ação SEF: Em operação"_s;
    // From "Situação SCAN Inativo" the labels lose "Situ" and keep "ação SCAN Inativo", while the
    // record loses the thirteen characters of "Situação SCAN" and keeps "Inativo", without the
    // blank. The two readers also know different words: DPEC has no list item (-1) but sets Modo
    // 2, and SVCRS is item 2 with Modo 5.
    const QList<Caso> casos = {
        {"normal", status(u"Normal"_s), u"Homologação"_s, u"Normal"_s, scan, sefaz, 0, 0, u"Inativo"_s, u"Em operação"_s},
        {"FS is FS-DA", status(u"FS"_s), u"Homologação"_s, u"FS"_s, scan, sefaz, 1, 1, u"Inativo"_s, u"Em operação"_s},
        {"SVCRS is the third item", status(u"SVCRS"_s), u"Homologação"_s, u"SVCRS"_s, scan, sefaz, 2, 5, u"Inativo"_s,
         u"Em operação"_s},
        {"DPEC keeps the list", status(u"DPEC"_s), u"Homologação"_s, u"DPEC"_s, scan, sefaz, -1, 2, u"Inativo"_s,
         u"Em operação"_s},
        {"EPEC", status(u"EPEC"_s), u"Homologação"_s, u"EPEC"_s, scan, sefaz, 3, 4, u"Inativo"_s, u"Em operação"_s},
        // Exactly four characters go after each marker for the labels, thirteen for the record.
        {"short captions", u"AMBIENTE=Produção|MODOATUAL=Normal;SCAN=1234Ativo NORMAL=ABCDParalisado[Estatística]"_s,
         u"Produção"_s, u"Normal"_s, u"Ativo"_s, u"Paralisado"_s, 0, 0, QString(), QString()},
        {"unknown word", status(u"Contingencia"_s), u"Homologação"_s, u"Contingencia"_s, scan, sefaz, -1, 9,
         u"Inativo"_s, u"Em operação"_s},
        {"no markers", u"resposta sem marcadores"_s, QString(), QString(), QString(), QString(), -1, 9, QString(),
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TStatusServico s = LeStatusNFe(c.retorno);
        EXPECT_EQ(s.ambiente, c.ambiente);
        EXPECT_EQ(s.modo, c.modo);
        EXPECT_EQ(s.scan, c.scan);
        EXPECT_EQ(s.sefaz, c.sefaz);
        EXPECT_EQ(IndiceModoNFe(s.modo), c.item);
        TStatusNFCe r;
        // 9 is not the expected code of a recognised word in the table, so finding it afterwards
        // shows that the reply left Modo untouched.
        r.Modo = 9;
        ValidarStatusNFeParametros(c.retorno, r);
        EXPECT_EQ(r.Modo, c.modoNFCe);
        EXPECT_EQ(r.SitScan, c.scanNFCe);
        EXPECT_EQ(r.SitSefaz, c.sefazNFCe);
    }
}

// Both readers get the same reply but cut the mode differently. The CT-e one ends at the word,
// while the MDF-e one takes a fixed twelve characters: "FSDA SCAN=xx" is four letters, a blank and
// seven characters of the next marker. The Normal rows show that the MDF-e search ignores case but
// returns the reply's own spelling.
TEST(ModosStatusTest, CTeAndMDFeTakeTheirModeFromTheFirstCharacters)
{
    struct Caso {
        QString modoAtual;
        QString cte;
        int itemCTe;
        QString mdfe; // twelve characters unless the first ten hold NORMAL
    };
    // The CT-e list lookup is sensitive to case: "Normal" is item 0, but "NORMAL" finds nothing
    // and gives -1.
    const QList<Caso> casos = {
        {u"NORMAL"_s, u"NORMAL"_s, -1, u"NORMAL"_s},
        {u"Normal"_s, u"Normal"_s, 0, u"Normal"_s},
        {u"FSDA"_s, u"FSDA"_s, 1, u"FSDA SCAN=xx"_s},
        {u"SVCSP"_s, u"SVCSP"_s, 3, u"SVCSP SCAN=x"_s},
        {u"CONTINGENCIA"_s, u"CONTINGENCIA"_s, -1, u"CONTINGENCIA"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modoAtual.toStdString());
        // In the first case NORMAL occurs twice, as the mode word and as the marker of the sefaz
        // value. The expected "Operando" has to come from the second one, after dropping the four
        // filler characters "yyyy".
        const QString r = u"AMBIENTE=Produção MODOATUAL="_s + c.modoAtual + u" SCAN=xxxxS NORMAL=yyyyOperando [Estatística]"_s;
        const TStatusServico cte = LeStatusCTe(r);
        EXPECT_EQ(cte.ambiente, u"Produção"_s);
        EXPECT_EQ(cte.modo, c.cte);
        EXPECT_EQ(IndiceModoCTe(cte.modo), c.itemCTe);
        EXPECT_EQ(cte.sefaz, u"Operando"_s);
        const TStatusServico mdfe = LeStatusMDFe(r);
        EXPECT_EQ(mdfe.modo, c.mdfe);
        EXPECT_EQ(mdfe.sefaz, u"Operando"_s);
        // The reply does carry a SCAN value; the MDF-e reader leaves the field empty all the same.
        EXPECT_TRUE(mdfe.scan.isEmpty());
    }
}

TEST(ModosStatusTest, CertificateConfigurationAndModeRepliesAreLiteral)
{
    // The notice starts at the matched phrase rather than at the start of the reply and takes 43
    // characters: 23 up to the date, 19 for date and time, and the blank after them. That is why
    // "do emissor" and what follows stay out and the expected text ends in a blank.
    const QString vencido = u"[Status] ERRO: o certificado vencido em 01/12/2026 10:00:00 do emissor 33444555000181 ..."_s;
    EXPECT_EQ(TextoCertificadoVencido(vencido), u"Atenção! certificado vencido em 01/12/2026 10:00:00 "_s);
    // The phrase is matched without regard to case and copied as the reply spells it. A reply that
    // ends right after it gives a shorter notice, not an error.
    EXPECT_EQ(TextoCertificadoVencido(u"CERTIFICADO VENCIDO EM"_s), u"Atenção! CERTIFICADO VENCIDO EM"_s);
    EXPECT_TRUE(TextoCertificadoVencido(status(u"Normal"_s)).isEmpty());
    // The phrase has to include "em"; the two words before it are not enough.
    EXPECT_TRUE(TextoCertificadoVencido(u"certificado vencido"_s).isEmpty());

    // The key must match the whole name, though not its case, and blanks around the equals sign
    // are dropped. A longer name such as NumeroAutomaticoX, or a line with an empty name, does not
    // count as a match.
    EXPECT_EQ(ValorConfiguracao(u"Versao=1\r\nNumeroAutomatico=1\r\nModo=Normal"_s, u"NumeroAutomatico"_s), u"1"_s);
    EXPECT_EQ(ValorConfiguracao(u"numeroautomatico = 0\n"_s, u"NumeroAutomatico"_s), u"0"_s);
    EXPECT_TRUE(ValorConfiguracao(u"Versao=1"_s, u"NumeroAutomatico"_s).isEmpty());
    EXPECT_TRUE(ValorConfiguracao(u"=1\r\nNumeroAutomaticoX=1"_s, u"NumeroAutomatico"_s).isEmpty());

    // The split happens at the first delimiter, so a later bar stays in the text. The delimiter
    // may be longer than one character, and a reply without it comes back whole, trimmed.
    EXPECT_EQ(TextoRetornoModo(u"OK|Modo alterado | agora "_s, u"|"_s), u"Modo alterado | agora"_s);
    EXPECT_EQ(TextoRetornoModo(u"OK##Modo"_s, u"##"_s), u"Modo"_s);
    EXPECT_EQ(TextoRetornoModo(u" sem delimitador "_s, u"|"_s), u"sem delimitador"_s);

    // The first reply has no AMBIENTE, so the variable is checked after the second one, which sets
    // it to "2". The mode comes back as one of two words here: "fsda" is reported as CONTINGENCIA.
    QString ambiente;
    EXPECT_EQ(ModoConfiguracaoCTe(u"ModoOperacao=Normal"_s, &ambiente), u"NORMAL"_s);
    EXPECT_EQ(ModoConfiguracaoCTe(u"AMBIENTE=2\r\nmodooperacao=fsda"_s, &ambiente), u"CONTINGENCIA"_s);
    EXPECT_EQ(ambiente, u"2"_s);

    // These are the list captions and the words sent for them. The hyphen goes, as in the
    // Modo=SVCAN request checked further down; names without one pass unchanged.
    const QList<QPair<QString, QString>> palavras = {{u"FS-DA"_s, u"FSDA"_s}, {u"SVC-AN"_s, u"SVCAN"_s},
                                                     {u"SVC-RS"_s, u"SVCRS"_s}, {u"Normal"_s, u"Normal"_s},
                                                     {u"EPEC"_s, u"EPEC"_s}};
    for (const auto& [nome, palavra] : palavras)
        EXPECT_EQ(PalavraModoNFe(nome), palavra);
}

// SetUp repeats the group, user, password and CNPJ as literals in its inserts, so a change here
// has to be made there as well.
const FakeDocumentManager::Credentials kManagerModos{u"grupo 4"_s, u"44.555.666/0001-81"_s, u"modos"_s, u"m0d0s"_s};

// Company 4 with one NF-e in typing on load list 800.
class ModosCentroTest : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the exec calls below need its database.
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerModos);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // The deletes go from the dependent rows to the company and the inserts the other way
        // round, so no row refers to one that is absent at that moment.
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 4"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 4"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 4"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 4"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 4"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (4, 'QUATRO', '44.555.666/0001-81', 'MG')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (4, 1)"_s);
        // The port is read from the fake, which has already been started above; the window finds
        // the manager through this row.
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (4, 'http://127.0.0.1', %1, 'grupo 4', 'modos', 'm0d0s', '|')"_s.arg(
                 m_manager->port()));
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) "
             "VALUES (8001, 4, 'D', 1)"_s);
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida) VALUES (8001, 8001, 4, 800, 1)"_s);
    }

    void TearDown() override
    {
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // Opens the window on load list 800 and runs the steps while it is up. The modal is announced
    // before gerenciarRomaneio, because that call opens it and the steps run inside it. The window
    // is a local, so each call starts with a new one that reads the database and the manager
    // afresh; references taken in the steps must not outlive the call.
    void abre(const std::function<void(TF_eDoc&)>& passos)
    {
        TF_eDoc centro;
        InsereClausulaIn(14, 800);
        m_dialogos->expectModal([&](QWidget*) {
            passos(centro);
            return 0;
        });
        centro.gerenciarRomaneio();
        m_dialogos->verify();
    }

    static QStringList itens(const QComboBox& c)
    {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r.append(c.itemText(i));
        return r;
    }

    // Keeps just the calls that carry a Modo query, in the order received, so that other requests
    // do not disturb the exact comparisons in the tests.
    QStringList mudancas() const
    {
        QStringList r;
        for (const QString& c : m_manager->calls())
            if (c.contains(u"?Modo="_s))
                r.append(c);
        return r;
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

TEST_F(ModosCentroTest, TheNFeListFollowsTheCompanysState)
{
    // The state decides the third entry alone: SVC-AN for MG, SVC-RS for BA. Its position stays 2,
    // so code that goes by index works for both.
    const QList<QPair<QString, QStringList>> casos = {
        {u"MG"_s, {u"Normal"_s, u"FS-DA"_s, u"SVC-AN"_s, u"EPEC"_s}},
        {u"BA"_s, {u"Normal"_s, u"FS-DA"_s, u"SVC-RS"_s, u"EPEC"_s}},
    };
    for (const auto& caso : casos) {
        const QString& uf = caso.first;
        const QStringList& lista = caso.second;
        SCOPED_TRACE(uf.toStdString());
        exec(u"UPDATE korva_fis.empresa SET uf = '%1' WHERE codigo_empresa = 4"_s.arg(uf));
        abre([&](TF_eDoc& centro) {
            EXPECT_EQ(itens(*centro.comboModo), lista);
            EXPECT_EQ(centro.comboModo->currentIndex(), 0);
            EXPECT_EQ(centro.lblAmbiente->text(), u"Produção"_s);
            EXPECT_EQ(centro.lblSefaz->text(), u"ação SEF: Em operação"_s);
            // isHidden looks at the widget's own flag. isVisible would also be false whenever the
            // window itself is not on the screen, and so would prove nothing here.
            EXPECT_TRUE(centro.grpMotivoContingencia->isHidden());
        });
    }
}

TEST_F(ModosCentroTest, ChangingTheModeAsksFirstAndNoSendsNothing)
{
    abre([&](TF_eDoc& centro) {
        QComboBox& c = *centro.comboModo;
        // Setting the index from code does not make a QComboBox emit activated, which is reserved
        // for the user's choice. The test therefore sets the index and then emits the signal
        // itself, as a click would.
        c.setCurrentIndex(2);
        m_dialogos->expectMessage(u"Deseja realmente mudar o Modo de Transmissão?"_s, ui::Yes);
        m_dialogos->expectMessage(u"Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da "
                                  "Contingência."_s,
                                  ui::Ok, ui::MsgType::Information);
        emit c.activated(2);
        m_dialogos->verify();
        EXPECT_EQ(mudancas(), QStringList{u"nfe/modo?Modo=SVCAN"_s});
        EXPECT_FALSE(centro.grpMotivoContingencia->isHidden());
        EXPECT_EQ(centro.formaEmissaoNFe().codigo, 6);

        // No: the list goes back to the mode the manager has.
        c.setCurrentIndex(3);
        m_dialogos->expectMessage(u"Deseja realmente mudar o Modo de Transmissão?"_s, ui::No);
        emit c.activated(3);
        m_dialogos->verify();
        EXPECT_EQ(c.currentIndex(), 2);
        // Still the one request from the SVC-AN change: answering No took the list from 3 back to
        // 2 without a call to the manager.
        EXPECT_EQ(mudancas().size(), 1);

        // The CT-e and MDF-e changes are called directly and raise no question, just the result.
        // Of the two, CONTINGENCIA asks for a reason and SVC-SP does not.
        m_dialogos->expectMessage(u"Modo de Emissão alterado com sucesso para SVC-SP"_s, ui::Ok, ui::MsgType::Information);
        centro.alterarModoCTe(u"SVC-SP"_s);
        m_dialogos->expectMessage(u"Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da "
                                  "Contingência."_s,
                                  ui::Ok, ui::MsgType::Information);
        centro.alterarModoMDFe(u"CONTINGENCIA"_s);
        m_dialogos->verify();
        EXPECT_EQ(mudancas(), (QStringList{u"nfe/modo?Modo=SVCAN"_s, u"cte/modo?Modo=SVCSP"_s,
                                           u"mdfe/modo?Modo=CONTINGENCIA"_s}));
    });
}

TEST_F(ModosCentroTest, FSDADisabledIsGreyAndNeverChosen)
{
    exec(u"UPDATE korva_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 4"_s);
    abre([&](TF_eDoc& centro) {
        QComboBox& c = *centro.comboModo;
        EXPECT_EQ(c.itemText(1), u"FS-DA (Desabilitado)"_s);
        EXPECT_EQ(c.itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        // The grey entry can still be selected and still raises the question. Answered No, the
        // list returns to item 0 and nothing is sent.
        c.setCurrentIndex(1);
        m_dialogos->expectMessage(u"Deseja realmente mudar o Modo de Transmissão?"_s, ui::No);
        emit c.activated(1);
        m_dialogos->verify();
        EXPECT_EQ(c.currentIndex(), 0);
        EXPECT_TRUE(mudancas().isEmpty());
    });
    // NULL counts as permitted; the entry was marked as disabled by an explicit 0.
    exec(u"UPDATE korva_ven.parametros SET permite_contigencia_fsda = NULL WHERE codigo_empresa = 4"_s);
    abre([&](TF_eDoc& centro) { EXPECT_EQ(centro.comboModo->itemText(1), u"FS-DA"_s); });
}

TEST_F(ModosCentroTest, TheStatusSetsTheListAndAnExpiredCertificateKeepsIt)
{
    m_manager->setMode(u"EPEC"_s);
    abre([&](TF_eDoc& centro) {
        EXPECT_EQ(centro.comboModo->currentIndex(), 3);
        EXPECT_FALSE(centro.grpMotivoContingencia->isHidden());
        // In EPEC the throttle stays off: the button is not enabled again.
        EXPECT_FALSE(centro.TimerAtualizaStatus->isActive());
    });
    // The reply names a mode other than Normal after the expiry text, yet the list is expected to
    // stay at item 0: the expired certificate takes precedence over MODOATUAL.
    m_manager->setStatus(u"[Status]\r\nAMBIENTE=Produção\r\nERRO=Certificado Vencido em 01/12/2026 00:00:00 - renove o "
                         "certificado\r\nMODOATUAL=FSDA"_s.toUtf8());
    abre([&](TF_eDoc& centro) {
        EXPECT_EQ(centro.comboModo->currentIndex(), 0);
        EXPECT_FALSE(centro.pnlFalhaComunicacao->isHidden());
        // A short text of the failure panel comes after two line breaks.
        EXPECT_EQ(centro.lblFalhaComunicacao->text(), u"\r\n\r\nAtenção! Certificado Vencido em 01/12/2026 00:00:00 "_s);
    });
}

} // namespace
} // namespace korva
