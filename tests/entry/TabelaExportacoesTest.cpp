/*
 * Registers small test layouts in the export table and calls them by name as the screens do.
 * TabelaExportacoes finds a name only for the routine kind the caller asks for; Imprime then calls
 * the routine, or shows the caller's own message when the lookup or the layout raises
 * ErroCarregandoDll. Each layout that runs notes itself in g_chamadas, which the tests compare
 * with what they expect. Any other error from a layout passes through to the module's error form.
 */
#include "ModuloTest.h"

#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "forms/U_Erro.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/SpeedButton.h"

#include <QObject>
#include <functional>

using namespace Qt::StringLiterals;

namespace korva {

// A declaration is enough, since only pointers to this type are passed around.
class TF_eDoc; // a screen no export takes

namespace {

// What the test layouts were called with.
QStringList g_chamadas;

} // namespace

void teste_entrada_nota(TRepasseImpressao** Form)
{
    // Form is the address of the caller's variable, not the screen: NotaFaturada passes
    // &F_Repasse, so this notes "com tela" even though F_Repasse is null.
    g_chamadas << u"nota %1"_s.arg(Form ? u"com tela"_s : u"sem tela"_s);
}
void teste_entrada_certificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao**)
{
    g_chamadas << u"certificado"_s;
}
void teste_entrada_boleto(db::Query** Query, TRDprint** RDprint)
{
    // The two comparisons are written as 1 or 0, so a call with both addresses reads "boleto 1 1".
    g_chamadas << u"boleto %1 %2"_s.arg(Query != nullptr).arg(RDprint != nullptr);
}
void teste_entrada_avulsa(QObject* Owner, TRDprint*)
{
    g_chamadas << u"avulsa %1"_s.arg(Owner ? Owner->objectName() : QString());
}
void teste_entrada_recusa(TRepasseImpressao**)
{
    // The same exception a failed lookup raises, so a layout that refuses looks to the user like a
    // name that was not found.
    throw ErroCarregandoDll();
}
void teste_entrada_falha(TRepasseImpressao**)
{
    // An ordinary error, which Imprime does not turn into the caller's message.
    throw Exception(u"O layout falhou."_s);
}

} // namespace korva

// The first argument fixes the kind a name can be found under; the second is the routine, found by
// its name with ex_ in front, here ex_teste_entrada_nota.
KORVA_EXPORTACAO(A_NotaFaturada, teste_entrada_nota);
KORVA_EXPORTACAO(A_CertificadoInspecao, teste_entrada_certificado);
KORVA_EXPORTACAO(B, teste_entrada_boleto);
KORVA_EXPORTACAO(C, teste_entrada_avulsa);
KORVA_EXPORTACAO(A_NotaFaturada, teste_entrada_recusa);
KORVA_EXPORTACAO(A_NotaFaturada, teste_entrada_falha);
// The one export whose routine has another name.
KORVA_EXPORTACAO_PARA(A_NotaFaturada, ex_teste_entrada_outro_nome, teste_entrada_nota);

namespace korva {
namespace {

using test::ScriptedDialogs;

// What the invoiced-documents list hands its layouts.
TRepasseImpressao* F_Repasse = nullptr;
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
TF_eDoc* F_eDoc = nullptr;

// Callers as the screens are: the kind they pass and their message.
void NotaFaturada(const QString& nome)
{
    // The template argument selects the kind looked up, and the arguments after the message go on
    // to the routine.
    TabelaExportacoes::Imprime<RotinaNotaFaturada>(nome, FalhasImpressao::Duplicata, &F_Repasse);
}
void Certificado(const QString& nome)
{
    TabelaExportacoes::Imprime<RotinaCertificadoInspecao>(nome, FalhasImpressao::CertificadoInspecao,
                                                          &F_Rel_Nota_Avulsa_Certificado_Inspecao);
}
void EDoc(const QString& nome)
{
    // The pointer type is spelled out because no layout above is registered with a TF_eDoc**
    // parameter, so every name must fail for this caller.
    TabelaExportacoes::Imprime<void (*)(TF_eDoc**)>(nome, FalhasImpressao::Duplicata, &F_eDoc);
}

class TabelaExportacoesTest : public ::testing::Test {
protected:
    // The record is global and would otherwise still hold the calls of an earlier test.
    void SetUp() override { g_chamadas.clear(); }
};

TEST_F(TabelaExportacoesTest, NamesResolveTrimmedExactAndOfTheCallersKind)
{
    const QString duplicata = QString::fromUtf16(FalhasImpressao::Duplicata.Texto);
    const QString certificado = QString::fromUtf16(FalhasImpressao::CertificadoInspecao.Texto);
    struct Caso {
        const char* caso;
        std::function<void()> chamada;
        QString chamou;   // the routine's record, when it ran
        QString mensagem; // the caller's message, when it did not
    };
    // Each row fills either the record or the message, never both. Blanks and tabs around a name
    // are dropped, but capitals count and the ex_ is required. ZAVede is a real export of the
    // module yet not a layout, so it is not found. The certificate name resolves for its own
    // caller and fails for the invoice one, which shows that the kind is part of the match.
    const Caso casos[] = {
        {"exact", [] { NotaFaturada(u"ex_teste_entrada_nota"_s); }, u"nota com tela"_s, {}},
        {"trailing blank", [] { NotaFaturada(u"ex_teste_entrada_nota "_s); }, u"nota com tela"_s, {}},
        {"blanks and a tab about", [] { NotaFaturada(u"  ex_teste_entrada_nota\t"_s); }, u"nota com tela"_s, {}},
        {"other routine name", [] { NotaFaturada(u"ex_teste_entrada_outro_nome"_s); }, u"nota com tela"_s, {}},
        {"capitals", [] { NotaFaturada(u"EX_TESTE_ENTRADA_NOTA"_s); }, {}, duplicata},
        {"empty", [] { NotaFaturada(QString()); }, {}, duplicata},
        {"blanks only", [] { NotaFaturada(u"   "_s); }, {}, duplicata},
        {"routine without ex_", [] { NotaFaturada(u"teste_entrada_nota"_s); }, {}, duplicata},
        {"life-cycle export", [] { NotaFaturada(u"ZAVede"_s); }, {}, duplicata},
        {"certificate name, invoice caller", [] { NotaFaturada(u"ex_teste_entrada_certificado"_s); }, {}, duplicata},
        {"invoice name, certificate caller", [] { Certificado(u"ex_teste_entrada_nota"_s); }, {}, certificado},
        {"certificate name, certificate caller", [] { Certificado(u"ex_teste_entrada_certificado"_s); },
         u"certificado"_s, {}},
        {"another screen passed", [] { EDoc(u"ex_teste_entrada_nota"_s); }, {}, duplicata},
        {"layout refusing", [] { NotaFaturada(u"ex_teste_entrada_recusa"_s); }, {}, duplicata},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        g_chamadas.clear();
        ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);

        c.chamada();

        dialogs.verify();
        // An empty record must become an empty list; QStringList{c.chamou} would be a list holding
        // one empty string and would not match.
        EXPECT_EQ(g_chamadas, c.chamou.isEmpty() ? QStringList() : QStringList{c.chamou});
        EXPECT_EQ(dialogs.records().size(), c.mensagem.isEmpty() ? 0 : 1);
    }
}

// The boleto callers get a warning with a caption of its own, where the invoice and certificate
// callers get an error.
TEST_F(TabelaExportacoesTest, BoletoCallersWarnUnderTheirCaption)
{
    db::Query* Q_Boleto = nullptr;
    TRDprint* RDprint1 = nullptr;
    for (const QString& nome : {u"ex_teste_entrada_boleto"_s, u"Ex_teste_entrada_boleto"_s}) {
        SCOPED_TRACE(nome.toStdString());
        g_chamadas.clear();
        ScriptedDialogs dialogs;
        // The two names differ in the first letter alone, and this decides which outcome the pass
        // expects.
        const bool resolve = nome.startsWith(u"ex_"_s);
        if (!resolve)
            dialogs.expectMessage(u"Não foi possível executar a impressão de boletos do banco"_s, ui::Ok,
                                  ui::MsgType::Warning);

        TabelaExportacoes::Imprime<RotinaBoleto>(nome, FalhasImpressao::BoletoBanco, &Q_Boleto, &RDprint1);

        dialogs.verify();
        if (resolve) {
            EXPECT_EQ(g_chamadas, QStringList{u"boleto 1 1"_s});
        } else {
            ASSERT_EQ(dialogs.records().size(), 1);
            EXPECT_EQ(dialogs.records()[0].caption, u"Erro na impressão"_s);
            EXPECT_TRUE(g_chamadas.isEmpty());
        }
    }
}

TEST_F(TabelaExportacoesTest, HostKindTakesOwnerAndPrinterByValue)
{
    QObject dono;
    dono.setObjectName(u"dono"_s);
    // Procura hands back the typed routine without calling it. Where Imprime shows a message, it
    // lets ErroCarregandoDll reach the caller, as the last check does by asking for the same name
    // under another kind.
    const auto rotina = TabelaExportacoes::Procura<RotinaDonoImpressora>(u"ex_teste_entrada_avulsa"_s);

    rotina(&dono, nullptr);

    EXPECT_EQ(g_chamadas, QStringList{u"avulsa dono"_s});
    EXPECT_THROW(TabelaExportacoes::Procura<RotinaBoleto>(u"ex_teste_entrada_avulsa"_s), ErroCarregandoDll);
}

// After ZAVede the error form takes what the layout raised.
class ImpressaoComErroTest : public test::ModuloTest {};

// Needs the module started, because ZAVede creates the error form that shows the exception.
TEST_F(ImpressaoComErroTest, AnErrorInsideTheLayoutReachesTheErrorForm)
{
    ZAVede(nullptr, host(), nullptr);
    ScriptedDialogs dialogs;
    QString tecnica;
    // The callback runs while the form is open, so the technical text is copied there, before the
    // click. The ASSERT_NE leaves just the callback, not the test.
    dialogs.expectModalDriven([&tecnica](QWidget* tela) {
        auto* erro = qobject_cast<TF_Erro*>(tela);
        ASSERT_NE(erro, nullptr);
        tecnica = erro->sMensagemTecnica;
        test::UiDriver::click(erro->SpeedButton1);
    });

    // As a screen's handler runs it.
    const bool terminou = ui::guard([] { NotaFaturada(u"ex_teste_entrada_falha"_s); });

    dialogs.verify();
    EXPECT_FALSE(terminou);
    // The form's technical message is the layout's own text, so the error arrived unchanged and
    // was not replaced by the Duplicata message.
    EXPECT_EQ(tecnica, u"O layout falhou."_s);
}

} // namespace
} // namespace korva
